#pragma once
// The scene's shader, made in variants: what a draw needs (lit or not, its light baked or worked
// out at its vertices, highlights, fog, ...) is set when compiling, so a software renderer, which runs
// every branch, runs only what the draw uses. Each variant is compiled the first time it is asked
// for; the render server keeps them.

#include <memory>

#include "engine/render/Shader.h"

namespace engine {

struct ShaderNeeds {
  bool lit = true;
  bool baked = false;     // the mesh's vertex colours hold its light
  int lights = 0;         // lights worked out at the vertices: 0, 1, 2 or 4
  bool specular = false;  // highlights of those lights; none on matte materials
  bool fog = false;
  bool vignette = false;
  bool skinned = false;
  bool coverage = false;  // the texture has one channel: white, its red as alpha
  bool twoSided = false;  // lit on the side it is seen from (by lights that move with it)

  // One number per variant.
  int key() const;
  // The light slots of a variant that draws a thing `count` lights reach: a few counts serve
  // every draw, each slot past the count holding a light that shines on nothing.
  static int LightSlots(int count);
};

class SceneShader {
 public:
  // Throws std::runtime_error when the variant does not build. `mediumPrecision` works colour and
  // light at mediump: faster on a phone's GPU, slower on a software renderer, which emulates it.
  static std::unique_ptr<Shader> Make(const ShaderNeeds& needs, bool mediumPrecision);
};

}  // namespace engine
