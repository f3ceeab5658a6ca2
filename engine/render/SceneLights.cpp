#include "engine/render/SceneLights.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace engine {

void SceneLights::Gather() {
  lights_.clear();
  for (const Light* light : Light::all()) {
    if (light->intensity <= 0.0f || light->range <= 0.0f) continue;
    if (lights_.size() > std::numeric_limits<std::uint16_t>::max()) break;
    const bool spot = light->type == LightType::Spot;
    const float outer = glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f);
    const Transform& pose = light->transform();
    const float strongest = std::max({light->color.r, light->color.g, light->color.b});
    lights_.push_back({Vec4(pose.position(), light->range),
                       Vec4(light->color * light->intensity, spot ? std::cos(outer * 0.4f) : 1.0f),
                       Vec4(pose.forward(), spot ? std::cos(outer) : -2.0f), light->intensity * strongest,
                       spot ? outer : 0.0f});
  }
}

// The light's strength at the box's nearest point as the shader falls it off with distance; 0
// when it cannot reach the box.
float SceneLights::StrengthAt(const Gathered& light, const Bounds& bounds) const {
  const Vec3 at(light.position);
  const float range = light.position.w;
  const float d2 = bounds.SqrDistance(at);
  if (d2 >= range * range) return 0.0f;
  if (light.halfAngle > 0.0f) {
    // The cone against the sphere round the box: out when the sphere lies wholly beside it.
    const Vec3 toCentre = bounds.center - at;
    const float distance = glm::length(toCentre), radius = glm::length(bounds.extents);
    if (distance > radius) {
      const float off = std::acos(std::clamp(glm::dot(toCentre / distance, Vec3(light.direction)), -1.0f, 1.0f));
      if (off - std::asin(radius / distance) > light.halfAngle) return 0.0f;
    }
  }
  const float window = 1.0f - d2 / (range * range);
  return light.brightness * window * window;
}

SceneLights::Pick SceneLights::Reaching(const Bounds& bounds) const {
  struct Candidate {
    float strength;
    std::uint16_t index;
  };
  std::array<Candidate, kMaxLights> best{};  // strongest first
  int count = 0;
  for (std::size_t i = 0; i < lights_.size(); ++i) {
    const float s = StrengthAt(lights_[i], bounds);
    if (s <= 0.0f || (count == kMaxLights && s <= best[kMaxLights - 1].strength)) continue;
    // Insertion, the weakest falling off a full list; on a tie the earlier light stays ahead.
    auto at = static_cast<std::size_t>(std::min(count, kMaxLights - 1));
    for (; at > 0 && best[at - 1].strength < s; --at) best[at] = best[at - 1];
    best[at] = {s, static_cast<std::uint16_t>(i)};
    count = std::min(count + 1, kMaxLights);
  }
  // Which lights, not their order, is what a shader needs: in gathered order, things lit alike
  // make equal picks and share their uniforms.
  Pick pick;
  pick.count = count;
  for (int i = 0; i < count; ++i) pick.index[static_cast<std::size_t>(i)] = best[static_cast<std::size_t>(i)].index;
  std::sort(pick.index.begin(), pick.index.begin() + count);
  return pick;
}

void SceneLights::Fill(const Pick& pick, int slots, Vec4* positions, Vec4* colors, Vec4* directions) const {
  for (int i = 0; i < slots; ++i) {
    if (i < pick.count) {
      const Gathered& light = lights_[pick.index[static_cast<std::size_t>(i)]];
      positions[i] = light.position;
      colors[i] = light.color;
      directions[i] = light.direction;
    } else {
      // Black, with a reach too small to matter (and never 0, which the falloff divides by).
      positions[i] = Vec4(0.0f, 0.0f, 0.0f, 1e-4f);
      colors[i] = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
      directions[i] = Vec4(0.0f, 0.0f, 1.0f, -2.0f);
    }
  }
}

}  // namespace engine
