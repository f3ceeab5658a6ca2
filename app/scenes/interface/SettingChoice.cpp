#include "app/scenes/interface/SettingChoice.h"

#include "engine/ui/Button.h"
#include "game/gameplay/GameSettings.h"

namespace app::scenes {

void SettingChoice::OnCreate() {
  GetComponent<engine::Button>()->onClick.Subscribe([this] {
    if (next) next();
  });
}

// The same setting may change elsewhere (the selector's difficulty switch) while this one shows.
void SettingChoice::OnEnable() {
  Show();
  changes_ = GameSettings::onChanged.Subscribe([this] { Show(); });
}

void SettingChoice::OnDisable() { GameSettings::onChanged.Unsubscribe(changes_); }

void SettingChoice::Show() {
  if (state && shown) state->text = shown();
}

}  // namespace app::scenes
