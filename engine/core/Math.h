#pragma once
// Vector math for the whole game: GLM types under short names, and the engine's axis and angle
// conventions (Y up, X right, Z forward; Euler angles in degrees applied Z, then X, then Y).

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

// A colour of four 8-bit channels; float colours are Vec4 (r, g, b, a in 0..1).
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees: Z first, then X, then Y.
Quat EulerToQuat(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), of a rotation built as EulerToQuat would.
Vec3 QuatToEuler(Quat rotation);
// The rotation whose forward axis points along `direction`, with its up axis toward `up`.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
// An angle in degrees brought into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
