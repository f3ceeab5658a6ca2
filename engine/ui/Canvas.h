#pragma once
// The root of a UI: it covers the screen and scales its elements from a reference resolution,
// blending between matching the width (0) and the height (1). Canvases draw in order of
// sortingOrder, and each draws its elements parent first, children in order, so later elements
// lie on top.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;
class SceneObject;

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The whole screen, with this canvas's scale.
  ScreenLayout layout() const;

  // Every graphic of this canvas that is drawn now, in drawing order, with where it lies.
  void Visit(const std::function<void(Graphic&, const ScreenLayout&)>& visit) const;

  // Active canvases in drawing order.
  static std::vector<Canvas*> ordered();
  // The layout of the canvas `object` lies under (the screen at scale 1 when none).
  static ScreenLayout ScreenLayoutOf(const SceneObject& object);

 private:
  void Join() final;
  void Leave() final;
};

}  // namespace engine
