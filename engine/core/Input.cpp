/*
 * Forwards each static input call to the InputState of whichever engine is current, and keeps no
 * state of its own. Raw events go in through the finger, key, mouse and gamepad calls and wait
 * there until Update applies them, after which the getters report the result. The lookup is made
 * afresh on every call, so events and reads follow the current engine when it changes.
 */
#include "engine/core/Input.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Not cached: a stored reference would go on pointing at the previous engine's state once another
// engine becomes current.
InputState& state() { return Engine::current().input(); }

}  // namespace

const std::vector<Touch>& Input::touches() { return state().touches(); }
const std::vector<Touch>& Input::allTouches() { return state().allTouches(); }
bool Input::GetKey(Key key) { return state().GetKey(key); }
bool Input::GetKeyDown(Key key) { return state().GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return state().GetKeyUp(key); }
bool Input::gamepadConnected() { return state().gamepadConnected(); }
float Input::GetAxis(GamepadAxis axis) { return state().GetAxis(axis); }
Vec2 Input::GetStick(GamepadStick stick) { return state().GetStick(stick); }
bool Input::GetButton(GamepadButton button) { return state().GetButton(button); }
bool Input::GetButtonDown(GamepadButton button) { return state().GetButtonDown(button); }
Vec2 Input::mousePosition() { return state().mousePosition(); }

void Input::FingerDown(int fingerId, Vec2 position) { state().FingerDown(fingerId, position); }
void Input::FingerMove(int fingerId, Vec2 position) { state().FingerMove(fingerId, position); }
void Input::FingerUp(int fingerId, Vec2 position) { state().FingerUp(fingerId, position); }
void Input::FingerCancel(int fingerId) { state().FingerCancel(fingerId); }
void Input::KeyDown(Key key) { state().KeyDown(key); }
void Input::KeyUp(Key key) { state().KeyUp(key); }
void Input::MouseMove(Vec2 position) { state().MouseMove(position); }
void Input::GamepadConnect(bool connected) { state().GamepadConnect(connected); }
void Input::GamepadAxisMove(GamepadAxis axis, float value) { state().GamepadAxisMove(axis, value); }
void Input::GamepadButtonDown(GamepadButton button) { state().GamepadButtonDown(button); }
void Input::GamepadButtonUp(GamepadButton button) { state().GamepadButtonUp(button); }

// Meant to run once per frame: a second call clears the press and release flags the first one set.
void Input::Update() { state().Update(); }
void Input::Block(bool blocked) { state().Block(blocked); }
bool Input::blocked() { return state().blocked(); }

}  // namespace engine
