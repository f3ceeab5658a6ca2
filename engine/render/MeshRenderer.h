#pragma once
// Draws a mesh at its object's pose; sub-mesh i uses materials[i] (the last one for the rest).

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  void Draw(const DrawContext& context) override;
};

}  // namespace engine
