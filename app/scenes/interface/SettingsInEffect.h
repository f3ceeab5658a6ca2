#pragma once
// Puts the player's settings (GameSettings) into effect on what plays now, when it is enabled and
// whenever one changes: the player's look, Grandma's pace, the volumes of the effects and the
// music, the render scale of the 3D view. The rigs apply them to what a scene builds. It lives on the persisting interface.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace app::scenes {

class SettingsInEffect : public engine::Component {
 public:
  static void Apply();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::SubscriptionId changes_ = 0;
};

}  // namespace app::scenes
