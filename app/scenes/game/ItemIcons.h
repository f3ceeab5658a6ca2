#pragma once
// The pictures the inventory's slots show: one per item, and the empty slot's. Each is painted
// once per process and shared.

#include <memory>

#include "engine/render/Sprite.h"

namespace app::scenes {

class ItemIcons {
 public:
  static std::shared_ptr<engine::Sprite> Key();
  static std::shared_ptr<engine::Sprite> Fuse();
  static std::shared_ptr<engine::Sprite> Candle();
  // A free slot: a faint frame.
  static std::shared_ptr<engine::Sprite> Empty();
};

}  // namespace app::scenes
