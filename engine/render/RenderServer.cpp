#include "engine/render/RenderServer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// SKINNED is set per variant like the fragment's switches below: a skinned vertex moves with up
// to four bones, each by its matrix from model space as modelled to model space as posed. The
// bones are taken in a loop as long as the mesh's vertices need: a software renderer compiles
// one copy of a matrix fetch far faster than four unrolled ones.
const char* kLitVertex = R"(
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
#if SKINNED
uniform mat4 uBones[MAX_BONES];
uniform int uBonesPerVertex;
in vec4 aBones;
in vec4 aWeights;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 local = vec4(aPosition, 1.0);
  vec3 normal = aNormal;
#if SKINNED
  mat4 skin = mat4(0.0);
  for (int k = 0; k < uBonesPerVertex; ++k) skin += aWeights[k] * uBones[int(aBones[k])];
  local = skin * local;
  normal = mat3(skin) * normal;
#endif
  vec4 world = uModel * local;
  vWorld = world.xyz;
  vNormal = uNormalMatrix * normal;
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Colours are squared on the way in and rooted on the way out: a cheap stand-in for sRGB, so
// light falls off the way the eye expects. COVERAGE (a one-channel texture: white, its red as
// alpha), LIT, LIGHTS, FOG and VIGNETTE are set per variant:
// a software renderer runs every branch, so what a draw does not need is left out when compiling.
// LIGHTS is how many lights a draw takes, rounded up to 1, 2, 4 or 8 with lights that shine on
// nothing: unrolled loops run fastest there, and each variant costs a stall to compile the first
// time a draw needs it, so a few counts serve every draw.
const char* kLitFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform vec3 uAmbient;
uniform vec3 uEye;
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];   // xyz, range
uniform vec4 uLightColor[LIGHTS];      // rgb times intensity, cosine of the inner cone
uniform vec4 uLightDirection[LIGHTS];  // xyz, cosine of the outer cone (-2 for a point light)
#endif
uniform vec3 uFog;                     // start, end
uniform vec3 uFogColor;
uniform vec3 uVignette;                // strength, screen width, screen height
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
#if COVERAGE
  texel = vec4(1.0, 1.0, 1.0, texel.r);
#endif
  vec4 base = texel * uColor * vColor;
  vec3 color = base.rgb * base.rgb;
#if LIT
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 light = uAmbient * uAmbient;
#if LIGHTS > 0
  vec3 v = normalize(uEye - vWorld);
  float shininess = mix(4.0, 96.0, uSmoothness);
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLight = uLightPosition[i].xyz - vWorld;
    float d2 = dot(toLight, toLight);
    vec3 l = toLight * inversesqrt(max(d2, 1e-8));
    float window = clamp(1.0 - d2 / (uLightPosition[i].w * uLightPosition[i].w), 0.0, 1.0);
    float cone = uLightDirection[i].w < -1.5 ? 1.0
        : smoothstep(uLightDirection[i].w, uLightColor[i].w, dot(-l, uLightDirection[i].xyz));
    float diffuse = max(dot(n, l), 0.0);
    float highlight = max(dot(n, normalize(l + v)), 0.0);
    float specular = diffuse > 0.0 ? uSmoothness * exp2(shininess * (highlight - 1.0)) : 0.0;
    light += uLightColor[i].rgb * (window * window * cone * (diffuse + specular));
  }
#endif
  color *= light;
#endif
  color += uEmission * uEmission;
#if FOG
  float f = clamp((uFog.y - length(uEye - vWorld)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
  color = mix(uFogColor * uFogColor, color, f);
#endif
  color = sqrt(color);
#if VIGNETTE
  vec2 p = gl_FragCoord.xy / uVignette.yz - 0.5;
  p.x *= uVignette.y / uVignette.z;
  color *= 1.0 - uVignette.x * smoothstep(0.35, 1.0, length(p) * 1.25);
#endif
  fragColor = vec4(color, base.a);
}
)";

constexpr GLuint64 kFenceWaitNanoseconds = 100'000'000;

// The light slots of the variant that draws a thing `count` lights reach.
int LightSlots(int count) {
  int slots = 0;
  while (slots < count) slots = slots == 0 ? 1 : slots * 2;
  return slots;
}

}  // namespace

RenderServer::RenderServer(Window& window, RenderOptions options) : window_(window), options_(std::move(options)) {
  GpuContext::Begin();
  painter_ = std::make_unique<Painter>();
  if (!options_.screenshot.empty()) options_.keepFrames = true;
}

