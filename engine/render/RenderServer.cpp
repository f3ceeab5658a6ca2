#include "engine/render/RenderServer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuContext.h"
#include "engine/render/PortalCulling.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneShader.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

constexpr GLuint64 kFenceWaitNanoseconds = 100'000'000;
#if DARKSUMS_WEB
constexpr bool kPaceWithFences = false;
#else
constexpr bool kPaceWithFences = true;
#endif

// Highlights of a smoothness below this are too faint to be worth their cost.
constexpr float kMatte = 0.1f;

// A software rasterizer's threads start on what has been binned only at a flush: handed this many
// triangles at a time, they shade the near rooms while the far ones are still being binned.
constexpr std::int64_t kSoftwareFlushTriangles = 3000;

}  // namespace

RenderServer::RenderServer(Window& window, RenderOptions options)
    : window_(window), options_(std::move(options)), renderScale_(options_.renderScale) {
  GpuContext::Begin();
  // Mesa's software renderer works mediump through half floats it converts to and fro: twice the
  // cost of full floats there, where a phone's GPU runs it faster.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
  mediumPrecision_ = !software;
  // A tiled GPU would end its pass at every flush and load the frame back: only there.
  flushTriangles_ = software ? kSoftwareFlushTriangles : 0;
  // There, too, every texel fetched costs: what the scene's mipmapped textures shrink is read from
  // the nearest texel of their nearest level (what they enlarge stays smooth); a GPU keeps the blend.
  if (software) {
    for (std::size_t wrap = 0; wrap < cheapSamplers_.size(); ++wrap) {
      glGenSamplers(1, &cheapSamplers_[wrap]);
      const GLuint sampler = cheapSamplers_[wrap];
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      const GLint wrapping = static_cast<WrapMode>(wrap) == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapping);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapping);
    }
  }
  painter_ = std::make_unique<Painter>();
  if (!options_.screenshot.empty()) options_.keepFrames = true;
}

void RenderServer::renderScale(float scale) { renderScale_ = std::clamp(scale, 0.5f, 1.0f); }

RenderServer::~RenderServer() {
  if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
  variants_.clear();
  for (const std::uint32_t sampler : cheapSamplers_)
    if (sampler) glDeleteSamplers(1, &sampler);
  painter_.reset();
  target_.Release();
  GpuContext::End();
}

void RenderServer::Present() {
  drawCalls_ = 0;
  std::vector<Camera*> cameras = Camera::all();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  target_.Begin(Screen::width(), Screen::height(), cameras.empty() ? 1.0f : renderScale_);
  if (cameras.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  lights_.Gather();
  for (std::size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], i == 0);
  target_.End();

  painter_->Begin(Screen::width(), Screen::height());
  for (Overlay* overlay : std::vector<Overlay*>(overlays_)) overlay->Paint(*painter_);
  painter_->Flush();

  if (options_.keepFrames) ReadFrame();
  window_.SwapBuffers();
  PaceFrames();
  if (!firstFrameDrawn_) {
    Finish();
    firstFrameDrawn_ = true;
    Log::Info("first frame drawn");
  }
}

void RenderServer::Finish() { glFinish(); }

