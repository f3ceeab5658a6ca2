#pragma once
// The engine's bridge to the Android runtime: classes and objects by name, methods called by
// name with a list of arguments, static fields. Objects are handles the bridge gives out; a
// handle of 0 is null. The bridge exists only on Android: elsewhere current() is nullptr.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/RunningService.h"

namespace engine {

struct AndroidClass {
  std::uint64_t handle = 0;
  bool operator==(const AndroidClass&) const = default;
};

struct AndroidObject {
  std::uint64_t handle = 0;
  bool operator==(const AndroidObject&) const = default;
};

using AndroidValue = std::variant<std::int64_t, std::string, AndroidObject>;
using AndroidArgs = std::vector<AndroidValue>;

class AndroidBridge {
 public:
  // The engine's Android host class; its static field "currentActivity" holds the running activity.
  static constexpr std::string_view kHostClass = "com.darksums.engine.HostActivity";

  virtual ~AndroidBridge() = default;

  static AndroidBridge* current() { return RunningService<AndroidBridge>(); }

  // From a fully qualified name, "android.content.Intent".
  virtual AndroidClass FindClass(std::string_view name) = 0;
  virtual AndroidObject NewObject(std::string_view className, const AndroidArgs& args) = 0;
  virtual std::string GetStaticString(AndroidClass type, std::string_view field) = 0;
  virtual AndroidObject GetStaticObject(AndroidClass type, std::string_view field) = 0;
  // A method's object result; 0 when it gives none.
  virtual AndroidObject Call(AndroidObject target, std::string_view method, const AndroidArgs& args) = 0;
  virtual void CallVoid(AndroidObject target, std::string_view method, const AndroidArgs& args) = 0;
  virtual AndroidObject CallStatic(AndroidClass type, std::string_view method, const AndroidArgs& args) = 0;
};

}  // namespace engine
