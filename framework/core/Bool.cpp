/*
 * Answers pointer and distance questions, the first by asking the raycaster for hits.
 */
#include "framework/core/Bool.h"

#include <cmath>

#include "engine/core/UIRaycaster.h"

namespace Pelk {

bool Bool::IsPointerOverUIObject(const engine::UIRaycaster& eventSystem) {
  return !eventSystem.RaycastAll(eventSystem.pointerPosition()).empty();
}

bool Bool::insideCircle(float radius, engine::Vec3 from, engine::Vec3 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float planar = std::sqrt(dx * dx + dy * dy);
  // Both sides are squares, so a negative radius acts like its magnitude and a zero radius
  // contains nothing.
  return planar * planar < radius * radius;
}

}  // namespace Pelk
