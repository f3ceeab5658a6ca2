#include "engine/render/SceneShader.h"

#include <string>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A skinned vertex moves with up to four bones, each by its matrix from model space as modelled to
// model space as posed. The bones are taken in a loop as long as the mesh's vertices need: a
// software renderer compiles one copy of a matrix fetch far faster than four unrolled ones.
// All of a pixel's colour but its texel is worked out at the vertices: the light (ambient, baked,
// and that of the lights that reach what moves, in unrolled loops), the tint, the emission and the
// fog come down to a factor and a term. Surfaces are cut fine enough that light and fog fall
// smoothly between their vertices, and a pixel then pays one texel and one blend.
// Colours are squared on the way in and rooted on the way out: a cheap stand-in for sRGB, so light
// falls off the way the eye expects (the ambient, emission and fog colours arrive squared).
const char* kSceneVertex = R"(
uniform highp mat4 uModel;
uniform highp mat4 uViewProjection;
uniform vec4 uTextureTransform;
uniform vec4 uColor;
uniform vec3 uEmission;
in highp vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
#if SKINNED
uniform highp mat4 uBones[MAX_BONES];
uniform int uBonesPerVertex;
in vec4 aBones;
in vec4 aWeights;
#endif
#if LIT
uniform vec3 uAmbient;
#endif
#if BAKED
uniform vec3 uBakedTint;
#endif
#if LIGHTS > 0
uniform mat3 uNormalMatrix;
uniform vec4 uLightPosition[LIGHTS];   // xyz, range
uniform vec4 uLightColor[LIGHTS];      // rgb times intensity, cosine of the inner cone
uniform vec4 uLightDirection[LIGHTS];  // xyz, cosine of the outer cone (-2 for a point light)
#if SPECULAR
uniform float uSmoothness;
#endif
#endif
#if LIGHTS > 0 || FOG
uniform vec3 uEye;
#endif
#if FOG
uniform vec3 uFog;  // start, end
uniform vec3 uFogColor;
#endif
out vec3 vScale;  // of the texel's squared colour
out vec3 vAdd;    // to it, after the scale
out float vAlpha;
out vec2 vUv;
void main() {
  highp vec4 local = vec4(aPosition, 1.0);
  vec3 normal = aNormal;
#if SKINNED
  highp mat4 skin = mat4(0.0);
  for (int k = 0; k < uBonesPerVertex; ++k) skin += aWeights[k] * uBones[int(aBones[k])];
  local = skin * local;
  normal = mat3(skin) * normal;
#endif
  highp vec4 world = uModel * local;
#if LIT && BAKED
  vec4 tint = uColor;
#else
  vec4 tint = uColor * aColor;
#endif
  vec3 scale = tint.rgb * tint.rgb;
#if LIT
  vec3 light = uAmbient;
#if BAKED
  light += aColor.rgb * uBakedTint;
#endif
#if LIGHTS > 0
  vec3 n = normalize(uNormalMatrix * normal);
  vec3 toEye = uEye - world.xyz;
#if TWO_SIDED
  n = dot(n, toEye) < 0.0 ? -n : n;  // lit on the side it is seen from
#endif
#if SPECULAR
  vec3 v = normalize(toEye);
  float shininess = mix(4.0, 96.0, uSmoothness);
#endif
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLight = uLightPosition[i].xyz - world.xyz;
    float d2 = dot(toLight, toLight);
    vec3 l = toLight * inversesqrt(max(d2, 1e-8));
    float window = clamp(1.0 - d2 / (uLightPosition[i].w * uLightPosition[i].w), 0.0, 1.0);
    float cone = uLightDirection[i].w < -1.5 ? 1.0
        : smoothstep(uLightDirection[i].w, uLightColor[i].w, dot(-l, uLightDirection[i].xyz));
    float diffuse = max(dot(n, l), 0.0);
#if SPECULAR
    float highlight = max(dot(n, normalize(l + v)), 0.0);
    diffuse += diffuse > 0.0 ? uSmoothness * exp2(shininess * (highlight - 1.0)) : 0.0;
#endif
    light += uLightColor[i].rgb * (window * window * cone * diffuse);
  }
#endif
  scale *= light;
#endif
  vec3 add = uEmission;
#if FOG
  float clear = clamp((uFog.y - length(uEye - world.xyz)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
  scale *= clear;
  add = mix(uFogColor, add, clear);
#endif
  vScale = scale;
  vAdd = add;
  vAlpha = tint.a;
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
  gl_Position = uViewProjection * world;
}
)";

// Colour holds at medium precision (PRECISION, where the GL runs it faster); places on the screen
// need high.
const char* kSceneFragment = R"(
precision PRECISION float;
uniform sampler2D uTexture;
#if VIGNETTE
uniform highp vec3 uVignette;  // strength, 1 / height, half the width over the height
#endif
in vec3 vScale;
in vec3 vAdd;
in float vAlpha;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
#if COVERAGE
  texel = vec4(1.0, 1.0, 1.0, texel.r);
#endif
  fragColor = vec4(sqrt(texel.rgb * texel.rgb * vScale + vAdd), texel.a * vAlpha);
#if VIGNETTE
  // Here rather than in a pass of its own: a software renderer pays more for a blend over the whole
  // view than for these few sums on each pixel drawn.
  vec2 p = gl_FragCoord.xy * uVignette.y - vec2(uVignette.z, 0.5);
  fragColor.rgb *= 1.0 - uVignette.x * smoothstep(0.35, 1.0, length(p) * 1.25);
#endif
}
)";

std::string Define(const char* name, int value) {
  return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
}

}  // namespace

int ShaderNeeds::key() const {
  return (lit ? 1 : 0) | (baked ? 1 : 0) << 1 | lights << 2 | (specular ? 1 : 0) << 5 | (fog ? 1 : 0) << 6 |
         (vignette ? 1 : 0) << 7 | (skinned ? 1 : 0) << 8 | (coverage ? 1 : 0) << 9 | (twoSided ? 1 : 0) << 10;
}

int ShaderNeeds::LightSlots(int count) {
  int slots = 0;
  while (slots < count) slots = slots == 0 ? 1 : slots * 2;
  return slots;
}

std::unique_ptr<Shader> SceneShader::Make(const ShaderNeeds& needs, bool mediumPrecision) {
  const std::string defines =
      "#version 300 es\n" + std::string("#define PRECISION ") + (mediumPrecision ? "mediump" : "highp") + "\n" +
      Define("LIT", needs.lit) + Define("BAKED", needs.baked) + Define("LIGHTS", needs.lights) +
      Define("SPECULAR", needs.specular) + Define("FOG", needs.fog) + Define("VIGNETTE", needs.vignette) +
      Define("SKINNED", needs.skinned) + Define("COVERAGE", needs.coverage) + Define("TWO_SIDED", needs.twoSided) +
      Define("MAX_BONES", static_cast<int>(Mesh::kMaxBones));
  return std::make_unique<Shader>((defines + kSceneVertex).c_str(), (defines + kSceneFragment).c_str());
}

}  // namespace engine
