#pragma once
// Draws flat, textured, tinted quads over the 3D scene in screen pixels (origin bottom left):
// how the UI reaches the screen. A frame's quads go to the GL in one upload into buffers kept from
// frame to frame, then are drawn in runs that share a texture.

#include <array>
#include <cstdint>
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
  // Draws the quads painted since Begin.
  void Flush();

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  // Quads in a row that share a texture.
  struct Run {
    Texture* texture = nullptr;
    std::uint32_t firstQuad = 0;
    std::uint32_t quads = 0;
  };
  void EnsureQuadIndices(VertexArray& buffers, std::size_t quads);
  const Shader* ShaderFor(const Texture& texture) const;

  std::unique_ptr<Shader> rgbaShader_;
  std::unique_ptr<Shader> coverageShader_;
  std::unique_ptr<Shader> flatShader_;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  // Frames take turns, so a frame never writes over buffers the GL may still draw the last from.
  std::array<std::unique_ptr<VertexArray>, 2> buffers_;
  std::array<std::size_t, 2> indexedQuads_{};  // quads each one's index buffer covers
  std::size_t turn_ = 0;
  std::vector<std::uint32_t> indices_;
  Mat4 projection_{1.0f};
};

// Something drawn over the scene each frame (the UI).
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Paint(Painter& painter) = 0;
};

}  // namespace engine
