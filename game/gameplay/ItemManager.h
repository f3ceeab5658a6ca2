#pragma once
// The inventory: its slots and counter persist across scene loads and are emptied on every mode
// choice and give-up. A victory needs the items the saved level requires (at most 3).

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/core/ManagerSingleton.h"
#include "game/gameplay/Item.h"
#include "game/gameplay/ItemSlot.h"

class ItemManager : public Pelk::ManagerSingleton<ItemManager> {
 public:
  engine::Ref<engine::Text> currentItemText;
  std::shared_ptr<engine::Sprite> emptyItem;
  std::vector<engine::Ref<ItemSlot>> itemSlots;  // in display order, at least 3

  void AddItem(ItemData itemData);
  void ResetItem();
  void Reload();
  void UpdateItem();
  bool IsFullItem() const;
  void CheckGame();

 protected:
  void OnUpdate() override;

 private:
  // Slots holding an item.
  int filled() const;
};
