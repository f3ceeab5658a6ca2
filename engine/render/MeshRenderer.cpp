/*
 * Hands its mesh, when it has one, to the draw context.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::Draw(const DrawContext& context) {
  if (mesh) context.Add(*mesh, materials, transform().localToWorld(), Vec4(1.0f), bakedLightTint);
}

}  // namespace engine
