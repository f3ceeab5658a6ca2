#include "app/scenes/house/LampFlicker.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"

namespace app::scenes {
namespace {

// A smooth value from 0 to 1 that changes about once per unit of `t`.
float Wobble(float t) {
  const auto hash = [](std::int64_t i) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return static_cast<float>((h ^ (h >> 13)) & 0xFFFF) / 65535.0f;
  };
  const float floor = std::floor(t), f = t - floor;
  const auto i = static_cast<std::int64_t>(floor);
  return std::lerp(hash(i), hash(i + 1), f * f * (3.0f - 2.0f * f));
}

}  // namespace

void LampFlicker::OnStart() {
  intensity_ = light->intensity;
  if (glow) color_ = glow->color;
}

void LampFlicker::OnUpdate() {
  const float t = static_cast<float>(engine::Time::realtime()) + phase;
  float level = 0.9f + 0.1f * Wobble(t * 3.0f);
  // Now and then a burst of a second or two in which the filament stutters.
  if (Wobble(t * 0.35f) > 0.68f) level *= Wobble(t * 19.0f) > 0.45f ? 0.25f : 0.85f;
  light->intensity = intensity_ * level;
  if (glow) glow->color = engine::Vec4(engine::Vec3(color_) * level, color_.a);
}

}  // namespace app::scenes
