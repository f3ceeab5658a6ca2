#pragma once
// The mode selector's switch for the difficulty: a press moves to the next one (Easy, Normal,
// Hard, then Easy again) and saves it; it shows the one the game plays at, by name, and a line on
// what it means for Grandma. It sits on a button with the two texts.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace app::scenes {

class DifficultySwitch : public engine::Component {
 public:
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Text> hint;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Show();
};

}  // namespace app::scenes
