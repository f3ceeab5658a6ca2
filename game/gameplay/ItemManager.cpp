/*
 * Keeps taken items in the slots, shows their count against the level's need, and tells when
 * enough are held. A slot is filled when its item has a picture, and the count is taken afresh
 * from the slots each time.
 */
#include "game/gameplay/ItemManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/gameplay/LevelRecord.h"
#include "game/gameplay/QuestControl.h"

namespace {

// No level asks for more items than the inventory's three slots hold.
constexpr int kMostItemsRequired = 3;

int Required() { return std::min(LevelRecord::instance().itemReq(), kMostItemsRequired); }

}  // namespace

void ItemManager::OnUpdate() { UpdateItem(); }

void ItemManager::AddItem(ItemData itemData) {
  for (const engine::Ref<ItemSlot>& slot : itemSlots) {
    if (slot->itemData.render) continue;
    // An item without a picture leaves its slot free, so the next one overwrites it.
    slot->itemData = std::move(itemData);
    engine::Log::Info("Add item successfully!");
    return;
  }
}

void ItemManager::ResetItem() {
  engine::Log::Info("RESET ITEM");
  for (const engine::Ref<ItemSlot>& slot : itemSlots) slot->itemData.render = nullptr;
  UpdateItem();
}

void ItemManager::Reload() { ResetItem(); }

void ItemManager::UpdateItem() {
  const int required = Required();
  // Capped at the need: three held where two are asked shows "2/2".
  currentItemText->text = std::to_string(std::min(filled(), required)) + "/" + std::to_string(required);
  currentItemText->enabled(required > 0);
}

// Holds from the start when nothing is asked, as 0 >= 0.
bool ItemManager::IsFullItem() const { return filled() >= Required(); }

void ItemManager::CheckGame() {
  if (IsFullItem()) QuestControl::VictoryIfBooksDone();
}

int ItemManager::filled() const {
  return static_cast<int>(std::count_if(itemSlots.begin(), itemSlots.end(), [](const engine::Ref<ItemSlot>& slot) {
    return slot->itemData.render != nullptr;
  }));
}
