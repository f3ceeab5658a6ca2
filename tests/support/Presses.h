#pragma once
// Presses on the real UI, as a player (or the scripted input) makes them: a finger down on the
// centre of the active button whose object has a name, and up on the next frame.

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// The active button whose object is `name`; null when there is none.
inline engine::Button* ActiveButton(std::string_view name) {
  for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
    if (button->sceneObject().name == name) return button;
  return nullptr;
}

inline engine::Vec2 CentreOf(const engine::Component& element) {
  return element.GetComponent<engine::RectTransform>()->ScreenRect().rect.center();
}

// Two frames: the finger goes down on the button's centre in the first, and up in the second.
inline void Press(engine::Engine& game, const engine::Button& button, int finger = 1) {
  const engine::Vec2 centre = CentreOf(button);
  engine::Input::FingerDown(finger, centre);
  game.Step();
  engine::Input::FingerUp(finger, centre);
  game.Step();
}

}  // namespace testsupport
