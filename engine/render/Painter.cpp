/*
 * Gathers tinted quads on the CPU and draws them together. Begin empties the lists and sets a
 * projection in pixels; Quad adds four vertices and extends the last run or starts a new one;
 * Flush uploads everything, makes one draw call per run in painting order and empties the lists.
 * ShaderFor picks one of three shaders, built from the same source, by the run's texture.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
// FLAT: the quad is its colour alone (panels, veils, bars): a software GL pays dearly for every
// texel fetched, and the white texture would give the colour unchanged.
const char* kFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
#if FLAT
  fragColor = vColor;
#else
  vec4 texel = texture(uTexture, vUv);
#if COVERAGE
  texel = vec4(1.0, 1.0, 1.0, texel.r);
#endif
  fragColor = texel * vColor;
#endif
}
)";

enum class Fill { Texture, Coverage, Flat };

std::unique_ptr<Shader> MakeShader(Fill fill) {
  // GLSL ES wants the version on the first line, so the defines follow it. The line break that
  // opens kFragment ends the last define.
  const std::string fragment = std::string("#version 300 es\n#define COVERAGE ") + (fill == Fill::Coverage ? "1" : "0") +
                               "\n#define FLAT " + (fill == Fill::Flat ? "1" : "0") + kFragment;
  return std::make_unique<Shader>(kVertex, fragment.c_str());
}

}  // namespace

Painter::Painter()
    : rgbaShader_(MakeShader(Fill::Texture)),
      coverageShader_(MakeShader(Fill::Coverage)),
      flatShader_(MakeShader(Fill::Flat)) {
  // Attribute slots agree with those of Mesh: 0 position, 2 uv, 3 colour. Slot 1, the normal
  // there, is left out.
  for (auto& buffers : buffers_)
    buffers = std::make_unique<VertexArray>(sizeof(Vertex), std::initializer_list<VertexAttribute>{
                                                                {0, 2, offsetof(Vertex, position)},
                                                                {2, 2, offsetof(Vertex, uv)},
                                                                {3, 4, offsetof(Vertex, color)},
                                                            });
}

Painter::~Painter() = default;

void Painter::Begin(int width, int height) {
  vertices_.clear();
  runs_.clear();
  projection_ = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
}

void Painter::Quad(Texture* texture, const std::array<Vec2, 4>& corners, Vec4 uv, Vec4 color) {
  // Plain quads all share the white texture, so neighbours join one run and ShaderFor can tell
  // them by its address.
  if (!texture) texture = Texture::White().get();
  const auto quad = static_cast<std::uint32_t>(vertices_.size() / 4);
  // Only neighbouring quads merge, since later ones must cover earlier ones: textures A, A, B, A
  // make three runs. The run keeps a bare pointer, so the texture must live until Flush.
  if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, quad, 0});
  ++runs_.back().quads;
  vertices_.push_back({corners[0], {uv.x, uv.w}, color});
  vertices_.push_back({corners[1], {uv.z, uv.w}, color});
  vertices_.push_back({corners[2], {uv.z, uv.y}, color});
  vertices_.push_back({corners[3], {uv.x, uv.y}, color});
}

const Shader* Painter::ShaderFor(const Texture& texture) const {
  if (&texture == Texture::White().get()) return flatShader_.get();
  return texture.format() == PixelFormat::Coverage ? coverageShader_.get() : rgbaShader_.get();
}

// Every quad is two triangles of its four corners, so one index buffer serves every frame.
void Painter::EnsureQuadIndices(VertexArray& buffers, std::size_t quads) {
  // Counted per buffer set, as each has an index buffer of its own.
  std::size_t& covered = indexedQuads_[turn_];
  if (quads <= covered) return;
  // Growing to twice the need keeps refills rare: 10 quads make room for 512, and 300 make room
  // for 600.
  covered = std::max<std::size_t>(quads, 256) * 2;
  indices_.clear();
  for (std::uint32_t q = 0; q < covered; ++q)
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(q * 4 + corner);
  buffers.StreamIndices(indices_.data(), indices_.size() * sizeof(std::uint32_t));
}

void Painter::Flush() {
  if (runs_.empty()) return;
  VertexArray& buffers = *buffers_[turn_];
  buffers.StreamVertices(vertices_.data(), vertices_.size() * sizeof(Vertex));
  EnsureQuadIndices(buffers, vertices_.size() / 4);
  // These settings are not put back afterwards: depth testing, depth writes and culling stay off
  // and blending stays on, so whatever draws next must set its own. With depth writes off, even a
  // depth clear does nothing.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: half alpha over 1 gives 0.5 +
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  for (Shader* shader : {rgbaShader_.get(), coverageShader_.get(), flatShader_.get()}) {
    shader->Use();
    shader->Set("uProjection", projection_);
    shader->Set("uTexture", 0);
  }
  buffers.Bind();
  const Shader* inUse = nullptr;
  for (const Run& run : runs_) {
    const Shader* shader = ShaderFor(*run.texture);
    if (shader != inUse) shader->Use();
    inUse = shader;
    // The flat shader samples nothing, so its runs skip the bind.
    if (shader != flatShader_.get()) run.texture->Bind();
    // Each quad takes six 4-byte indices, so a run whose first quad is 10 starts at byte 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.firstQuad) * 6 * sizeof(std::uint32_t)));
  }
  // The index buffer binding belongs to the vertex array; left bound, it could be changed by later
  // code that binds another.
  glBindVertexArray(0);
  vertices_.clear();
  runs_.clear();
  turn_ = (turn_ + 1) % buffers_.size();
}

}  // namespace engine
