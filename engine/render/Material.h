#pragma once
// How a surface looks: a colour times a main texture, lit by the scene's lights or not. Materials
// are shared between renderers; a renderer's material() gives it a copy of its own to change.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
  std::string name;
  Vec4 color{1.0f};
  std::shared_ptr<Texture> mainTexture;  // white when empty
  Vec2 mainTextureScale{1.0f};           // tiling
  Vec2 mainTextureOffset{0.0f};
  Vec3 emission{0.0f};      // light of its own, added after lighting
  float smoothness = 0.2f;  // strength of the highlights of lights
  bool lit = true;
  bool transparent = false;  // drawn after the opaque ones, blended, back to front
  bool doubleSided = false;

  static std::shared_ptr<Material> Make(Vec4 color, std::shared_ptr<Texture> texture = nullptr) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->mainTexture = std::move(texture);
    return material;
  }
};

}  // namespace engine
