#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/Shader.h"
#include "engine/render/VertexArray.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 300 es
uniform mat4 uProjection;
in vec4 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition.xy, 0.0, 1.0);
}
)";

// COVERAGE: the texture has one channel, drawn as white with its red as alpha (a font's glyphs).
const char* kFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
#if COVERAGE
  texel = vec4(1.0, 1.0, 1.0, texel.r);
#endif
  fragColor = texel * vColor;
}
)";

std::unique_ptr<Shader> MakeShader(bool coverage) {
  const std::string fragment = std::string("#version 300 es\n#define COVERAGE ") + (coverage ? "1" : "0") + kFragment;
  return std::make_unique<Shader>(kVertex, fragment.c_str());
}

}  // namespace

Painter::Painter()
    : rgbaShader_(MakeShader(false)),
      coverageShader_(MakeShader(true)),
      vertexArray_(std::make_unique<VertexArray>(sizeof(Vertex), std::initializer_list<VertexAttribute>{
                                                                     {0, 2, offsetof(Vertex, position)},
                                                                     {2, 2, offsetof(Vertex, uv)},
                                                                     {3, 4, offsetof(Vertex, color)},
                                                                 })) {}

Painter::~Painter() = default;

void Painter::Begin(int width, int height) {
  vertices_.clear();
  indices_.clear();
  texture_ = nullptr;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (Shader* shader : {rgbaShader_.get(), coverageShader_.get()}) {
    shader->Use();
    shader->Set("uProjection", glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
    shader->Set("uTexture", 0);
  }
}

void Painter::Quad(Texture* texture, const std::array<Vec2, 4>& corners, Vec4 uv, Vec4 color) {
  if (!texture) texture = Texture::White().get();
  if (texture != texture_ || vertices_.size() + 4 > 65535) {
    Flush();
    texture_ = texture;
  }
  const auto base = static_cast<std::uint16_t>(vertices_.size());
  vertices_.push_back({corners[0], {uv.x, uv.w}, color});
  vertices_.push_back({corners[1], {uv.z, uv.w}, color});
  vertices_.push_back({corners[2], {uv.z, uv.y}, color});
  vertices_.push_back({corners[3], {uv.x, uv.y}, color});
  for (std::uint16_t i : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(base + i));
}

void Painter::Flush() {
  if (indices_.empty() || !texture_) return;
  (texture_->format() == PixelFormat::Coverage ? coverageShader_ : rgbaShader_)->Use();
  glActiveTexture(GL_TEXTURE0);
  texture_->Bind();
  vertexArray_->Upload(vertices_.data(), vertices_.size() * sizeof(Vertex), indices_.data(),
                       indices_.size() * sizeof(std::uint16_t), true);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
