#pragma once
// The keyboard and a game controller on an on-screen keypad. A key press presses the on-screen
// key as a finger would: its pressed look shows while the key is held, it clicks, and a key that
// something lies on top of (a panel over the pad) is not pressed. On a controller the D-pad
// moves a highlight from key to key and the south button presses the highlighted one (the
// game's Controls say which keys and buttons those are). It reads input only while its object is
// active, and none while the game's input is blocked.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/Controls.h"

class KeypadInput : public engine::Component {
 public:
  struct Binding {
    engine::Ref<engine::Button> button;
    std::optional<Action> action;  // none: reached by the controller only
  };
  std::vector<Binding> bindings;                 // every key of the pad
  engine::Ref<engine::RectTransform> highlight;  // laid over the highlighted key while a controller is in
  int highlighted = 0;                           // in bindings

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Press(std::size_t index);
  void Release(std::size_t index);
  // The binding nearest the highlighted one in `direction` (screen space), or the highlighted one.
  std::size_t Neighbour(engine::Vec2 direction) const;
  void ShowHighlight();

  std::vector<bool> held_;  // per binding: pressed by a key or the controller, not yet released
};
