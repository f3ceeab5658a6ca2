/*
 * Computes screen rectangles from anchors, pivot, size and local transform, recursing from an
 * element through its parents until a canvas supplies the outermost layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const { return Vec2(transform().localPosition()); }

void RectTransform::anchoredPosition(Vec2 position) {
  // Keeps z, which the 2D layout does not use.
  transform().localPosition(Vec3(position, transform().localPosition().z));
}

void RectTransform::Stretch() {
  anchorMin = Vec2(0.0f);
  anchorMax = Vec2(1.0f);
  sizeDelta = Vec2(0.0f);
  anchoredPosition(Vec2(0.0f));
}

ScreenLayout RectTransform::Layout(const ScreenLayout& parent) const {
  const Vec2 scale = parent.scale * Vec2(transform().localScale());
  const Vec2 low = parent.rect.min + parent.rect.size() * anchorMin;
  const Vec2 high = parent.rect.min + parent.rect.size() * anchorMax;
  // For a parent spanning 0 to 1000 at scale 2, centred anchors and pivot, size 100 and position
  // 10, the size is 200 and the pivot lands at 520, giving 420 to 620. The position uses the
  // parent's scale, so the element's own scale does not shift its pivot.
  const Vec2 size = (high - low) * Vec2(transform().localScale()) + sizeDelta * scale;
  const Vec2 at = low + (high - low) * pivot + anchoredPosition() * parent.scale;
  const Vec2 min = at - size * pivot;
  return {{min, min + size}, scale};
}

ScreenLayout RectTransform::ScreenRect() const {
  // The canvas object itself takes the canvas layout, whatever its anchors say.
  if (GetComponent<Canvas>()) return Canvas::ScreenLayoutOf(sceneObject());
  // Objects without a rectangle pass their parent's through, as when the canvas draws them.
  for (const Transform* up = transform().parent(); up; up = up->parent()) {
    if (up->sceneObject().GetComponent<Canvas>()) break;
    if (const auto* outer = up->sceneObject().GetComponent<RectTransform>()) return Layout(outer->ScreenRect());
  }
  return Layout(Canvas::ScreenLayoutOf(sceneObject()));
}

}  // namespace engine
