#pragma once
// The calculator on its real screen, on a canvas of the game's reference shape at 1280x720, with
// small stand-ins for what the rest of the interface gives it (the book counter, the level text,
// the revive and out-of-time panels over the whole screen, the victory panel, the action button,
// the blood overlay) and the
// inventory with three slots, all on one root kept across scenes as the game's interface is. Every
// question of the bank is "2 + 3 = ?". Ads come from a Zobu client that always has one ready and
// counts them; the game scene (build index 1) is empty and counts its loads. The level record
// lives in memory only, fresh for each test.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/game/ItemIcons.h"
#include "app/scenes/interface/CalculatorScreen.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/ItemManager.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/QuestBank.h"
#include "support/CountingZobu.h"
#include "support/EffectSounds.h"
#include "support/UIFixture.h"

namespace testsupport {

// The process-wide state of the quests, as a new process has it.
inline void ForgetQuests() {
  Calculator::isUseTimer = Calculator::isStoryMode = Calculator::isLevel = false;
  Calculator::adCount = 0;
  Calculator::Data::_instance = std::make_shared<Calculator::Data>();
}

class QuestScreen : public UIFixture {
 private:
  // Read from the real assets before the sounds' own folder takes their place.
  const std::vector<Quest>& shipped_ = QuestBank::Shipped();

 protected:
  static constexpr const char* kRight = "5";

  QuestScreen() {
    ForgetQuests();
    engine().scenes().Register({.name = "Game", .buildIndex = 1, .build = [this] { ++loads_; }});
    Build([&] {
      engine::SceneObject& root = canvas().sceneObject();
      calculator_ = &root.AddComponent<Calculator>();
      app::scenes::BuildCalculatorScreen(root, *calculator_);
      calculator_->quests = {{"2 + 3 = ?", kRight}};
      calculator_->bookText = &engine::UIBuilder::MakeText(root, "Book Counter", "");
      calculator_->levelText = &engine::UIBuilder::MakeText(root, "Level", "");
      calculator_->revive = &Panel("Revive");
      calculator_->outOfTime = &Panel("OutOfTime");
      // Lets the keypad be reached, as a book taken while it is up would.
      calculator_->victory = &engine::UIBuilder::MakeRect(root, "Victory").sceneObject();
      calculator_->victory->SetActive(false);
      engine::Image& action = engine::UIBuilder::MakeImage(root, "actionBtn");
      engine::UIBuilder::Place(action, {1.0f, 0.0f}, {120, 120});
      calculator_->actionBtn = &action.sceneObject().AddComponent<engine::Button>();
      blood_ = &engine::UIBuilder::MakeImage(root, "Blood", engine::Vec4(0.5f, 0.0f, 0.0f, 0.0f));
      blood_->sceneObject().tag = "Finish";
      blood_->raycastTarget = false;

      items_ = &root.AddComponent<ItemManager>();
      items_->currentItemText = &engine::UIBuilder::MakeText(root, "Item Counter", "");
      items_->emptyItem = app::scenes::ItemIcons::Empty();
      for (int i = 0; i < 3; ++i) {
        engine::Image& slot = engine::UIBuilder::MakeImage(root, "Slot" + std::to_string(i));
        engine::UIBuilder::Place(slot, {0.0f, 1.0f}, {60, 60}, {i * 70.0f, 0.0f});
        slot.raycastTarget = false;
        items_->itemSlots.push_back(&slot.sceneObject().AddComponent<ItemSlot>());
      }
    });
    Frames(1);
  }
  ~QuestScreen() override { ForgetQuests(); }

  Calculator& calculator() { return *calculator_; }
  ItemManager& items() { return *items_; }
  engine::Image& blood() { return *blood_; }
  int ads() const { return zobu_.shown; }
  int loads() const { return loads_; }
  bool Shown(std::string_view name) const {
    const engine::SceneObject* object = engine::FindByName(name);
    return object && object->activeInHierarchy();
  }
  std::string Text(std::string_view name) const { return engine::FindByName(name)->GetComponent<engine::Text>()->text; }
  // What the screen's answer field shows.
  std::string Typed() const { return Text("Answer"); }

  // A finger on the on-screen key `name` (Key0..Key9, KeyMinus, KeyClear, KeySubmit).
  void Press(std::string_view name) {
    const engine::SceneObject* key = engine::FindByName(name);
    ASSERT_NE(key, nullptr) << name;
    Tap(key->GetComponent<engine::RectTransform>()->ScreenRect().rect.center());
  }
  // Presses the keys of `text` ("-", digits) and then submits.
  void Submit(std::string_view text) {
    for (const char c : text) Press(c == '-' ? std::string("KeyMinus") : "Key" + std::string(1, c));
    Press("KeySubmit");
  }
  // A book opened and its three questions answered, right or wrong.
  void AnswerBook(bool right) {
    calculator().OpenQuest();
    for (int i = 0; i < 3; ++i) Submit(right ? kRight : "6");
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // The house's spawn points, `count` of them.
  void MakeMap(int count) {
    Map& map = engine::CreateObject("Map").AddComponent<Map>();
    for (int i = 0; i < count; ++i)
      map.spawnPoints.push_back(&engine::CreateObject("Spawn Point " + std::to_string(i)));
  }

  EffectSounds sounds_;

 private:
  // A panel over the whole screen, on top of the calculator, hidden.
  engine::SceneObject& Panel(std::string name) {
    engine::SceneObject& panel = engine::UIBuilder::MakeImage(canvas().sceneObject(), std::move(name)).sceneObject();
    panel.SetActive(false);
    return panel;
  }

  CountingZobu& zobu_ = engine().AddServer<CountingZobu>();
  Calculator* calculator_ = nullptr;
  ItemManager* items_ = nullptr;
  engine::Image* blood_ = nullptr;
  int loads_ = 0;
};

}  // namespace testsupport
