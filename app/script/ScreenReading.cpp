/*
 * Answers questions about the screen by looking at live objects, and changes nothing. A button
 * counts only if the event system's hit test at its centre finds it; ShownButton builds on that
 * search and gives the point to press. The overloads without a list gather the scene's buttons on
 * each call.
 */
#include "app/script/ScreenReading.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/Calculator.h"

namespace app::script {

engine::Button* ShowingButton(std::string_view name, std::span<engine::Button* const> buttons) {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return nullptr;
  for (engine::Button* button : buttons) {
    // The cheap checks come first, so the hit test runs only for buttons that match. A covered
    // button doesn't end the search, since another with the same name may be showing.
    if (button->sceneObject().name != name || !button->interactable) continue;
    const auto* rect = button->GetComponent<engine::RectTransform>();
    if (rect && events->HandlerAt(rect->ScreenRect().rect.center()) == button) return button;
  }
  return nullptr;
}

engine::Button* ShowingButton(std::string_view name) {
  return ShowingButton(name, engine::FindObjectsOfType<engine::Button>());
}

std::optional<engine::Vec2> ShownButton(std::string_view name, std::span<engine::Button* const> buttons) {
  const engine::Button* button = ShowingButton(name, buttons);
  if (!button) return std::nullopt;
  // No null check is needed for the rect: ShowingButton returns only buttons that have one.
  return button->GetComponent<engine::RectTransform>()->ScreenRect().rect.center();
}

std::optional<engine::Vec2> ShownButton(std::string_view name) {
  return ShownButton(name, engine::FindObjectsOfType<engine::Button>());
}

const engine::Text* ShownQuestion() {
  const engine::Ref<Calculator>& calculator = Calculator::instance;
  // Each link is tested before the next is followed, so this can be asked before the calculator
  // exists or while its screen is closed.
  if (calculator == nullptr || calculator->root == nullptr || !calculator->root->activeInHierarchy()) return nullptr;
  const engine::Ref<engine::Text>& question = calculator->questDisplayText;
  return question != nullptr && question->isActiveAndEnabled() ? question.get() : nullptr;
}

// The sign is pressed first, then the digits from the left: -12 gives KeyMinus, Key1, Key2,
// KeySubmit, and 0 gives Key0, KeySubmit.
std::vector<std::string> KeypadPresses(std::int64_t answer) {
  std::vector<std::string> keys;
  if (answer < 0) keys.emplace_back("KeyMinus");
  for (const char digit : std::to_string(answer < 0 ? -answer : answer)) keys.push_back(std::string("Key") + digit);
  keys.emplace_back("KeySubmit");
  return keys;
}

}  // namespace app::script
