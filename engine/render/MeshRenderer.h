#pragma once
// Draws a mesh at its object's pose; sub-mesh i uses materials[i] (the last one for the rest).

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  // Scales the light baked into a mesh's vertex colours (LightBake): the colour of the lamps it was
  // baked for white, say, times how bright they burn now.
  Vec3 bakedLightTint{1.0f};

  void Draw(const DrawContext& context) override;
};

}  // namespace engine
