#pragma once
// Hides the canvas on its object while any of the screens that cover it is shown, and stills its
// joysticks, so the play screen's controls neither show nor answer under a menu: not to a
// finger, nor to the keys and sticks that drive a joystick. Its objects stay active: what they
// carry keeps running.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace app::scenes {

class CoveredCanvas : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> covers;

 protected:
  void OnLateUpdate() override;
};

}  // namespace app::scenes
