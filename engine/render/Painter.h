#pragma once
// Draws flat, textured, tinted quads over the 3D scene in screen pixels (origin bottom left):
// how the UI reaches the screen. Quads are batched while they share a texture.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexArray.h"

namespace engine {

class Shader;

class Painter {
 public:
  Painter();
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Corners bottom left, bottom right, top right, top left; `uv` is min u, min v (top), max u,
  // max v (bottom) as a sprite holds it. A null texture paints plain colour.
  void Quad(Texture* texture, const std::array<Vec2, 4>& corners, Vec4 uv, Vec4 color);
  void Begin(int width, int height);
  void Flush();

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  std::unique_ptr<Shader> rgbaShader_;
  std::unique_ptr<Shader> coverageShader_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  Texture* texture_ = nullptr;
  std::unique_ptr<VertexArray> vertexArray_;
};

// Something drawn over the scene each frame (the UI).
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Paint(Painter& painter) = 0;
};

}  // namespace engine
