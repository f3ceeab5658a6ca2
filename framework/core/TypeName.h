#pragma once
// The simple name of a class, without its namespace: "FileDelegate" for Pelk::FileDelegate.

#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace Pelk {

template <class T>
std::string SimpleName() {
  const std::string full = engine::TypeName(typeid(T));
  const std::size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace Pelk
