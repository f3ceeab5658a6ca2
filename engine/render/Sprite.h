#pragma once
// A sprite: a rectangle of a texture with its own size in pixels and a pivot. Sprite renderers
// and UI images show one; either's sprite can be replaced at any time (frame animations do).

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // min u, min v, max u, max v; v = 0 is the texture's top row
  Vec2 pivot{0.5f};                 // 0..1 within the sprite, from its bottom left
  float pixelsPerUnit = 100.0f;     // world size for sprite renderers

  // Pixel size of the sprite's rectangle.
  Vec2 size() const {
    if (!texture) return Vec2(0.0f);
    return {(uv.z - uv.x) * static_cast<float>(texture->width()),
            (uv.w - uv.y) * static_cast<float>(texture->height())};
  }

  // The whole texture as a sprite.
  static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> texture, std::string name = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    return sprite;
  }
};

}  // namespace engine