// A GL without a display to wait for lets the CPU run ahead, and each frame it has not drawn yet
// holds its binned scene: Mesa's software renderer queued some sixty of them, gigabytes, while a
// texture upload behind them waited seconds. One frame may be drawn while the next is made.
void RenderServer::PaceFrames() {
  // A browser paces the page's frames itself, and refuses a wait that blocks.
  if (!kPaceWithFences) return;
  if (auto* previous = static_cast<GLsync>(frameFence_)) {
    while (glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNanoseconds) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(previous);
  }
  frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void RenderServer::ResetSceneSettings() { RenderSettings::current = {}; }

void RenderServer::Shutdown() {
  if (!options_.screenshot.empty()) screenshotWritten_ = lastFrame_.SavePng(options_.screenshot);
}

void RenderServer::DrawCamera(const Camera& camera, bool first) {
  const Vec4 background = camera.backgroundColor;
  glClearColor(background.r, background.g, background.b, background.a);
  glDepthMask(GL_TRUE);
  glClear((camera.clearColor || first ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);

  ++frame_.stamp;
  frame_.eye = camera.transform().position();
  frame_.width = target_.width();
  frame_.height = target_.height();
  frame_.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
  const Frustum frustum(frame_.viewProjection);
  VisibilityFilter* visibility = visibility_ ? visibility_ : PortalCulling::active();
  if (visibility) visibility->BeginCamera(camera);
  items_.clear();
  const DrawContext context{&camera, frame_.eye, &items_, &frustum, visibility, &lights_};
  for (Renderer* renderer : std::vector<Renderer*>(Renderer::all())) renderer->Draw(context);
  DrawItems(items_);
}

ShaderNeeds RenderServer::NeedsOf(const DrawItem& item) const {
  ShaderNeeds needs;
  needs.lit = item.material->lit;
  needs.baked = needs.lit && item.mesh->bakedLight;
  needs.lights = needs.lit && !needs.baked ? ShaderNeeds::LightSlots(item.lights.count) : 0;
  needs.specular = item.material->smoothness >= kMatte;
  needs.fog = RenderSettings::current.fog;
  needs.vignette = RenderSettings::current.vignette > 0.0f;
  needs.skinned = !item.bones.empty();
  needs.coverage = item.texture && item.texture->format() == PixelFormat::Coverage;
  needs.twoSided = item.material->doubleSided;
  return needs;
}

Shader& RenderServer::Variant(ShaderNeeds needs, const SceneLights::Pick& lights) {
  needs.specular = needs.specular && needs.lights > 0;
  needs.twoSided = needs.twoSided && needs.lights > 0;
  auto& slot = variants_[needs.key()];
  if (!slot.shader) {
    slot.shader = SceneShader::Make(needs, mediumPrecision_);
    ++RenderStats::totals.programs;
  }
  Shader& shader = *slot.shader;
  shader.Use();
  if (slot.stamp != frame_.stamp) {
    slot.stamp = frame_.stamp;
    slot.lights.reset();
    const Vec3 ambient = RenderSettings::current.ambientLight, fogColor = RenderSettings::current.fogColor;
    shader.Set("uViewProjection", frame_.viewProjection);
    shader.Set("uEye", frame_.eye);
    shader.Set("uAmbient", ambient * ambient);
    shader.Set("uFog", Vec3(RenderSettings::current.fogStartDistance, RenderSettings::current.fogEndDistance, 0.0f));
    shader.Set("uFogColor", fogColor * fogColor);
    shader.Set("uTexture", 0);
    const float width = static_cast<float>(frame_.width), height = static_cast<float>(frame_.height);
    shader.Set("uVignette", Vec3(RenderSettings::current.vignette, 1.0f / height, 0.5f * width / height));
  }
  // Neighbours in the draw order mostly share their lights: send them only when they change.
  if (needs.lights > 0 && slot.lights != lights) {
    slot.lights = lights;
    Vec4 positions[SceneLights::kMaxLights], colors[SceneLights::kMaxLights], directions[SceneLights::kMaxLights];
    lights_.Fill(lights, needs.lights, positions, colors, directions);
    shader.Set("uLightPosition[0]", positions, needs.lights);
    shader.Set("uLightColor[0]", colors, needs.lights);
    shader.Set("uLightDirection[0]", directions, needs.lights);
  }
  return shader;
}

void RenderServer::DrawItems(std::vector<DrawItem>& items) {
  const Vec3 eye = frame_.eye;
  const auto opaqueEnd = std::stable_partition(items.begin(), items.end(),
                                               [](const DrawItem& item) { return !item.material->transparent; });
  // Near opaque things first, so the depth test spares the software rasterizer what they hide.
  std::stable_sort(items.begin(), opaqueEnd, [&](const DrawItem& a, const DrawItem& b) {
    return glm::distance(Vec3(a.model[3]), eye) < glm::distance(Vec3(b.model[3]), eye);
  });
  std::stable_sort(opaqueEnd, items.end(), [&](const DrawItem& a, const DrawItem& b) {
    return glm::distance(Vec3(a.model[3]), eye) > glm::distance(Vec3(b.model[3]), eye);
  });
  BeginDraws();
  std::int64_t unflushed = 0;
  for (auto it = items.begin(); it != items.end(); ++it) {
    Draw(*it, Variant(NeedsOf(*it), it->lights), it >= opaqueEnd);
    unflushed += it->range.indexCount / 3;
    if (flushTriangles_ > 0 && unflushed >= flushTriangles_) {
      glFlush();
      unflushed = 0;
    }
  }
  EndDraws();
}

void RenderServer::BeginDraws() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  glActiveTexture(GL_TEXTURE0);
}

void RenderServer::Draw(const DrawItem& item, Shader& shader, bool blended) {
  const Material& material = *item.material;
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDepthMask(blended ? GL_FALSE : GL_TRUE);
  Scissor(item.seen);
  if (material.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  shader.Set("uModel", item.model);
  if (material.lit && !item.mesh->bakedLight)
    shader.Set("uNormalMatrix", glm::transpose(glm::inverse(Mat3(item.model))));
  shader.Set("uColor", item.color);
  shader.Set("uTextureTransform", item.textureTransform);
  shader.Set("uEmission", material.emission * material.emission);
  shader.Set("uSmoothness", material.smoothness);
  shader.Set("uBakedTint", item.bakedTint);
  if (!item.bones.empty()) {
    shader.Set("uBones[0]", item.bones.data(), static_cast<int>(item.bones.size()));
    shader.Set("uBonesPerVertex", item.mesh->bonesPerVertex());
  }
  Texture& texture = item.texture ? *item.texture : *Texture::White();
  texture.Bind();
  const std::uint32_t cheap = cheapSamplers_[static_cast<std::size_t>(texture.wrap)];
  glBindSampler(0, texture.filter == FilterMode::Mipmapped ? cheap : 0);
  item.mesh->Bind();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.range.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.range.firstIndex) * sizeof(std::uint32_t)));
  ++drawCalls_;
  ++RenderStats::totals.draws;
}

