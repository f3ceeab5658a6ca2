/*
 * Ties a slider to one number of the settings. The slider counts whole steps, and range turns
 * steps into values and back; a drag and the two buttons both end in the same change handler.
 */
#include "app/scenes/interface/SettingSlider.h"

#include <cmath>

#include "engine/ui/Slider.h"

namespace app::scenes {

void SettingSlider::OnCreate() {
  auto& slider = *GetComponent<engine::Slider>();
  slider.minValue = 0.0f;
  slider.maxValue = static_cast<float>(range.StepOf(static_cast<float>(range.high)));
  slider.wholeNumbers = true;
  slider.onValueChanged.Subscribe([this](float step) {
    if (reading_) return;
    GameSettings::Data::instance().*field = range.AtStep(static_cast<int>(step));
    // Value() prefers the run's value, so it must go before Show(), or the label would keep the
    // old one.
    if (runValue) runValue->reset();
    Show();
    GameSettings::Changed();
  });
  if (down) down->onClick.Subscribe([this] { Step(-1); });
  if (up) up->onClick.Subscribe([this] { Step(1); });
}

void SettingSlider::OnEnable() {
  // Setting the slider may raise onValueChanged; the flag keeps opening the screen from counting
  // as a change.
  reading_ = true;
  GetComponent<engine::Slider>()->value(static_cast<float>(range.StepOf(Value())));
  reading_ = false;
  Show();
}

void SettingSlider::Step(int by) {
  auto& slider = *GetComponent<engine::Slider>();
  slider.value(std::round(slider.value()) + static_cast<float>(by));
}

float SettingSlider::Value() const {
  return runValue && runValue->has_value() ? **runValue : GameSettings::Data::instance().*field;
}

void SettingSlider::Show() {
  if (label && format) label->text = format(Value());
}

}  // namespace app::scenes
