#pragma once
// The layout of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (the fraction of its own rectangle that its position places), a size added to the
// anchored span, and its position, which is the object's local position (x, y), so anything
// that moves transforms (an animator) moves UI the same way. The object's local scale scales
// the rectangle about its pivot and everything under it. Sizes and positions are canvas units:
// reference pixels, scaled to the screen by the canvas.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// A rectangle on screen and the canvas-unit-to-pixel scale that holds inside it.
struct ScreenLayout {
  Rect rect;
  Vec2 scale{1.0f};
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};

  Vec2 anchoredPosition() const;
  void anchoredPosition(Vec2 position);
  // Fills the parent's rectangle, inset by nothing.
  void Stretch();

  // Where this element lies inside a parent laid out as `parent`.
  ScreenLayout Layout(const ScreenLayout& parent) const;
  // Where this element lies on screen now, through its parents up to the canvas.
  ScreenLayout ScreenRect() const;
};

}  // namespace engine
