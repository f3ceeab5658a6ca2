#pragma once
// A slider of the settings screen for one of the settings' numbers: its steps are the setting's,
// from the low end of its range to the high; the two buttons beside it step it down and up, and
// a finger drags it. Each change is written to the settings at once and told to GameSettings; the
// label shows the value. It sits on the slider.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameSettings.h"

namespace app::scenes {

class SettingSlider : public engine::Component {
 public:
  GameSettings::Range range{0.0, 1.0, 0.1, 1.0};
  float GameSettings::Data::*field = nullptr;
  std::optional<float>* runValue = nullptr;  // this run's, shown in place of the saved until the slider moves
  std::function<std::string(float)> format;  // the value as the label shows it
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Button> down, up;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Step(int by);
  void Show();
  float Value() const;

  bool reading_ = false;  // taking the saved value, which is no change
};

}  // namespace app::scenes
