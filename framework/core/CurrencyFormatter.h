#pragma once
// One unit of the short money-style number format: values below `maxValue` are written in
// thousandths of it, followed by `output`.

#include <span>
#include <string>
#include <utility>

namespace Pelk {

struct CurrencyFormatter {
  double maxValue = 0.0;
  std::string output;

  CurrencyFormatter(double maxValue, std::string output) : maxValue(maxValue), output(std::move(output)) {}

  // " " below a thousand, then "K", "M" and "B".
  static std::span<const CurrencyFormatter> Standard();
};

}  // namespace Pelk
