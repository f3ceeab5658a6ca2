#include "engine/core/Math.h"

#include <cmath>

namespace engine {

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative value can round up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quat EulerToQuat(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat x = glm::angleAxis(r.x, kRight);
  const Quat y = glm::angleAxis(r.y, kUp);
  const Quat z = glm::angleAxis(r.z, kForward);
  return y * x * z;
}

Vec3 QuatToEuler(Quat rotation) {
  // m[column][row]; for R = Ry * Rx * Rz the row-1 column-2 element is -sin(x).
  const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis, so Z takes none of it.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return kIdentity;
  const Vec3 forward = direction / length;
  Vec3 right = glm::cross(up, forward);
  if (glm::length(right) < 1e-6f) {
    // Up and forward are parallel: any right axis will do, pick one that is stable.
    right = glm::cross(std::abs(forward.y) < 0.99f ? kUp : kForward, forward);
  }
  right = glm::normalize(right);
  const Vec3 trueUp = glm::cross(forward, right);
  return glm::normalize(glm::quat_cast(Mat3(right, trueUp, forward)));
}

}  // namespace engine
