#pragma once
// The game's window and its OpenGL ES 3.0 context. Headless, it is made on SDL's offscreen video
// driver: the same real GLES context (Mesa's llvmpipe), with nothing on screen and no X needed.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
  std::string title = "Dark Sums";
  int width = 1280;
  int height = 720;
  bool headless = false;
  bool vsync = true;  // ignored headless, where nothing waits for a display
};

// The app's life as the window reports it.
enum class AppEvent : std::uint8_t {
  Pause,   // minimised or lost the focus
  Resume,  // back again
  Quit,    // closed
};

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  // Throws WindowError when no window or context can be made.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds pending touch, mouse and key events to engine::Input, keeps engine::Screen sized, and
  // returns the app events among them in the order they happened.
  std::vector<AppEvent> PollEvents();
  // Queues an app event behind the window's own, for what tells the app's life from outside the
  // window (a phone's activity callbacks, tests); the next poll returns it in its place.
  void Post(AppEvent event);
  // Sets the window's size, as a person dragging its edge does; the screen follows at the next poll.
  void Resize(int width, int height);
  void SwapBuffers();
  bool headless() const { return headless_; }

 private:
  struct Native;
  std::unique_ptr<Native> native_;
  bool headless_ = false;
};

}  // namespace engine
