#pragma once
// The darkening of the screen's edges, laid over the 3D view once it is drawn: each pixel of the
// view pays one blend for it, not each surface drawn there.

#include <memory>

namespace engine {

class Shader;
class VertexArray;

class Vignette {
 public:
  Vignette();
  ~Vignette();
  Vignette(const Vignette&) = delete;
  Vignette& operator=(const Vignette&) = delete;

  // Darkens what is drawn in the current target of `width` by `height` pixels: 0 not at all, 1 to
  // black in the corners. Leaves blending on.
  void Draw(float strength, int width, int height);

 private:
  std::unique_ptr<Shader> shader_;
  std::unique_ptr<VertexArray> grid_;
  int indexCount_ = 0;
};

}  // namespace engine
