#pragma once
// Enumerations that settings assets write by name. One table gives the name of a value and the
// value of a name; an unknown name is refused with the field and the names it may take.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Assets.h"

namespace Pelk {

template <class E, std::size_t N>
using EnumNames = std::array<std::pair<E, std::string_view>, N>;

template <class E, std::size_t N>
std::string_view NameOf(const EnumNames<E, N>& names, E value) {
  for (const auto& [entry, name] : names)
    if (entry == value) return name;
  return {};
}

template <class E, std::size_t N>
E ValueOf(const EnumNames<E, N>& names, const engine::Json& json, std::string_view field) {
  const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
  std::string expected;
  for (const auto& [entry, name] : names) {
    if (name == text) return entry;
    expected += (expected.empty() ? "" : ", ") + std::string(name);
  }
  throw std::invalid_argument(std::string(field) + ": unknown value " + text + " (expected one of " + expected + ")");
}

}  // namespace Pelk
