/*
 * Turns raw input events into a steady picture of touches, keys, mouse and gamepad for one frame.
 * The feeding calls, such as FingerDown, just append to a queue; Update clears what lasted one
 * frame, applies the queue in order and puts back finger events that must wait. The getters then
 * read that picture until the next Update. Everything lives in one static State without locks, so
 * feeding, updating and reading belong on one thread. Block hides input from the game while the UI
 * has it, though allTouches and mousePosition still report.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Finger kinds first: IsFinger relies on the order.
enum class RawKind : std::uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp, Mouse, Pad, PadAxis, PadDown, PadUp };

struct RawEvent {
  RawKind kind;
  int finger = 0;       // for a controller's axis or button: its index; Pad: connected or not
  Vec2 position{0.0f};  // x: a controller axis's value
  Key key = Key::Count;
};

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kAxes = static_cast<std::size_t>(GamepadAxis::Count);
constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);

// Must follow the order of Key: KeyName indexes by the enum's value and KeyNamed turns an index
// back into a key. The assert below catches a missing name but not two that are swapped.
constexpr std::string_view kKeyNames[] = {
    "A",     "B",         "C",      "D",      "E",      "F",     "G",   "H",    "I",    "J",    "K",       "L",
    "M",     "N",         "O",      "P",      "Q",      "R",     "S",   "T",    "U",    "V",    "W",       "X",
    "Y",     "Z",         "0",      "1",      "2",      "3",     "4",   "5",    "6",    "7",    "8",       "9",
    "Kp0",   "Kp1",       "Kp2",    "Kp3",    "Kp4",    "Kp5",   "Kp6", "Kp7",  "Kp8",  "Kp9",  "KpMinus", "KpEnter",
    "Minus", "Backspace", "Delete", "Return", "Escape", "Space", "Up",  "Down", "Left", "Right"};
static_assert(std::size(kKeyNames) == kKeys, "a name for every key");

// pressed, released and buttonsPressed are edges that last until the next Update; held, buttons
// and axes are levels that stay until an event changes them.
struct State {
  std::vector<RawEvent> queue;
  std::vector<Touch> touches;
  std::vector<Touch> gameTouches;  // touches less those the UI keeps
  std::vector<int> uiFingers;      // fingers the game must not see until they lift
  bool blocked = false;
  std::array<bool, kKeys> held{};
  std::array<bool, kKeys> pressed{};
  std::array<bool, kKeys> released{};
  Vec2 mouse{0.0f};
  bool gamepad = false;
  std::array<float, kAxes> axes{};
  std::array<bool, kButtons> buttons{};
  std::array<bool, kButtons> buttonsPressed{};
};

State& state() {
  static State instance;
  return instance;
}

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
bool IsFinger(RawKind kind) { return kind <= RawKind::Cancel; }

// The pointer leads into the vector, so it is good only until a touch is added or erased.
Touch* FindTouch(int finger) {
  auto& touches = state().touches;
  const auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
  return found == touches.end() ? nullptr : &*found;
}

// Applies one event; returns false when it must wait for the next frame (a finger that went
// down in this frame keeps its Began phase for this frame, so its release shows next frame).
bool Apply(const RawEvent& event) {
  State& s = state();
  Touch* touch = IsFinger(event.kind) ? FindTouch(event.finger) : nullptr;
  switch (event.kind) {
    case RawKind::Down:
      // Waits until Update has dropped the earlier touch with this id, so a lift and a new tap in
      // one frame show as two touches, not one.
      if (touch) return false;
      s.touches.push_back({event.finger, event.position, Vec2(0.0f), TouchPhase::Began});
      return true;
    case RawKind::Move:
      if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) return true;
      // Movement adds up within a frame: from x = 10 to 14 and then to 20 gives a delta of 4 + 6 =
      // 10.
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      // A touch that moves in its first frame stays Began, so the game does not miss its start.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      return true;
    case RawKind::Up:
    case RawKind::Cancel:
      // A finger that is not listed has nothing to end, so the event is used up.
      if (!touch) return true;
      if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended ||
          touch->phase == TouchPhase::Cancelled)
        return false;
      if (event.kind == RawKind::Up) {
        // The last stretch up to the lift counts in the delta too.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Ended;
      } else {
        // FingerCancel carries no real position, so the touch keeps its last one.
        touch->phase = TouchPhase::Cancelled;
      }
      return true;
    case RawKind::KeyDown:
      // Key repeat sends KeyDown while the key is held; that is not a new press.
      if (!s.held[Index(event.key)]) s.pressed[Index(event.key)] = true;
      s.held[Index(event.key)] = true;
      return true;
    case RawKind::KeyUp:
      if (s.held[Index(event.key)]) s.released[Index(event.key)] = true;
      // Keys do not wait as fingers do: down and up in one frame leave both edges set and held
      // false.
      s.held[Index(event.key)] = false;
      return true;
    case RawKind::Mouse: s.mouse = event.position; return true;
    case RawKind::Pad:
      s.gamepad = event.finger != 0;
      // Otherwise a button held or a stick tilted at the moment the pad goes away would stay so.
      if (!s.gamepad) {
        s.axes.fill(0.0f);
        s.buttons.fill(false);
      }
      return true;
    case RawKind::PadAxis: s.axes[static_cast<std::size_t>(event.finger)] = event.position.x; return true;
    case RawKind::PadDown: {
      const auto button = static_cast<std::size_t>(event.finger);
      if (!s.buttons[button]) s.buttonsPressed[button] = true;
      s.buttons[button] = true;
      return true;
    }
    case RawKind::PadUp: s.buttons[static_cast<std::size_t>(event.finger)] = false; return true;
  }
  return true;
}

void Queue(RawEvent event) { state().queue.push_back(event); }

bool HeldByUI(int finger) {
  const auto& fingers = state().uiFingers;
  return std::find(fingers.begin(), fingers.end(), finger) != fingers.end();
}

// Rebuilds the game's list of touches. A finger present during a block joins uiFingers and stays
// there after the block ends, so the press that closes a dialog does not turn into a touch in the
// game halfway through.
void ShareTouches() {
  State& s = state();
  if (s.blocked)
    for (const Touch& touch : s.touches)
      if (!HeldByUI(touch.fingerId)) s.uiFingers.push_back(touch.fingerId);
  s.gameTouches.clear();
  for (const Touch& touch : s.touches)
    if (!HeldByUI(touch.fingerId)) s.gameTouches.push_back(touch);
}

}  // namespace

std::string_view KeyName(Key key) { return kKeyNames[Index(key)]; }

// Matches the name exactly, case included; an unknown one gives nullopt.
std::optional<Key> KeyNamed(std::string_view name) {
  for (std::size_t i = 0; i < kKeys; ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

const std::vector<Touch>& Input::touches() { return state().gameTouches; }
const std::vector<Touch>& Input::allTouches() { return state().touches; }
bool Input::GetKey(Key key) { return !state().blocked && state().held.at(Index(key)); }
bool Input::GetKeyDown(Key key) { return !state().blocked && state().pressed.at(Index(key)); }
bool Input::GetKeyUp(Key key) { return !state().blocked && state().released.at(Index(key)); }

bool Input::gamepadConnected() { return state().gamepad; }
float Input::GetAxis(GamepadAxis axis) {
  return state().blocked ? 0.0f : state().axes.at(static_cast<std::size_t>(axis));
}
Vec2 Input::GetStick(GamepadStick stick) {
  const bool left = stick == GamepadStick::Left;
  const Vec2 raw(GetAxis(left ? GamepadAxis::LeftX : GamepadAxis::RightX),
                 GetAxis(left ? GamepadAxis::LeftY : GamepadAxis::RightY));
  const float length = glm::length(raw);
  // A stick at rest or under a block has length 0, and this return keeps it from the division
  // below.
  if (length <= kStickDeadZone) return Vec2(0.0f);
  // Keeps the direction and stretches the rest of the range to 0..1, so there is no jump at the
  // edge. If the dead zone were 0.2, a length of 0.6 would give 0.4 / 0.8 = 0.5. A corner such as
  // (1, 1) is longer than 1 and is capped.
  return raw / length * std::min((length - kStickDeadZone) / (1.0f - kStickDeadZone), 1.0f);
}
bool Input::GetButton(GamepadButton button) {
  return !state().blocked && state().buttons.at(static_cast<std::size_t>(button));
}
bool Input::GetButtonDown(GamepadButton button) {
  return !state().blocked && state().buttonsPressed.at(static_cast<std::size_t>(button));
}

Vec2 Input::mousePosition() {
  const State& s = state();
  // The oldest touch stands in for the mouse, even one that the UI keeps.
  return s.touches.empty() ? s.mouse : s.touches.front().position;
}

void Input::FingerDown(int fingerId, Vec2 position) { Queue({RawKind::Down, fingerId, position}); }
void Input::FingerMove(int fingerId, Vec2 position) { Queue({RawKind::Move, fingerId, position}); }
void Input::FingerUp(int fingerId, Vec2 position) { Queue({RawKind::Up, fingerId, position}); }
void Input::FingerCancel(int fingerId) { Queue({RawKind::Cancel, fingerId}); }
void Input::KeyDown(Key key) { Queue({RawKind::KeyDown, 0, Vec2(0.0f), key}); }
void Input::KeyUp(Key key) { Queue({RawKind::KeyUp, 0, Vec2(0.0f), key}); }
void Input::MouseMove(Vec2 position) { Queue({RawKind::Mouse, 0, position}); }
void Input::GamepadConnect(bool connected) { Queue({RawKind::Pad, connected ? 1 : 0}); }
void Input::GamepadAxisMove(GamepadAxis axis, float value) {
  Queue({RawKind::PadAxis, static_cast<int>(axis), Vec2(std::clamp(value, -1.0f, 1.0f), 0.0f)});
}
void Input::GamepadButtonDown(GamepadButton button) { Queue({RawKind::PadDown, static_cast<int>(button)}); }
void Input::GamepadButtonUp(GamepadButton button) { Queue({RawKind::PadUp, static_cast<int>(button)}); }

void Input::Update() {
  State& s = state();
  // Ended touches were on show for one frame and go now. This comes before uiFingers is pruned,
  // because a finger counts as lifted once its touch is gone.
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
  std::erase_if(s.uiFingers, [](int finger) { return !FindTouch(finger); });
  // Must precede the events, since a Move turns only a Stationary touch into Moved.
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0.0f);
  }
  s.pressed.fill(false);
  s.released.fill(false);
  s.buttonsPressed.fill(false);

  std::vector<RawEvent> events;
  // Events put back below land in the emptied queue, so they wait for the next Update instead of
  // being met again in this loop.
  events.swap(s.queue);
  std::vector<int> deferredFingers;
  for (const RawEvent& event : events) {
    const bool fingerEvent = IsFinger(event.kind);
    // Once one event of a finger waits, the later ones wait behind it, so their order holds.
    if (fingerEvent &&
        std::find(deferredFingers.begin(), deferredFingers.end(), event.finger) != deferredFingers.end()) {
      s.queue.push_back(event);
      continue;
    }
    // A tap whose down and up arrive together shows Began in this frame; the up waits, gives Ended
    // in the next, and the touch is gone in the one after.
    if (!Apply(event)) {
      s.queue.push_back(event);
      deferredFingers.push_back(event.finger);
    }
  }
  // gameTouches holds copies, so it is rebuilt after the last event is applied.
  ShareTouches();
}

// Drops queued events and the block along with the rest.
void Input::Reset() { state() = State{}; }

void Input::Block(bool blocked) {
  State& s = state();
  // A repeated Block(true) must not queue the cancels a second time.
  if (blocked == s.blocked) return;
  s.blocked = blocked;
  if (blocked) {
    // Whatever those fingers pressed in the UI (the joystick) lets go.
    for (const Touch& touch : s.touches) FingerCancel(touch.fingerId);
  } else {
    // What happened under the block stays there.
    s.pressed.fill(false);
    // held and buttons are left alone: a key still down when the block ends reads as held at once,
    // without a new press.
    s.released.fill(false);
    s.buttonsPressed.fill(false);
  }
  // Makes the change show without waiting for Update: a new block empties gameTouches here, while
  // the cancels are still queued.
  ShareTouches();
}

bool Input::blocked() { return state().blocked; }

}  // namespace engine
