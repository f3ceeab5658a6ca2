#include "game/screens/KeypadInput.h"

#include <algorithm>
#include <limits>

#include "engine/ui/EventSystem.h"

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::Vec2;

// Not a finger or the mouse.
constexpr int kKeyPointer = -100;

Vec2 CentreOf(const engine::Component& element) {
  return element.GetComponent<engine::RectTransform>()->ScreenRect().rect.center();
}

engine::PointerEventData PointerAt(const engine::Button& button) {
  const Vec2 centre = CentreOf(button);
  return {.pointerId = kKeyPointer, .position = centre, .delta = Vec2(0.0f), .pressPosition = centre};
}

}  // namespace

void KeypadInput::OnUpdate() {
  held_.resize(bindings.size(), false);
  static constexpr std::pair<GamepadButton, Vec2> kMoves[] = {{GamepadButton::DpadUp, {0.0f, 1.0f}},
                                                              {GamepadButton::DpadDown, {0.0f, -1.0f}},
                                                              {GamepadButton::DpadLeft, {-1.0f, 0.0f}},
                                                              {GamepadButton::DpadRight, {1.0f, 0.0f}}};
  for (const auto& [button, direction] : kMoves)
    if (Input::GetButtonDown(button)) highlighted = static_cast<int>(Neighbour(direction));
  ShowHighlight();

  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const std::vector<engine::Key>& keys = bindings[i].keys;
    const bool byController = static_cast<int>(i) == highlighted;
    const bool down = std::any_of(keys.begin(), keys.end(), Input::GetKeyDown) ||
                      (byController && Input::GetButtonDown(GamepadButton::South));
    const bool holding = std::any_of(keys.begin(), keys.end(), Input::GetKey) ||
                         (byController && Input::GetButton(GamepadButton::South));
    if (down && !held_[i])
      Press(i);
    else if (held_[i] && !holding)
      Release(i);
  }
}

void KeypadInput::OnDisable() {
  for (std::size_t i = 0; i < held_.size(); ++i)
    if (held_[i]) Release(i);
}

void KeypadInput::Press(std::size_t index) {
  engine::Button& button = *bindings[index].button;
  const engine::EventSystem* events = engine::EventSystem::current();
  // A finger could not reach a key under a panel; neither can the keyboard.
  if (!events || events->HandlerAt(CentreOf(button)) != &button) return;
  held_[index] = true;
  const engine::PointerEventData data = PointerAt(button);
  button.OnPointerDown(data);
  button.OnPointerClick(data);
}

void KeypadInput::Release(std::size_t index) {
  held_[index] = false;
  if (engine::Button* button = bindings[index].button.get()) button->OnPointerUp(PointerAt(*button));
}

std::size_t KeypadInput::Neighbour(Vec2 direction) const {
  const auto from = static_cast<std::size_t>(highlighted);
  if (from >= bindings.size()) return 0;
  const Vec2 origin = CentreOf(*bindings[from].button);
  std::size_t best = from;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const Vec2 offset = CentreOf(*bindings[i].button) - origin;
    const float along = glm::dot(offset, direction);
    if (i == from || along <= 0.0f) continue;
    // Straight on beats sideways: a key off the line counts as twice as far.
    const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    const float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

void KeypadInput::ShowHighlight() {
  if (!highlight) return;
  engine::SceneObject& frame = highlight->sceneObject();
  const bool shown = Input::gamepadConnected() && static_cast<std::size_t>(highlighted) < bindings.size();
  frame.SetActive(shown);
  if (!shown) return;
  engine::SceneObject& key = bindings[static_cast<std::size_t>(highlighted)].button->sceneObject();
  if (frame.transform().parent() != &key.transform()) frame.transform().SetParent(&key.transform(), false);
}
