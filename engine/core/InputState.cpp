/*
 * Turns raw events from the platform into a per-frame picture of touches, keys, mouse and
 * controller. Each event call only queues; Update retires finished touches, clears the one-frame
 * flags, applies the queue in order through Apply, and puts back what has to wait a frame.
 * ShareTouches then copies the touches that the UI does not hold into the list for the game.
 * Blocking hides keys, controller and touches from the game's getters while events go on being
 * applied underneath.
 */
#include "engine/core/InputState.h"

#include <algorithm>

namespace engine {
namespace {

// The position in this table is the key's enum value, used in both directions by KeyName and
// KeyNamed. The assert below checks only the number of names, so a key inserted or moved in the
// enum needs the same change here.
constexpr std::string_view kKeyNames[] = {
    "A",     "B",         "C",      "D",      "E",      "F",     "G",   "H",    "I",    "J",    "K",       "L",
    "M",     "N",         "O",      "P",      "Q",      "R",     "S",   "T",    "U",    "V",    "W",       "X",
    "Y",     "Z",         "0",      "1",      "2",      "3",     "4",   "5",    "6",    "7",    "8",       "9",
    "Kp0",   "Kp1",       "Kp2",    "Kp3",    "Kp4",    "Kp5",   "Kp6", "Kp7",  "Kp8",  "Kp9",  "KpMinus", "KpEnter",
    "Minus", "Backspace", "Delete", "Return", "Escape", "Space", "Up",  "Down", "Left", "Right"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count), "a name for every key");

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

std::string_view KeyName(Key key) { return kKeyNames[Index(key)]; }

// The match is exact and case-sensitive: "Space" is found, "space" gives nullopt.
std::optional<Key> KeyNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kKeyNames); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

// The pointer goes into touches_, so it is good only until a touch is added or erased.
Touch* InputState::FindTouch(int finger) {
  const auto found =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
  return found == touches_.end() ? nullptr : &*found;
}

// A finger that went down in this frame keeps its Began phase for this frame, so its release
// shows next frame.
bool InputState::Apply(const RawEvent& event) {
  // Controller events reuse the finger field for an axis, button or connection flag, so only
  // finger events may look up a touch. A false result tells Update to keep the event for the next
  // frame.
  Touch* touch = IsFinger(event.kind) ? FindTouch(event.finger) : nullptr;
  switch (event.kind) {
    case RawKind::Down:
      // The same finger id is still listed, for instance lifted earlier in this batch; the new
      // touch waits until the old one has shown its end and been erased.
      if (touch) return false;
      touches_.push_back({event.finger, event.position, Vec2(0.0f), TouchPhase::Began});
      return true;
    case RawKind::Move:
      if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) return true;
      // Adds up over the batch: moves from x 10 to 14 to 20 give a delta of 4 + 6 = 10.
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      // Began stays Began even if the finger moves in its first frame.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      return true;
    case RawKind::Up:
    case RawKind::Cancel:
      if (!touch) return true;
      // A tap whose down and up arrive together shows Began in one frame, Ended in the next, and
      // is erased in the third.
      if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended ||
          touch->phase == TouchPhase::Cancelled)
        return false;
      if (event.kind == RawKind::Up) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Ended;
      } else {
        touch->phase = TouchPhase::Cancelled;
      }
      return true;
    case RawKind::KeyDown:
      // Only a change from up to down counts as a press, so repeated downs of a held key raise no
      // new one.
      if (!held_[Index(event.key)]) pressed_[Index(event.key)] = true;
      held_[Index(event.key)] = true;
      return true;
    case RawKind::KeyUp:
      if (held_[Index(event.key)]) released_[Index(event.key)] = true;
      held_[Index(event.key)] = false;
      return true;
    case RawKind::Mouse: mouse_ = event.position; return true;
    case RawKind::Pad:
      gamepad_ = event.finger != 0;
      // Releases everything at once, so a stick or button held at the moment of unplugging does
      // not stay held.
      if (!gamepad_) {
        axes_.fill(0.0f);
        buttons_.fill(false);
      }
      return true;
    case RawKind::PadAxis: axes_[static_cast<std::size_t>(event.finger)] = event.position.x; return true;
    case RawKind::PadDown: {
      const auto button = static_cast<std::size_t>(event.finger);
      if (!buttons_[button]) buttonsPressed_[button] = true;
      buttons_[button] = true;
      return true;
    }
    case RawKind::PadUp: buttons_[static_cast<std::size_t>(event.finger)] = false; return true;
  }
  return true;
}

bool InputState::HeldByUI(int finger) const {
  return std::find(uiFingers_.begin(), uiFingers_.end(), finger) != uiFingers_.end();
}

void InputState::ShareTouches() {
  // Fingers seen during a block are marked as the UI's and stay marked after it ends, so a finger
  // still resting on the screen does not turn into a game touch.
  if (blocked_)
    for (const Touch& touch : touches_)
      if (!HeldByUI(touch.fingerId)) uiFingers_.push_back(touch.fingerId);
  gameTouches_.clear();
  for (const Touch& touch : touches_)
    if (!HeldByUI(touch.fingerId)) gameTouches_.push_back(touch);
}

