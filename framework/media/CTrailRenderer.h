#pragma once
// Draws a short trail of its object's recent positions with the line renderer on the same
// object: at most maxSize + 1 points are kept, and the line runs from the newer to the older.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

class CTrailRenderer : public engine::Component {
 public:
  std::vector<engine::Vec3> points;  // world positions, the oldest first
  engine::Ref<engine::LineRenderer> line;
  std::int32_t maxSize = 15;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};
