#include "engine/render/Vignette.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/VertexArray.h"

namespace engine {
namespace {

// The darkening is worked out at the points of a grid over the screen and blended between them:
// its fall is smooth enough that a grid this fine is within a level of 8-bit colour of it.
constexpr int kColumns = 48, kRows = 27;

const char* kVertex = R"(#version 300 es
uniform vec3 uVignette;  // strength, the screen's width over its height
in vec2 aPosition;       // -1..1 across the screen
out float vKeep;
void main() {
  vec2 p = aPosition * 0.5;
  p.x *= uVignette.y;
  vKeep = 1.0 - uVignette.x * smoothstep(0.35, 1.0, length(p) * 1.25);
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in float vKeep;
out vec4 fragColor;
void main() { fragColor = vec4(vKeep); }
)";

}  // namespace

Vignette::Vignette()
    : shader_(std::make_unique<Shader>(kVertex, kFragment)),
      grid_(std::make_unique<VertexArray>(sizeof(Vec2), std::initializer_list<VertexAttribute>{{0, 2, 0}})) {
  std::vector<Vec2> points;
  for (int row = 0; row <= kRows; ++row)
    for (int column = 0; column <= kColumns; ++column)
      points.emplace_back(-1.0f + 2.0f * static_cast<float>(column) / kColumns,
                          -1.0f + 2.0f * static_cast<float>(row) / kRows);
  std::vector<std::uint32_t> indices;
  for (std::uint32_t row = 0; row < kRows; ++row)
    for (std::uint32_t column = 0; column < kColumns; ++column) {
      const std::uint32_t corner = row * (kColumns + 1) + column, above = corner + kColumns + 1;
      for (const std::uint32_t index : {corner, corner + 1, above + 1, corner, above + 1, above}) indices.push_back(index);
    }
  indexCount_ = static_cast<int>(indices.size());
  grid_->Upload(points.data(), points.size() * sizeof(Vec2), indices.data(), indices.size() * sizeof(std::uint32_t),
                false);
}

Vignette::~Vignette() = default;

void Vignette::Draw(float strength, int width, int height) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The view's colour times the grid's, its alpha kept.
  glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
  shader_->Use();
  shader_->Set("uVignette", Vec3(strength, static_cast<float>(width) / static_cast<float>(height), 0.0f));
  grid_->Bind();
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
