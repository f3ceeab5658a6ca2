/*
 * Draws a shared quad scaled and shifted to fit the sprite, then fills the draw items it just
 * added with the sprite's texture and uv rectangle.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Primitives.h"
#include "engine/render/UnlitMaterials.h"

namespace engine {
void SpriteRenderer::Draw(const DrawContext& context) {
  if (!sprite || !sprite->texture) return;
  static const std::shared_ptr<Mesh> quad = Primitives::Quad();
  const Vec2 size = sprite->size() / sprite->pixelsPerUnit;
  // From the pivot to the rectangle's middle: pivot (0.5, 0) on a 2 by 4 sprite gives (0, 2), so
  // it stands on its origin.
  const Vec2 centre = (Vec2(0.5f) - sprite->pivot) * size;
  const Mat4 model = glm::scale(glm::translate(transform().localToWorld(), Vec3(centre, 0.0f)), Vec3(size, 1.0f));
  // Items before this index were there already and must keep their own textures.
  const std::size_t first = context.items->size();
  context.Add(*quad, materials.empty() ? UnlitMaterials::Blended() : materials, model, color);
  for (std::size_t i = first; i < context.items->size(); ++i) {
    DrawItem& item = (*context.items)[i];
    Vec4 uv = sprite->uv;
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    item.texture = sprite->texture.get();
    // Scale, then offset. A flipped axis has a negative scale: u from 0 to 1 becomes scale -1,
    // offset 1.
    item.textureTransform = Vec4(uv.z - uv.x, uv.w - uv.y, uv.x, uv.y);
  }
}

}  // namespace engine
