#pragma once
// A compiled GL program and its uniform locations, looked up once by name.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class Shader {
 public:
  // Throws std::runtime_error with the compiler's log when the sources do not build.
  Shader(const char* vertexSource, const char* fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use() const;
  int Location(const char* name);
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, Vec2 value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, const Mat3& value);
  void Set(const char* name, const Mat4& value);
  void Set(const char* name, const Vec4* values, int count);
  void Set(const char* name, const Mat4* values, int count);

 private:
  std::uint32_t program_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
