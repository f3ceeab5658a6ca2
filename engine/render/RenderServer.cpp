#include "engine/render/RenderServer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

const char* kLitVertex = R"(#version 300 es
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Colours are squared on the way in and rooted on the way out: a cheap stand-in for sRGB, so
// light falls off the way the eye expects.
const char* kLitFragment = R"(#version 300 es
precision highp float;
#define MAX_LIGHTS 8
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uLit;
uniform float uSmoothness;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];   // xyz, range
uniform vec4 uLightColor[MAX_LIGHTS];      // rgb times intensity, cosine of the inner cone
uniform vec4 uLightDirection[MAX_LIGHTS];  // xyz, cosine of the outer cone (-2 for a point light)
uniform vec4 uFog;                         // on, start, end
uniform vec3 uFogColor;
uniform vec3 uVignette;                    // strength, screen width, screen height
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor * vColor;
  vec3 albedo = base.rgb * base.rgb;
  vec3 light = vec3(1.0);
  if (uLit > 0.5) {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 v = normalize(uEye - vWorld);
    light = uAmbient * uAmbient;
    float shininess = mix(4.0, 96.0, uSmoothness);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
      if (i >= uLightCount) break;
      vec3 toLight = uLightPosition[i].xyz - vWorld;
      float d = length(toLight);
      vec3 l = toLight / max(d, 1e-4);
      float window = clamp(1.0 - d * d / (uLightPosition[i].w * uLightPosition[i].w), 0.0, 1.0);
      float fall = window * window;
      float cone = 1.0;
      if (uLightDirection[i].w > -1.5)
        cone = smoothstep(uLightDirection[i].w, uLightColor[i].w, dot(-l, uLightDirection[i].xyz));
      float diffuse = max(dot(n, l), 0.0);
      float specular = uSmoothness * pow(max(dot(n, normalize(l + v)), 0.0), shininess) * step(0.0, diffuse);
      light += uLightColor[i].rgb * fall * cone * (diffuse + specular);
    }
  }
  vec3 color = albedo * light + uEmission * uEmission;
  if (uFog.x > 0.5) {
    float f = clamp((uFog.z - length(uEye - vWorld)) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
    color = mix(uFogColor * uFogColor, color, f);
  }
  color = sqrt(color);
  if (uVignette.x > 0.0) {
    vec2 p = gl_FragCoord.xy / uVignette.yz - 0.5;
    p.x *= uVignette.y / uVignette.z;
    color *= 1.0 - uVignette.x * smoothstep(0.35, 1.0, length(p) * 1.25);
  }
  fragColor = vec4(color, base.a);
}
)";

}  // namespace

RenderServer::RenderServer(Window& window, RenderOptions options) : window_(window), options_(std::move(options)) {
  GpuContext::Begin();
  lit_ = std::make_unique<Shader>(kLitVertex, kLitFragment);
  painter_ = std::make_unique<Painter>();
  if (!options_.screenshot.empty()) options_.keepFrames = true;
}

RenderServer::~RenderServer() {
  lit_.reset();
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
  for (std::size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], i == 0);

  painter_->Begin(Screen::width(), Screen::height());
  for (Overlay* overlay : std::vector<Overlay*>(overlays_)) overlay->Paint(*painter_);
  painter_->Flush();

  if (options_.keepFrames) ReadFrame();
  window_.SwapBuffers();
}

void RenderServer::Shutdown() {
  if (!options_.screenshot.empty()) lastFrame_.SavePng(options_.screenshot);
}

void RenderServer::DrawCamera(const Camera& camera, bool first) {
  const Vec4 background = camera.backgroundColor;
  glClearColor(background.r, background.g, background.b, background.a);
  glDepthMask(GL_TRUE);
  glClear((camera.clearColor || first ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);

  items_.clear();
  const Vec3 eye = camera.transform().position();
  const DrawContext context{&camera, eye, &items_};
  for (Renderer* renderer : std::vector<Renderer*>(Renderer::all())) renderer->Draw(context);
  DrawItems(camera, items_);
}

void RenderServer::SetLights(Vec3 eye) {
  std::vector<const Light*> lights(Light::all().begin(), Light::all().end());
  std::erase_if(lights, [](const Light* light) { return light->intensity <= 0.0f || light->range <= 0.0f; });
  const auto reach = [&](const Light* light) {
    return glm::distance(light->transform().position(), eye) - light->range;
  };
  std::stable_sort(lights.begin(), lights.end(), [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
  const int count = std::min<int>(static_cast<int>(lights.size()), kMaxLights);
  Vec4 positions[kMaxLights], colors[kMaxLights], directions[kMaxLights];
  for (int i = 0; i < count; ++i) {
    const Light& light = *lights[static_cast<std::size_t>(i)];
    const float outer = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f);
    const bool spot = light.type == LightType::Spot;
    positions[i] = Vec4(light.transform().position(), light.range);
    colors[i] = Vec4(light.color * light.intensity, spot ? std::cos(outer * 0.4f) : 1.0f);
    directions[i] = Vec4(light.transform().forward(), spot ? std::cos(outer) : -2.0f);
  }
  lit_->Set("uLightCount", count);
  if (count > 0) {
    lit_->Set("uLightPosition[0]", positions, count);
    lit_->Set("uLightColor[0]", colors, count);
    lit_->Set("uLightDirection[0]", directions, count);
  }
}

void RenderServer::DrawItems(const Camera& camera, std::vector<DrawItem>& items) {
  const Vec3 eye = camera.transform().position();
  const auto opaqueEnd = std::stable_partition(items.begin(), items.end(),
                                               [](const DrawItem& item) { return !item.material->transparent; });
  std::stable_sort(opaqueEnd, items.end(), [&](const DrawItem& a, const DrawItem& b) {
    return glm::distance(Vec3(a.model[3]), eye) > glm::distance(Vec3(b.model[3]), eye);
  });

  lit_->Use();
  lit_->Set("uViewProjection", camera.projectionMatrix() * camera.viewMatrix());
  lit_->Set("uEye", eye);
  lit_->Set("uAmbient", RenderSettings::ambientLight);
  lit_->Set("uFog", Vec4(RenderSettings::fog ? 1.0f : 0.0f, RenderSettings::fogStartDistance,
                         RenderSettings::fogEndDistance, 0.0f));
  lit_->Set("uFogColor", RenderSettings::fogColor);
  lit_->Set("uVignette",
            Vec3(RenderSettings::vignette, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  lit_->Set("uTexture", 0);
  SetLights(eye);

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
    lit_->Set("uModel", item.model);
    lit_->Set("uNormalMatrix", glm::transpose(glm::inverse(Mat3(item.model))));
    lit_->Set("uColor", item.color);
    lit_->Set("uTextureTransform", item.textureTransform);
    lit_->Set("uEmission", material.emission);
    lit_->Set("uLit", material.lit ? 1.0f : 0.0f);
    lit_->Set("uSmoothness", material.smoothness);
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
