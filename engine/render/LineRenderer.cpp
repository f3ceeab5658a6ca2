/*
 * Rebuilds the ribbon on each Draw, since its shape depends on the camera's position; its points
 * are already in world space, hence the identity model matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/UnlitMaterials.h"

namespace engine {

void LineRenderer::Draw(const DrawContext& context) {
  world_.clear();
  for (const Vec3& p : positions) world_.push_back(useWorldSpace ? p : transform().TransformPoint(p));
  BuildStrip(ribbon_, world_, style, context.cameraPosition);
  if (!ribbon_.indices.empty())
    context.Add(ribbon_, materials.empty() ? UnlitMaterials::Blended() : materials, Mat4(1.0f));
}

}  // namespace engine
