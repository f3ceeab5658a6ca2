#pragma once
// One slot of the inventory on the play screen: shows its item's picture, or the empty picture.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/gameplay/Item.h"

class ItemSlot : public engine::Component {
 public:
  ItemData itemData;

 protected:
  void OnUpdate() override;

 private:
  engine::Image& render();
  engine::Ref<engine::Image> _render;
};
