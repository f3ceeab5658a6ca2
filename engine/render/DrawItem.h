#pragma once
// One draw call the renderers hand to the render server.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

struct DrawItem {
  Mesh* mesh = nullptr;
  SubMesh range;
  const Material* material = nullptr;
  Texture* texture = nullptr;                     // the material's main texture unless a renderer overrides it
  Vec4 color{1.0f};                               // the material's colour times the renderer's tint
  Vec4 textureTransform{1.0f, 1.0f, 0.0f, 0.0f};  // scale xy, offset zw
  Mat4 model{1.0f};
};

// What renderers see of the camera being drawn.
struct DrawContext {
  const Camera* camera = nullptr;
  Vec3 cameraPosition{0.0f};
  std::vector<DrawItem>* items = nullptr;

  // Adds one item per sub-mesh of `mesh`, pairing them with `materials` (the last one repeats).
  void Add(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model,
           Vec4 tint = Vec4(1.0f)) const;
};

}  // namespace engine
