#pragma once
// Draws a line through a list of points as a ribbon facing the camera. Points are in world
// space, or in the object's space when useWorldSpace is false. Unlit unless a material says
// otherwise; double sided.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  StripStyle style;
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void positionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count)), Vec3(0.0f)); }
  void SetPosition(int index, Vec3 position) { positions.at(static_cast<std::size_t>(index)) = position; }
  Vec3 GetPosition(int index) const { return positions.at(static_cast<std::size_t>(index)); }

  void Draw(const DrawContext& context) override;

 private:
  Mesh ribbon_;
  std::vector<Vec3> world_;
};

}  // namespace engine
