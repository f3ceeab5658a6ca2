#pragma once
// The size of the screen (the window's drawable area) in pixels. Without a window it keeps the
// size it was given last, 1280x720 at first, so code that lays out for the screen runs in tests.

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void Resize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
};

}  // namespace engine
