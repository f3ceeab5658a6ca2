#include "engine/platform/Input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Finger kinds first: IsFinger relies on the order.
enum class RawKind : std::uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp, Mouse };

struct RawEvent {
  RawKind kind;
  int finger = 0;
  Vec2 position{0.0f};
  Key key = Key::Count;
};

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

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
};

State& state() {
  static State instance;
  return instance;
}

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
bool IsFinger(RawKind kind) { return kind <= RawKind::Cancel; }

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
      if (touch) return false;
      s.touches.push_back({event.finger, event.position, Vec2(0.0f), TouchPhase::Began});
      return true;
    case RawKind::Move:
      if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) return true;
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      return true;
    case RawKind::Up:
    case RawKind::Cancel:
      if (!touch) return true;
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
      if (!s.held[Index(event.key)]) s.pressed[Index(event.key)] = true;
      s.held[Index(event.key)] = true;
      return true;
    case RawKind::KeyUp:
      if (s.held[Index(event.key)]) s.released[Index(event.key)] = true;
      s.held[Index(event.key)] = false;
      return true;
    case RawKind::Mouse: s.mouse = event.position; return true;
  }
  return true;
}

void Queue(RawEvent event) { state().queue.push_back(event); }

bool HeldByUI(int finger) {
  const auto& fingers = state().uiFingers;
  return std::find(fingers.begin(), fingers.end(), finger) != fingers.end();
}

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

const std::vector<Touch>& Input::touches() { return state().gameTouches; }
const std::vector<Touch>& Input::allTouches() { return state().touches; }
bool Input::GetKey(Key key) { return !state().blocked && state().held.at(Index(key)); }
bool Input::GetKeyDown(Key key) { return !state().blocked && state().pressed.at(Index(key)); }
bool Input::GetKeyUp(Key key) { return !state().blocked && state().released.at(Index(key)); }

Vec2 Input::mousePosition() {
  const State& s = state();
  return s.touches.empty() ? s.mouse : s.touches.front().position;
}

void Input::FingerDown(int fingerId, Vec2 position) { Queue({RawKind::Down, fingerId, position}); }
void Input::FingerMove(int fingerId, Vec2 position) { Queue({RawKind::Move, fingerId, position}); }
void Input::FingerUp(int fingerId, Vec2 position) { Queue({RawKind::Up, fingerId, position}); }
void Input::FingerCancel(int fingerId) { Queue({RawKind::Cancel, fingerId}); }
void Input::KeyDown(Key key) { Queue({RawKind::KeyDown, 0, Vec2(0.0f), key}); }
void Input::KeyUp(Key key) { Queue({RawKind::KeyUp, 0, Vec2(0.0f), key}); }
void Input::MouseMove(Vec2 position) { Queue({RawKind::Mouse, 0, position}); }

void Input::Update() {
  State& s = state();
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
  std::erase_if(s.uiFingers, [](int finger) { return !FindTouch(finger); });
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0.0f);
  }
  s.pressed.fill(false);
  s.released.fill(false);

  std::vector<RawEvent> events;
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
    if (!Apply(event)) {
      s.queue.push_back(event);
      deferredFingers.push_back(event.finger);
    }
  }
  ShareTouches();
}

void Input::Reset() { state() = State{}; }

void Input::Block(bool blocked) {
  State& s = state();
  if (blocked == s.blocked) return;
  s.blocked = blocked;
  if (blocked) {
    // Whatever those fingers pressed in the UI (the joystick) lets go.
    for (const Touch& touch : s.touches) FingerCancel(touch.fingerId);
  } else {
    // What happened under the block stays there.
    s.pressed.fill(false);
    s.released.fill(false);
  }
  ShareTouches();
}

bool Input::blocked() { return state().blocked; }

}  // namespace engine
