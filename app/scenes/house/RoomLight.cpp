/*
 * Scales the lamp colour by the lamps' summed intensity over their baked sum.
 */
#include "app/scenes/house/RoomLight.h"

namespace app::scenes {

void RoomLight::OnLateUpdate() {
  float now = 0.0f, baked = 0.0f;
  for (std::size_t i = 0; i < lamps.size() && i < bakedIntensities.size(); ++i) {
    if (lamps[i] != nullptr) now += lamps[i]->intensity;
    baked += bakedIntensities[i];
  }
  // Lamps at 1 and 2, baked at 2 and 2, give 0.75.
  const engine::Vec3 tint = color * (baked > 0.0f ? now / baked : 1.0f);
  for (const auto& surface : surfaces)
    if (surface) surface->bakedLightTint = tint;
}

}  // namespace app::scenes
