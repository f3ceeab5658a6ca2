#pragma once
// The page that asks to turn the phone on its side: it shows while the orientation lock holds the
// game, in frames where nothing else of the game runs, and goes when the screen is wide again.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace app::scenes {

class TurnPhonePage : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> page;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool shown);

  engine::SubscriptionId turns_ = 0;
};

}  // namespace app::scenes
