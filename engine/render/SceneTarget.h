#pragma once
// Where the 3D view is drawn: straight into the window at full scale, or, at a render scale below
// 1, into a picture of that fraction of the window's size that is then stretched over the window,
// before the UI is painted at full size on top. Fewer pixels shaded is the cheapest frame on a
// slow phone; the text and buttons stay sharp.

#include <cstdint>

namespace engine {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds what the view of a window this size is drawn into at `scale` (clamped to 0.25..1), with
  // its viewport; width() and height() then give its size.
  void Begin(int windowWidth, int windowHeight, float scale);
  // Stretches a scaled view over the window and leaves the window bound for the UI.
  void End();

  int width() const { return width_; }
  int height() const { return height_; }
  // Frees the picture while its GL context is current (the render server does before it ends it).
  void Release();

 private:
  std::uint32_t framebuffer_ = 0, color_ = 0, depth_ = 0;
  std::uint32_t context_ = 0;  // the GL context they belong to
  int width_ = 0, height_ = 0;
  int windowWidth_ = 0, windowHeight_ = 0;
  bool scaled_ = false;
};

}  // namespace engine
