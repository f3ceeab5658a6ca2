#pragma once
// What UI images and texts share: a colour (its alpha fades), whether the event system's ray
// cast sees it, and a tint that buttons set for their visual states.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Painter;

class Graphic : public Component {
 public:
  Vec4 color{1.0f};
  bool raycastTarget = true;
  Vec4 tint{1.0f};

  float alpha() const { return color.a; }
  void alpha(float value) { color.a = value; }

  virtual void Paint(Painter& painter, const ScreenLayout& layout) = 0;
  // Sends what painting will need to the GL ahead (its picture, a text's glyphs at the size
  // `scale` gives it), so the first frame that shows it does not pay for it.
  virtual void Preload(float /*scale*/) {}

 protected:
  Vec4 paintColor() const { return color * tint; }
};

}  // namespace engine
