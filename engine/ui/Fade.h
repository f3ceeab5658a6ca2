#pragma once
// Alpha fades of UI graphics over game time. A new fade of a graphic replaces its running one;
// a duration of 0 sets the alpha at once. The UI server advances them at the animation step.

#include "engine/ui/Graphic.h"

namespace engine {

class Fade {
 public:
  static void Alpha(Graphic& graphic, float to, float duration);
  static bool Running(const Graphic& graphic);
  static void Stop(const Graphic& graphic);
  static void Advance(float seconds);
  static void Clear();
};

}  // namespace engine
