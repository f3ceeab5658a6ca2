#pragma once
// Leaves a fading ribbon behind its moving object: a point is added whenever the object has
// moved minVertexDistance from the last one, and each point lives `time` seconds of game time.
// The newest end of the trail is always the object's current position.

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 1.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  StripStyle style;  // start is the newest end

  // Points of the trail, the newest first, the object's current position included.
  int positionCount() const { return static_cast<int>(points_.size()) + (hasHead_ ? 1 : 0); }
  Vec3 GetPosition(int index) const;
  void Clear();

  void Draw(const DrawContext& context) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
  Vec3 head_{0.0f};
  bool hasHead_ = false;
  Mesh ribbon_;
  std::vector<Vec3> line_;
};

}  // namespace engine
