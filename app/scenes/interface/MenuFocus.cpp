/*
 * Moves a highlight over a grid of controls and turns key presses into pointer events on the
 * focused one. Each update first lets go of the button pressed before, then reads the keys, then
 * moves the focus or presses. Whether a control can be used is asked of the event system, at the
 * control's centre.
 */
#include "app/scenes/interface/MenuFocus.h"

#include <cstdlib>
#include <limits>

#include "engine/ui/EventSystem.h"
#include "game/gameplay/Controls.h"

namespace app::scenes {
namespace {

// Not a finger or the mouse, nor the keypad's.
constexpr int kKeyPointer = -101;

engine::Vec2 CentreOf(const engine::Component& element) {
  return element.GetComponent<engine::RectTransform>()->ScreenRect().rect.center();
}

engine::PointerEventData PointerAt(const engine::Component& element) {
  const engine::Vec2 centre = CentreOf(element);
  return {.pointerId = kKeyPointer, .position = centre, .delta = engine::Vec2(0.0f), .pressPosition = centre};
}

}  // namespace

void MenuFocus::OnEnable() {
  // The highlight hides each time the screen opens, but focused is kept, so the first key shows it
  // where it was left.
  shown_ = false;
  ShowHighlight();
}

void MenuFocus::OnUpdate() {
  // This runs before the early returns below, so a button is let go even when its screen has just
  // been covered.
  if (held_) {
    held_->OnPointerUp(PointerAt(*held_));
    held_ = nullptr;
  }
  if (focused >= items.size() || !items[focused].control || !Showing(*items[focused].control)) return;
  const bool up = Controls::Pressed(Action::MenuUp), down = Controls::Pressed(Action::MenuDown);
  const bool left = Controls::Pressed(Action::MenuLeft), right = Controls::Pressed(Action::MenuRight);
  const bool press = Controls::Pressed(Action::MenuPress);
  if (!(up || down || left || right || press)) return;
  // The first key shows where the focus is, and does no more.
  if (!shown_) {
    shown_ = true;
    ShowHighlight();
    return;
  }
  const Item& item = items[focused];
  // Neighbours are counted from the old focus, since focused changes only at the end. A press in
  // the same frame also goes to the old item.
  std::size_t next = focused;
  if (up) next = Neighbour(0, -1);
  if (down) next = Neighbour(0, 1);
  if (left) {
    if (item.left)
      Press(*item.left);
    else
      next = Neighbour(-1, 0);
  }
  if (right) {
    if (item.right)
      Press(*item.right);
    else
      next = Neighbour(1, 0);
  }
  if (press)
    if (auto* button = dynamic_cast<engine::Button*>(item.control.get())) Press(*button);
  focused = next;
  ShowHighlight();
}

void MenuFocus::OnDisable() {
  if (held_) held_->OnPointerUp(PointerAt(*held_));
  held_ = nullptr;
}

// The scan starts from the focused item, so with no match the focus stays. On equal distances the
// earlier item wins.
std::size_t MenuFocus::Neighbour(int columns, int rows) const {
  const Item& from = items[focused];
  std::size_t best = focused;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (i == focused || !item.control || !item.control->sceneObject().activeInHierarchy()) continue;
    int distance = 0;
    if (columns != 0) {
      if (item.column != from.column + columns) continue;
      distance = std::abs(item.row - from.row);
    } else {
      // Rows grow downwards. Going up from row 3 (rows is -1), row 2 gives 1 and row 1 gives 2, so
      // row 2 wins; row 4 gives -1 and is passed over.
      const int ahead = (item.row - from.row) * rows;
      if (item.column != from.column || ahead <= 0) continue;
      distance = ahead;
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

bool MenuFocus::Showing(const engine::Component& control) const {
  const engine::EventSystem* events = engine::EventSystem::current();
  return control.sceneObject().activeInHierarchy() && events && events->HandlerAt(CentreOf(control)) == &control;
}

// Down and click come in the same frame; held_ leaves the release to a later update.
void MenuFocus::Press(engine::Button& button) {
  if (!Showing(button)) return;
  const engine::PointerEventData data = PointerAt(button);
  button.OnPointerDown(data);
  button.OnPointerClick(data);
  held_ = &button;
}

void MenuFocus::ShowHighlight() {
  if (!highlight) return;
  engine::SceneObject& frame = highlight->sceneObject();
  const bool shown = shown_ && focused < items.size() && items[focused].control;
  frame.SetActive(shown);
  if (!shown) return;
  engine::Transform& control = items[focused].control->transform();
  // As a child of the control the frame moves with it, and is reparented only when the focus has
  // changed.
  if (frame.transform().parent() != &control) frame.transform().SetParent(&control, false);
}

}  // namespace app::scenes
