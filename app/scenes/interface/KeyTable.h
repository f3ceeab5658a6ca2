#pragma once
// The page of the keys and controller buttons each action answers to, read from the game's table
// of controls (Controls::current) each time it shows, so a rebound action shows its new key.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Controls.h"

namespace app::scenes {

class KeyTable : public engine::Component {
 public:
  struct Row {
    std::vector<Action> actions;  // in the order they read
    bool range = false;           // the keys of the first two actions, a run from one to the other: "0-9"
    std::string moreKeys;         // what a desktop uses outside the table, the mouse
    std::string moreButtons;      // a controller's part outside the table, a stick
    engine::Ref<engine::Text> keys, buttons;
  };
  std::vector<Row> rows;

  // What a row's cells read: the keys of each action with "/" between its own ("W/Up"), a space
  // between actions; the controller's buttons each named once; "-" for none.
  static std::string KeysOf(const Row& row);
  static std::string ButtonsOf(const Row& row);
  void Fill();

 protected:
  void OnEnable() override { Fill(); }
};

}  // namespace app::scenes
