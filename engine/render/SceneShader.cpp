#include "engine/render/SceneShader.h"

#include <string>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A skinned vertex moves with up to four bones, each by its matrix from model space as modelled to
// model space as posed. The bones are taken in a loop as long as the mesh's vertices need: a
// software renderer compiles one copy of a matrix fetch far faster than four unrolled ones. The
// fog is worked out per vertex: surfaces are cut fine enough that its fall is smooth between them,
// and a pixel then pays one blend for it. What the fragment does not read is not passed on.
const char* kSceneVertex = R"(
uniform highp mat4 uModel;
uniform highp mat4 uViewProjection;
uniform vec4 uTextureTransform;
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
#if LIGHTS > 0
out highp vec3 vWorld;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
#endif
#if FOG
uniform highp vec3 uEye;
uniform vec3 uFog;  // start, end
out float vClear;   // how much of the colour shows through the fog
#endif
out vec2 vUv;
out vec4 vColor;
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
#if LIGHTS > 0
  vWorld = world.xyz;
  vNormal = uNormalMatrix * normal;
#endif
#if FOG
  vClear = clamp((uFog.y - length(uEye - world.xyz)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
#endif
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Colours are squared on the way in and rooted on the way out: a cheap stand-in for sRGB, so light
// falls off the way the eye expects (the ambient, emission and fog colours arrive squared). Colour
// and light hold at medium precision (PRECISION, where the GL runs it faster); places and
// distances, from a house's width away, need high. Lights per pixel are unrolled loops, which a
// software renderer runs fastest.
const char* kSceneFragment = R"(
precision PRECISION float;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
#if BAKED
uniform vec3 uBakedTint;
#endif
#if LIGHTS > 0
uniform highp vec4 uLightPosition[LIGHTS];  // xyz, range
uniform vec4 uLightColor[LIGHTS];           // rgb times intensity, cosine of the inner cone
uniform vec4 uLightDirection[LIGHTS];       // xyz, cosine of the outer cone (-2 for a point light)
in vec3 vNormal;
#if SPECULAR
uniform float uSmoothness;
#endif
#endif
#if LIGHTS > 0
uniform highp vec3 uEye;
in highp vec3 vWorld;
#endif
#if FOG
uniform vec3 uFogColor;
in float vClear;
#endif
uniform vec3 uVignette;                     // strength, screen width, screen height
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
#if COVERAGE
  texel = vec4(1.0, 1.0, 1.0, texel.r);
#endif
#if LIT && BAKED
  vec4 base = texel * uColor;
#else
  vec4 base = texel * uColor * vColor;
#endif
  vec3 color = base.rgb * base.rgb;
#if LIT
  vec3 light = uAmbient;
#if BAKED
  light += vColor.rgb * uBakedTint;
#endif
#if LIGHTS > 0
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
#if SPECULAR
  vec3 v = normalize(uEye - vWorld);
  float shininess = mix(4.0, 96.0, uSmoothness);
#endif
  for (int i = 0; i < LIGHTS; ++i) {
    highp vec3 toLight = uLightPosition[i].xyz - vWorld;
    highp float d2 = dot(toLight, toLight);
    vec3 l = vec3(toLight * inversesqrt(max(d2, 1e-8)));
    float window = clamp(1.0 - float(d2 / (uLightPosition[i].w * uLightPosition[i].w)), 0.0, 1.0);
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
  color *= light;
#endif
  color += uEmission;
#if FOG
  color = mix(uFogColor, color, vClear);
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

std::string Define(const char* name, int value) {
  return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
}

}  // namespace

int ShaderNeeds::key() const {
  return (lit ? 1 : 0) | (baked ? 1 : 0) << 1 | lights << 2 | (specular ? 1 : 0) << 5 | (fog ? 1 : 0) << 6 |
         (vignette ? 1 : 0) << 7 | (skinned ? 1 : 0) << 8 | (coverage ? 1 : 0) << 9;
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
      Define("SKINNED", needs.skinned) + Define("COVERAGE", needs.coverage) +
      Define("MAX_BONES", static_cast<int>(Mesh::kMaxBones));
  return std::make_unique<Shader>((defines + kSceneVertex).c_str(), (defines + kSceneFragment).c_str());
}

}  // namespace engine
