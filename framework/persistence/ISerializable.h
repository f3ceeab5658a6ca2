#pragma once
// What the record store needs of a record: where its file is.

#include <string>

namespace Pelk {

class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual const std::string& path() const = 0;
  virtual void path(std::string value) = 0;
};

}  // namespace Pelk
