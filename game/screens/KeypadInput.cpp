/*
 * Turns key and controller input into pointer events on the buttons of an on-screen keypad. Each
 * frame first moves the highlight, then compares what is pressed and held with held_, binding by
 * binding, and hands changes to Press or Release. A press that reaches its button sends pointer
 * down and click at once; pointer up follows when nothing holds the key any more or the component
 * is disabled. Moving, drawing and pressing share the `highlighted` index, which may lie outside
 * `bindings`.
 */
#include "game/screens/KeypadInput.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"

namespace {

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
  // Growing keeps the presses under way and adds new keys as not held.
  held_.resize(bindings.size(), false);
  static constexpr std::pair<Action, Vec2> kMoves[] = {{Action::KeypadUp, {0.0f, 1.0f}},
                                                       {Action::KeypadDown, {0.0f, -1.0f}},
                                                       {Action::KeypadLeft, {-1.0f, 0.0f}},
                                                       {Action::KeypadRight, {1.0f, 0.0f}}};
  // Moves apply in turn, each from where the last one landed, so up and right in one frame step
  // diagonally.
  for (const auto& [move, direction] : kMoves)
    if (Controls::Pressed(move)) highlighted = static_cast<int>(Neighbour(direction));
  ShowHighlight();

  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const std::optional<Action>& action = bindings[i].action;
    const bool byController = static_cast<int>(i) == highlighted;
    const bool down =
        (action && Controls::Pressed(*action)) || (byController && Controls::Pressed(Action::KeypadPress));
    // A key held by its own action and the controller at once is released when both have let go.
    // Moving the highlight off a key ends the controller's hold on it, and the next key waits for
    // a fresh press.
    const bool holding = (action && Controls::Held(*action)) || (byController && Controls::Held(Action::KeypadPress));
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
  // Marked after the hit test, so a covered key gets no pointer up later.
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
  // A negative index becomes a huge one in the cast, so it too falls back to the first key.
  if (from >= bindings.size()) return 0;
  const Vec2 origin = CentreOf(*bindings[from].button);
  const Vec2 side(-direction.y, direction.x);
  std::size_t best = from;
  std::pair<float, float> bestScore{std::numeric_limits<float>::max(), 0.0f};
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const engine::Rect rect = bindings[i].button->GetComponent<engine::RectTransform>()->ScreenRect().rect;
    if (i == from || glm::dot(rect.center() - origin, direction) <= 0.0f) continue;
    // How far ahead the key's nearest edge lies, and how far off the line its span is: a wide
    // key right below is nearer than a small one below and aside.
    float ahead = std::numeric_limits<float>::max(), low = ahead, high = std::numeric_limits<float>::lowest();
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
      ahead = std::min(ahead, glm::dot(corner - origin, direction));
      low = std::min(low, glm::dot(corner - origin, side));
      high = std::max(high, glm::dot(corner - origin, side));
    }
    const float off = low > 0.0f ? low : (high < 0.0f ? -high : 0.0f);
    // Lower is better, and equal scores are settled by the distance between centres. Going down
    // from (0, 0), a key spanning x -150 to 50 and y -140 to -60 scores 60 + 2 * 0 = 60; one
    // spanning x 60 to 140 at the same height scores 60 + 2 * 60 = 180 and loses.
    const std::pair<float, float> score{std::max(ahead, 0.0f) + 2.0f * off, glm::length(rect.center() - origin)};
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
