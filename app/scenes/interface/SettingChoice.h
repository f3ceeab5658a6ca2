#pragma once
// A switch of the settings screen: a press moves the setting on (a switch flips, the difficulty
// goes to the next) and the button shows where it stands. It sits on a button with a state text.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace app::scenes {

class SettingChoice : public engine::Component {
 public:
  engine::Ref<engine::Text> state;
  std::function<std::string()> shown;  // the state as the button shows it
  std::function<void()> next;          // moves the setting on and tells GameSettings

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  engine::SubscriptionId changes_ = 0;
};

}  // namespace app::scenes