RenderServer::~RenderServer() {
  if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
  variants_.clear();
  painter_.reset();
  GpuContext::End();
}

void RenderServer::Present() {
  drawCalls_ = 0;
  glViewport(0, 0, Screen::width(), Screen::height());
  std::vector<Camera*> cameras = Camera::all();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (cameras.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  lights_.Gather();
  for (std::size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], i == 0);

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
  if (auto* previous = static_cast<GLsync>(frameFence_)) {
    // A GL that will not block (a browser's) fails the wait at once and paces frames itself.
    while (glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNanoseconds) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(previous);
  }
  frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void RenderServer::ResetSceneSettings() { RenderSettings::Reset(); }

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
  frame_.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
  const Frustum frustum(frame_.viewProjection);
  if (visibility_) visibility_->BeginCamera(camera);
  items_.clear();
  const DrawContext context{&camera, frame_.eye, &items_, &frustum, visibility_, &lights_};
  for (Renderer* renderer : std::vector<Renderer*>(Renderer::all())) renderer->Draw(context);
  DrawItems(items_);
}

Shader& RenderServer::Variant(const DrawItem& item) {
  const bool lit = item.material->lit, skinned = !item.bones.empty();
  const int lights = lit ? LightSlots(item.lights.count) : 0;
  const bool fog = RenderSettings::fog, vignette = RenderSettings::vignette > 0.0f;
  const bool coverage = item.texture && item.texture->format() == PixelFormat::Coverage;
  const int key = (lit ? 1 : 0) | lights << 1 | (fog ? 1 : 0) << 5 | (vignette ? 1 : 0) << 6 | (skinned ? 1 : 0) << 7 |
                  (coverage ? 1 : 0) << 8;
  auto& slot = variants_[key];
  if (!slot.shader) {
    const auto define = [](const char* name, int value) {
      return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
    };
    const std::string defines = "#version 300 es\n" + define("LIT", lit) + define("LIGHTS", lights) +
                                define("FOG", fog) + define("VIGNETTE", vignette) + define("SKINNED", skinned) +
                                define("COVERAGE", coverage) + define("MAX_BONES", static_cast<int>(Mesh::kMaxBones));
    slot.shader = std::make_unique<Shader>((defines + kLitVertex).c_str(), (defines + kLitFragment).c_str());
  }
  Shader& shader = *slot.shader;
  shader.Use();
  if (slot.stamp != frame_.stamp) {
    slot.stamp = frame_.stamp;
    slot.lights.reset();
    shader.Set("uViewProjection", frame_.viewProjection);
    shader.Set("uEye", frame_.eye);
    shader.Set("uAmbient", RenderSettings::ambientLight);
    shader.Set("uFog", Vec3(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, 0.0f));
    shader.Set("uFogColor", RenderSettings::fogColor);
    shader.Set("uVignette", Vec3(RenderSettings::vignette, static_cast<float>(Screen::width()),
                                 static_cast<float>(Screen::height())));
    shader.Set("uTexture", 0);
  }
  // Neighbours in the draw order mostly share their lights: send them only when they change.
  if (lights > 0 && slot.lights != item.lights) {
    slot.lights = item.lights;
    Vec4 positions[SceneLights::kMaxLights], colors[SceneLights::kMaxLights], directions[SceneLights::kMaxLights];
    lights_.Fill(item.lights, lights, positions, colors, directions);
    shader.Set("uLightPosition[0]", positions, lights);
    shader.Set("uLightColor[0]", colors, lights);
    shader.Set("uLightDirection[0]", directions, lights);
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

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  glActiveTexture(GL_TEXTURE0);
  for (auto it = items.begin(); it != items.end(); ++it) {
    const DrawItem& item = *it;
    const Material& material = *item.material;
    const bool blended = it >= opaqueEnd;
    if (blended) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (material.doubleSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    Shader& shader = Variant(item);
    shader.Set("uModel", item.model);
    shader.Set("uNormalMatrix", glm::transpose(glm::inverse(Mat3(item.model))));
    shader.Set("uColor", item.color);
    shader.Set("uTextureTransform", item.textureTransform);
    shader.Set("uEmission", material.emission);
    shader.Set("uSmoothness", material.smoothness);
    if (!item.bones.empty()) {
      shader.Set("uBones[0]", item.bones.data(), static_cast<int>(item.bones.size()));
      shader.Set("uBonesPerVertex", item.mesh->bonesPerVertex());
    }
    (item.texture ? item.texture : Texture::White().get())->Bind();
    item.mesh->Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.range.firstIndex) * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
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
