#pragma once
// A light: a point light shining all round, or a spot light shining along its object's forward
// axis. A light on the camera's object (or a child of it) goes where the player looks.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType : std::uint8_t { Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Vec3 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;      // no light beyond this distance
  float spotAngle = 60.0f;  // full cone angle in degrees, for spot lights

  // Enabled lights on active objects.
  static const std::vector<Light*>& all();

 private:
  void Join() final;
  void Leave() final;
};

}  // namespace engine
