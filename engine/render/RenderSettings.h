#pragma once
// Scene-wide lighting: the ambient light, distance fog and a darkening of the screen's edges.
// A scene sets them when it is built, and the render server puts them back to these defaults at
// every scene switch.

#include "engine/core/Math.h"

namespace engine {

class RenderSettings {
 public:
  static inline Vec3 ambientLight{0.2f};
  static inline bool fog = false;
  static inline Vec3 fogColor{0.0f};
  static inline float fogStartDistance = 0.0f;  // linear fog: clear up to here
  static inline float fogEndDistance = 30.0f;   // and all fog colour from here on
  static inline float vignette = 0.0f;          // 0: none, 1: black corners

  static void Reset() {
    ambientLight = Vec3(0.2f);
    fog = false;
    fogColor = Vec3(0.0f);
    fogStartDistance = 0.0f;
    fogEndDistance = 30.0f;
    vignette = 0.0f;
  }
};

}  // namespace engine
