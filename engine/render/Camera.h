#pragma once
// A camera: draws the scene from its object's pose, in perspective or orthographic. Cameras draw
// in order of depth; the first clears the screen to its background colour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  Vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool clearColor = true;  // false: draws over what earlier cameras drew
  int depth = 0;

  // Width over height of the screen.
  static float aspect();
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  // A screen point (pixels, origin bottom left) projected from a world point; z is the distance
  // in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // The camera tagged "MainCamera", or else the first enabled one; nullptr when there is none.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& all();

 private:
  void Join() final;
  void Leave() final;
};

}  // namespace engine
