#pragma once
// The root of a UI: it covers the screen and scales its elements from a reference resolution,
// blending between matching the width (0) and the height (1), or expanding so that the whole
// reference resolution fits on a screen of any shape. Canvases draw in order of
// sortingOrder, and each draws its elements parent first, children in order, so later elements
// lie on top.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;
class SceneObject;

enum class ScreenMatchMode : std::uint8_t {
  MatchWidthOrHeight,  // blends the width and height ratios by matchWidthOrHeight
  Expand,              // the smaller ratio: the reference rectangle always fits, the rest is extra room
};

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280.0f, 720.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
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
