// Stand-ins for what the player's and the quest controller's branches define, so that the
// interface links and runs before they are merged: the few operations the interface calls or its
// tests observe, as those branches are to build them, and the rest empty. Delete this file, and
// its line in tests/CMakeLists.txt, at the merge; the real definitions replace every one.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/ItemManager.h"
#include "game/gameplay/ItemSlot.h"
#include "game/gameplay/RunBtn.h"

void Calculator::OnStart() {}
void Calculator::OnUpdate() {}

int Calculator::targetBook() const { return isLevel ? Data::instance().book : 8; }

void Calculator::currentBook(int value) {
  _currentBook = std::min(value, targetBook());
  bookText->text =
      isStoryMode ? std::to_string(_currentBook) + "/" + std::to_string(targetBook()) : std::to_string(_currentBook);
}

void Calculator::Reload() {
  currentBook(0);
  levelText->text = "LEVEL " + std::to_string(Data::instance().level + 1);
  levelText->sceneObject().SetActive(isLevel);
  safeZone = isStoryMode ? 0 : isUseTimer ? 2 : 1;
}

void Calculator::Revive() {}
void Calculator::NoRevive() {}
void Calculator::ReviveOutOfTime() {}
void Calculator::NoReviveOutOfTime() {}

void ItemManager::OnUpdate() { UpdateItem(); }

void ItemManager::ResetItem() {
  engine::Log::Info("RESET ITEM");
  for (const engine::Ref<ItemSlot>& slot : itemSlots) slot->itemData.render = nullptr;
  UpdateItem();
}

void ItemManager::UpdateItem() {
  const int required = std::min(Calculator::Data::instance().itemReq(), 3);
  const int filled = static_cast<int>(std::ranges::count_if(
      itemSlots, [](const engine::Ref<ItemSlot>& slot) { return slot->itemData.render != nullptr; }));
  currentItemText->text = std::to_string(std::min(filled, required)) + "/" + std::to_string(required);
  currentItemText->enabled(required > 0);
}

void ItemSlot::OnUpdate() { render().sprite = itemData.render ? itemData.render : ItemManager::instance->emptyItem; }

engine::Image& ItemSlot::render() {
  if (!_render) _render = GetComponent<engine::Image>();
  return *_render;
}

void RunBtn::OnStart() {
  runBtn = GetComponent<engine::Button>();
  runBtn->onClick.Subscribe([this] { ToggleRun(); });
}

void RunBtn::ToggleRun() {
  isRun = !isRun;
  LoadState();
}

void RunBtn::ResetRun() {
  isRun = false;
  LoadState();
}

void RunBtn::LoadState() { runBtn->GetComponent<engine::Image>()->sprite = isRun ? on : off; }
