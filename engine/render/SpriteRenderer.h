#pragma once
// Draws a sprite as a flat picture in its object's XY plane, facing -Z, sized by the sprite's
// pixels per unit. The sprite may be replaced at any time. Unlit and blended unless a material
// says otherwise.

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;

  void Draw(const DrawContext& context) override;
};

}  // namespace engine