bool InputState::GetKey(Key key) const { return !blocked_ && held_.at(Index(key)); }
bool InputState::GetKeyDown(Key key) const { return !blocked_ && pressed_.at(Index(key)); }
bool InputState::GetKeyUp(Key key) const { return !blocked_ && released_.at(Index(key)); }

float InputState::GetAxis(GamepadAxis axis) const { return blocked_ ? 0.0f : axes_.at(static_cast<std::size_t>(axis)); }

Vec2 InputState::GetStick(GamepadStick stick) const {
  const bool left = stick == GamepadStick::Left;
  const Vec2 raw(GetAxis(left ? GamepadAxis::LeftX : GamepadAxis::RightX),
                 GetAxis(left ? GamepadAxis::LeftY : GamepadAxis::RightY));
  const float length = glm::length(raw);
  // Also keeps a stick at rest from dividing by zero below.
  if (length <= kStickDeadZone) return Vec2(0.0f);
  // Keeps the direction and rescales the length to start from 0 at the edge of the dead zone. If
  // that were 0.2, a raw length of 0.6 would give 0.4 / 0.8 = 0.5; a corner at (1, 1), length
  // 1.41, is capped at 1.
  return raw / length * std::min((length - kStickDeadZone) / (1.0f - kStickDeadZone), 1.0f);
}

bool InputState::GetButton(GamepadButton button) const {
  return !blocked_ && buttons_.at(static_cast<std::size_t>(button));
}

bool InputState::GetButtonDown(GamepadButton button) const {
  return !blocked_ && buttonsPressed_.at(static_cast<std::size_t>(button));
}

Vec2 InputState::mousePosition() const { return touches_.empty() ? mouse_ : touches_.front().position; }

void InputState::FingerDown(int fingerId, Vec2 position) { Queue({RawKind::Down, fingerId, position}); }
void InputState::FingerMove(int fingerId, Vec2 position) { Queue({RawKind::Move, fingerId, position}); }
void InputState::FingerUp(int fingerId, Vec2 position) { Queue({RawKind::Up, fingerId, position}); }
void InputState::FingerCancel(int fingerId) { Queue({RawKind::Cancel, fingerId}); }
void InputState::KeyDown(Key key) { Queue({RawKind::KeyDown, 0, Vec2(0.0f), key}); }
void InputState::KeyUp(Key key) { Queue({RawKind::KeyUp, 0, Vec2(0.0f), key}); }
void InputState::MouseMove(Vec2 position) { Queue({RawKind::Mouse, 0, position}); }
void InputState::GamepadConnect(bool connected) { Queue({RawKind::Pad, connected ? 1 : 0}); }
void InputState::GamepadAxisMove(GamepadAxis axis, float value) {
  Queue({RawKind::PadAxis, static_cast<int>(axis), Vec2(std::clamp(value, -1.0f, 1.0f), 0.0f)});
}
void InputState::GamepadButtonDown(GamepadButton button) { Queue({RawKind::PadDown, static_cast<int>(button)}); }
void InputState::GamepadButtonUp(GamepadButton button) { Queue({RawKind::PadUp, static_cast<int>(button)}); }

void InputState::Update() {
  // Runs before the phases are reset, which would turn finished touches back into Stationary ones,
  // and before the UI's marks are pruned, so that a reused finger id starts unmarked.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
  std::erase_if(uiFingers_, [this](int finger) { return !FindTouch(finger); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0.0f);
  }
  pressed_.fill(false);
  released_.fill(false);
  buttonsPressed_.fill(false);

  std::vector<RawEvent> events;
  // Taking the queue out first lets deferred events be pushed onto queue_ during the loop without
  // being met again in this Update.
  events.swap(queue_);
  std::vector<int> deferredFingers;
  for (const RawEvent& event : events) {
    const bool fingerEvent = IsFinger(event.kind);
    // Once one event of a finger waits, the later ones wait behind it, so their order holds.
    if (fingerEvent &&
        std::find(deferredFingers.begin(), deferredFingers.end(), event.finger) != deferredFingers.end()) {
      queue_.push_back(event);
      continue;
    }
    if (!Apply(event)) {
      queue_.push_back(event);
      deferredFingers.push_back(event.finger);
    }
  }
  ShareTouches();
}

void InputState::Block(bool blocked) {
  if (blocked == blocked_) return;
  blocked_ = blocked;
  // The cancels are only queued, so the full touch list shows them at the next Update, while
  // ShareTouches below empties the game's list at once.
  if (blocked) {
    // Whatever those fingers pressed in the UI (the joystick) lets go.
    for (const Touch& touch : touches_) FingerCancel(touch.fingerId);
  } else {
    // What happened under the block stays there.
    pressed_.fill(false);
    // held_ is left alone: a key still down when the block ends reads as held, but not as newly
    // pressed.
    released_.fill(false);
    buttonsPressed_.fill(false);
  }
  ShareTouches();
}

}  // namespace engine