// What is seen only through a doorway is cut to it: the rasterizer then bins no part of it outside.
void RenderServer::Scissor(const ScreenRect& seen) {
  if (seen.whole()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const auto pixel = [](float ndc, int size, bool up) {
    const float at = (std::clamp(ndc, -1.0f, 1.0f) * 0.5f + 0.5f) * static_cast<float>(size);
    return static_cast<int>(up ? std::ceil(at) : std::floor(at));
  };
  const int x = pixel(seen.min.x, frame_.width, false), y = pixel(seen.min.y, frame_.height, false);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, std::max(0, pixel(seen.max.x, frame_.width, true) - x),
            std::max(0, pixel(seen.max.y, frame_.height, true) - y));
}

void RenderServer::EndDraws() {
  glBindSampler(0, 0);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Whatever the new scene may draw is drawn once where it shows nothing (a one-pixel scissor): its
// textures and meshes go up, and the GL compiles each variant it needs, and a software renderer
// each state it is drawn in, while the loader is still on screen rather than in the first frames
// that show them. What moves is drawn in every count of lights it may take, matte and shiny, for
// what is made later from templates. A reload finds most of it done already.
void RenderServer::SceneBuilt(const std::shared_ptr<const LevelData>&) {
  items_.clear();
  const DrawContext context{nullptr, Vec3(0.0f), &items_, nullptr, nullptr, nullptr};
  for (Renderer* renderer : FindObjectsOfType<Renderer>(true)) renderer->Draw(context);
  target_.Begin(Screen::width(), Screen::height(), renderScale_);
  ++frame_.stamp;
  frame_.width = target_.width();
  frame_.height = target_.height();
  const ScreenRect corner{Vec2(-1.0f), Vec2(-1.0f) + 2.0f / Vec2(frame_.width, frame_.height)};
  BeginDraws();
  for (DrawItem& item : items_) {
    item.seen = corner;
    Texture& texture = item.texture ? *item.texture : *Texture::White();
    const bool uploaded = texture.uploaded() && item.mesh->uploaded();
    ShaderNeeds needs = NeedsOf(item);
    const bool dynamic = needs.lit && !needs.baked;
    for (const bool specular : {needs.specular, !needs.specular}) {
      needs.specular = specular;
      for (const int lights : {0, 1, 2, SceneLights::kMaxLights}) {
        needs.lights = dynamic ? lights : 0;
        const WarmState state{needs.key(),
                              static_cast<int>(texture.format()) | static_cast<int>(texture.filter) << 2 |
                                  static_cast<int>(texture.wrap) << 4,
                              item.material->transparent, item.material->doubleSided};
        if (!uploaded || warmed_.insert(state).second) Draw(item, Variant(needs, {}), item.material->transparent);
        if (!dynamic) break;
      }
      if (!dynamic) break;
    }
  }
  EndDraws();
  target_.End();
  items_.clear();
  drawCalls_ = 0;
}

void RenderServer::ReadFrame() {
  const int w = Screen::width(), h = Screen::height();
  lastFrame_.width = w;
  lastFrame_.height = h;
  lastFrame_.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  std::vector<std::uint8_t> bottomUp(lastFrame_.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                lastFrame_.rgba.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
  // The screenshot shows what the player saw: opaque.
  for (std::size_t i = 3; i < lastFrame_.rgba.size(); i += 4) lastFrame_.rgba[i] = 255;
}

}  // namespace engine
