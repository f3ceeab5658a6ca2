#pragma once
// The game's window and its OpenGL ES 3.0 context. Headless, it is made on SDL's offscreen video
// driver: the same real GLES context (Mesa's llvmpipe), with nothing on screen and no X needed.

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct WindowOptions {
  std::string title = "Dark Sums";
  int width = 1280;
  int height = 720;
  bool headless = false;
  bool vsync = true;  // ignored headless, where nothing waits for a display
};

// What the window's own events asked for in one poll.
struct WindowRequests {
  bool quit = false;
  bool pause = false;   // minimised or lost the focus
  bool resume = false;  // back again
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

  // Feeds pending touch, mouse and key events to engine::Input and keeps engine::Screen sized.
  WindowRequests PollEvents();
  void SwapBuffers();
  bool headless() const { return headless_; }

 private:
  struct Native;
  std::unique_ptr<Native> native_;
  bool headless_ = false;
};

}  // namespace engine
