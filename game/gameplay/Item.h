#pragma once
// A collectable item in the house and what it shows in an inventory slot.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/gameplay/IInteractable.h"

struct ItemData {
  std::shared_ptr<engine::Sprite> render;  // the slot picture; empty for a free slot
};

class Item : public engine::Component, public IInteractable {
 public:
  ItemData data;

  void Interactive() override;
};
