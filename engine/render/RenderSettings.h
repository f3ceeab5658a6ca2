#pragma once
// Scene-wide lighting: the ambient light, distance fog and a darkening of the screen's edges.
// A scene sets `current` when it is built, and the render server puts it back to these defaults
// (current = {}) at every scene switch.

#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
  Vec3 ambientLight{0.2f};
  bool fog = false;
  Vec3 fogColor{0.0f};
  float fogStartDistance = 0.0f;  // linear fog: clear up to here
  float fogEndDistance = 30.0f;   // and all fog colour from here on
  float vignette = 0.0f;          // 0: none, 1: black corners

  static RenderSettings current;
};

inline RenderSettings RenderSettings::current{};

}  // namespace engine
