/*
 * Owns the SDL window, its GL context and one open controller, and translates SDL's event queue
 * into engine terms. The constructor builds these in a fixed order and throws when the window or
 * context fails; Native's destructor then frees whatever was already made. PollEvents drains the
 * queue: keys, mouse, touches and controller input are queued in Input, whose Update must run
 * afterwards for the frame to see them, while pauses, resumes and quits go back to the caller.
 * Positions are flipped and scaled on the way, and Screen is resized last.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Letters and digits are mapped by distance from the first of their run, so Key must keep A..Z,
// Digit0..Digit9 and Kp1..Kp9 contiguous and in order: SDLK_c is 2 past SDLK_a, which gives
// Key::C. A key with no counterpart yields nullopt and PollEvents drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
  const auto offset = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  if (code >= SDLK_a && code <= SDLK_z) return offset(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return offset(Key::Digit0, code - SDLK_0);
  // SDL numbers the keypad 1 to 9 and then 0, so Kp0 cannot join this run and has its own case
  // below.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return offset(Key::Kp1, code - SDLK_KP_1);
  switch (code) {
    case SDLK_KP_0: return Key::Kp0;
    case SDLK_KP_MINUS: return Key::KpMinus;
    case SDLK_KP_ENTER: return Key::KpEnter;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

// SDL's A, B, X and Y become positions here, A being the bottom button; buttons not listed give
// nullopt and are ignored.
std::optional<GamepadButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    default: return std::nullopt;
  }
}

std::optional<GamepadAxis> AxisOf(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
    default: return std::nullopt;
  }
}

// The SDL event type that carries what Window::Post queues; one for the process.
Uint32 AppEventType() {
  // The static makes the registration happen once, on first use; registering on each call would
  // give a new type every time, and PollEvents would not recognise what Post queued.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

}  // namespace

struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // SDL finger ids are large and arbitrary; the game sees small ones, the lowest free first.
  std::map<SDL_FingerID, int> fingers;

  SDL_GameController* pad = nullptr;  // the one controller the game listens to
  bool pads = false;                  // the controller subsystem is up

  // Releases in reverse order of creation: the controller before its subsystem, the context before
  // its window. The checks matter because the constructor can throw halfway, leaving later handles
  // null.
  ~Native() {
    if (pad) SDL_GameControllerClose(pad);
    if (pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The first controller there is, when none is open; tells the input layer either way.
  void OpenPad() {
    if (pad) return;
    // Stops at the first controller that opens; one that fails to open leaves pad null, so the
    // search moves on to the next.
    for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i)
      if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
    Input::GamepadConnect(pad != nullptr);
  }

  // Takes the instance id that SDL reports on removal, which differs from the device index used
  // for opening. The removal of another controller changes nothing; when ours goes, OpenPad looks
  // for a replacement and reports whether there is one.
  void ClosePad(SDL_JoystickID which) {
    if (!pad || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != which) return;
    SDL_GameControllerClose(pad);
    pad = nullptr;
    OpenPad();
  }

  bool IsPad(SDL_JoystickID which) const {
    return pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == which;
  }

  // Gives a finger the same small number from its first event until PollEvents erases it on
  // release. Counting starts above kMouseFinger so a touch cannot collide with the mouse: with 1
  // and 3 held, a new finger gets 2.
  int FingerId(SDL_FingerID finger) {
    if (const auto found = fingers.find(finger); found != fingers.end()) return found->second;
    int id = Input::kMouseFinger + 1;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& entry) { return entry.second == id; })) ++id;
    fingers[finger] = id;
    return id;
  }

  // Screen positions have their origin at the bottom left, in drawable pixels.
  Vec2 FromWindow(int x, int y) const {
    // Mouse positions come in window units from the top left, and a high-DPI window has more
    // pixels than units. In a 1280x720 window with a 2560x1440 drawable, (100, 50) becomes (200,
    // 1440 - 100) = (200, 1340).
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const float sx = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
  }

  // SDL gives touches as fractions of the window from the top left, so no DPI scale is needed: y =
  // 0.25 on a drawable 720 high becomes 540.
  Vec2 FromNormalised(float x, float y) const {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return {x * static_cast<float>(dw), (1.0f - y) * static_cast<float>(dh)};
  }

  void UpdateScreen() const {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    Screen::Resize(dw, dh);
  }
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()), headless_(options.headless) {
  // SDL picks its video driver when the subsystem starts, so this has to come before
  // SDL_InitSubSystem.
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touches stay touches and the mouse stays the mouse; the game maps the mouse to a finger itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Touches synthesised from the mouse would make one click two fingers, kMouseFinger from the
  // button and another from the touch.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    native_.reset();
    throw WindowError(std::string("cannot start the video system: ") + SDL_GetError());
  }
  // Without a display SDL falls back to a driver that shows nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!options.headless && (driver == "offscreen" || driver == "dummy")) {
    native_.reset();
    throw WindowError("no display to open the window on");
  }
  // A controller on the desk must not change a headless run, which repeats frame for frame.
  if (!options.headless) {
    // A failure here only costs the controllers; pads stays false, so the destructor does not shut
    // down a subsystem that never started.
    native_->pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!native_->pads) Log::Warning(std::string("no game controllers: ") + SDL_GetError());
  }
  // These attributes shape the pixel format and context, so they are set before the window is
  // created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  // native_ is already a complete member, so a throw from here on still runs its destructor and
  // frees the window and subsystems.
  if (!native_->window) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
  native_->context = SDL_GL_CreateContext(native_->window);
  if (!native_->context) throw WindowError(std::string("cannot make an OpenGL ES 3.0 context: ") + SDL_GetError());
  // The interval is set in every case, to 0 when headless or without vsync; only a refused request
  // for vsync is worth a warning.
  if (SDL_GL_SetSwapInterval(options.vsync && !options.headless ? 1 : 0) != 0 && options.vsync && !options.headless)
    Log::Warning(std::string("no vsync: ") + SDL_GetError());
  // Gives Screen its real size before the first poll, for code that lays out during start-up.
  native_->UpdateScreen();
}

// Defined here because unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

void Window::Post(AppEvent appEvent) {
  SDL_Event event{};
  event.type = AppEventType();
  event.user.code = static_cast<Sint32>(appEvent);
  if (SDL_PushEvent(&event) < 0) Log::Warning(std::string("app event lost: ") + SDL_GetError());
}

std::vector<AppEvent> Window::PollEvents() {
  std::vector<AppEvent> appEvents;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The type is a number handed out at run time, so it cannot be a case label in the switch
    // below.
    if (event.type == AppEventType()) {
      appEvents.push_back(static_cast<AppEvent>(event.user.code));
      continue;
    }
    switch (event.type) {
      case SDL_QUIT: appEvents.push_back(AppEvent::Quit); break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          // A browser tab that is hidden or shown again says only this.
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST: appEvents.push_back(AppEvent::Pause); break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED: appEvents.push_back(AppEvent::Resume); break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
        // Key repeats from the system are dropped, so a held key goes down once.
        if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) Input::KeyDown(*key);
        break;
      case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym)) Input::KeyUp(*key);
        break;
      case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const Vec2 at = native_->FromWindow(event.motion.x, event.motion.y);
        Input::MouseMove(at);
        // Hovering moves only the mouse position; the mouse counts as a finger just while the left
        // button is held.
        if (event.motion.state & SDL_BUTTON_LMASK) Input::FingerMove(Input::kMouseFinger, at);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        const Vec2 at = native_->FromWindow(event.button.x, event.button.y);
        Input::MouseMove(at);
        if (event.type == SDL_MOUSEBUTTONDOWN)
          Input::FingerDown(Input::kMouseFinger, at);
        else
          Input::FingerUp(Input::kMouseFinger, at);
        break;
      }
      // The event's device index is not needed, as OpenPad scans for itself. SDL also sends this
      // for controllers present at start-up, which is how the first one gets opened.
      case SDL_CONTROLLERDEVICEADDED: native_->OpenPad(); break;
      case SDL_CONTROLLERDEVICEREMOVED: native_->ClosePad(event.cdevice.which); break;
      case SDL_CONTROLLERAXISMOTION: {
        const auto axis = AxisOf(event.caxis.axis);
        if (!axis || !native_->IsPad(event.caxis.which)) break;
        // SDL's sticks grow downward; ours grow upward, as screen positions do.
        const float value = static_cast<float>(event.caxis.value) / 32767.0f;
        const bool vertical = *axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY;
        // A raw vertical value of -16384, half way up, becomes about -0.5 and is negated to 0.5.
        Input::GamepadAxisMove(*axis, vertical ? -value : value);
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const auto button = ButtonOf(event.cbutton.button);
        if (!button || !native_->IsPad(event.cbutton.which)) break;
        if (event.type == SDL_CONTROLLERBUTTONDOWN)
          Input::GamepadButtonDown(*button);
        else
          Input::GamepadButtonUp(*button);
        break;
      }
      case SDL_FINGERDOWN:
        Input::FingerDown(native_->FingerId(event.tfinger.fingerId),
                          native_->FromNormalised(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        Input::FingerMove(native_->FingerId(event.tfinger.fingerId),
                          native_->FromNormalised(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERUP:
        Input::FingerUp(native_->FingerId(event.tfinger.fingerId),
                        native_->FromNormalised(event.tfinger.x, event.tfinger.y));
        // Erased only after the release is sent: FingerId would otherwise find no entry and hand
        // out a new number for the lifted finger.
        native_->fingers.erase(event.tfinger.fingerId);
        break;
      default: break;
    }
  }
  // After the drain, so a resize handled in this poll already shows to servers that read Screen
  // later in the frame.
  native_->UpdateScreen();
  return appEvents;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(native_->window); }

}  // namespace engine
