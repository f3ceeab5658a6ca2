#pragma once
// The pictures of the first room's surfaces, painted by code. Each covers one metre of surface
// and tiles seamlessly (meshes carry world-unit texture coordinates).

#include <memory>

#include "engine/render/Texture.h"

namespace app::scenes {

class RoomTextures {
 public:
  static std::shared_ptr<engine::Texture> Floorboards();
  static std::shared_ptr<engine::Texture> Wallpaper();
  static std::shared_ptr<engine::Texture> Panelling();
  static std::shared_ptr<engine::Texture> Plaster();
  static std::shared_ptr<engine::Texture> DarkWood();
};

}  // namespace app::scenes
