#pragma once
// The pictures of the house's surfaces, painted by code. Each covers one metre of surface and
// tiles seamlessly (meshes carry world-unit texture coordinates), but the rug, which covers one
// rug.

#include <memory>

#include "engine/render/Texture.h"

namespace app::scenes {

class HouseTextures {
 public:
  static std::shared_ptr<engine::Texture> Floorboards();
  static std::shared_ptr<engine::Texture> Wallpaper();
  static std::shared_ptr<engine::Texture> Panelling();
  static std::shared_ptr<engine::Texture> Plaster();
  static std::shared_ptr<engine::Texture> DarkWood();
  static std::shared_ptr<engine::Texture> FloorTiles();
  static std::shared_ptr<engine::Texture> WallTiles();
  static std::shared_ptr<engine::Texture> Damask();
  static std::shared_ptr<engine::Texture> Floral();
  static std::shared_ptr<engine::Texture> ColdPaper();
  static std::shared_ptr<engine::Texture> Rug();
  static std::shared_ptr<engine::Texture> Weave();
};

}  // namespace app::scenes
