/*
 * Derives left-handed view and projection matrices from the camera's transform, its lens fields
 * and the current Screen size, computing them afresh on each call. Cameras are found through
 * Registry<Camera>, which Join and Leave keep up to date.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {
// Screen::Resize keeps both sides at least 1, so this cannot divide by zero.
float Camera::aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Mat4 Camera::viewMatrix() const {
  const Transform& pose = transform();
  // Scale plays no part in the view.
  const Mat4 world = glm::translate(Mat4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
  return glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  // orthographicSize is half the visible height: 5 at aspect 2 shows 20 by 10 units.
  if (orthographic)
    return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                           nearClipPlane, farClipPlane);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix() * view;
  const Vec3 ndc = Vec3(clip) / clip.w;
  // z is the distance along the view axis, not a depth-buffer value. It is negative behind the
  // camera, where x and y still come out, so callers must check it.
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
          (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::height()), view.z};
}

Camera* Camera::main() {
  const auto& cameras = Registry<Camera>::all();
  // The first camera tagged MainCamera wins; failing that the first registered, or nullptr with
  // none.
  const auto tagged = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return c->tag() == "MainCamera"; });
  if (tagged != cameras.end()) return *tagged;
  return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::all() { return Registry<Camera>::all(); }

void Camera::Join() { Registry<Camera>::Add(this); }
void Camera::Leave() { Registry<Camera>::Remove(this); }

}  // namespace engine
