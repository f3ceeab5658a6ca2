#pragma once
// The keyboard and a controller on a menu screen laid out as a grid: the arrows and the D-pad
// move a highlight from control to control, Enter and the south button press the highlighted
// button as a finger would, and on a slider Left and Right press the buttons that step it. It
// acts only while the highlighted control is showing (nothing lies over it), so a page on top of
// the screen takes the keys. The highlight shows from the first key that moves it.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace app::scenes {

class MenuFocus : public engine::Component {
 public:
  struct Item {
    engine::Ref<engine::Component> control;   // a button, or a slider
    engine::Ref<engine::Button> left, right;  // pressed by Left and Right; without them those move
    int column = 0, row = 0;
  };
  std::vector<Item> items;
  engine::Ref<engine::RectTransform> highlight;  // laid over the focused control
  std::size_t focused = 0;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  // The item `columns` across and `rows` up from the focused one (the nearest row in another
  // column), or the focused one when there is none.
  std::size_t Neighbour(int columns, int rows) const;
  bool Showing(const engine::Component& control) const;
  void Press(engine::Button& button);
  void ShowHighlight();

  engine::Ref<engine::Button> held_;  // pressed by a key, let go in the next frame
  bool shown_ = false;
};

}  // namespace app::scenes
