#pragma once
// The persisting interface: one root object, built the first time the game scene is and kept
// across scene loads. It carries the managers that live with the screens (Calculator, UIManager,
// ItemManager; RunBtn sits on the run button) and every screen, each on a canvas of its own, from
// the lowest: the blood overlay, the play screen, the calculator, the panels (the mode tutorials,
// revive, out of time, victory) and the menus (the main menu, the selector, how to play). A
// reload of the game scene replaces only the house and what lives in it, which take what they
// use from here when the scene is built.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace app::scenes {

class GameInterface : public engine::Component {
 public:
  // The play screen's reticle: the player shows the first always, the second while something
  // usable is in reach.
  engine::Ref<engine::SceneObject> normalRedDot, interactiveRedDot;

  // The interface, built when none exists yet.
  static GameInterface& Ensure();

  static inline engine::Ref<GameInterface> instance;
};

}  // namespace app::scenes
