/*
 * Maps a canvas to the screen and walks its graphics. The scale factor goes into layout(), and
 * Visit carries that layout down the object tree, each RectTransform deriving its own from its
 * parent's.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void VisitTree(const SceneObject& object, const ScreenLayout& parent,
               const std::function<void(Graphic&, const ScreenLayout&)>& visit, bool root) {
  // An inactive object ends the walk for its whole subtree; a disabled graphic is only skipped
  // itself.
  if (!object.activeInHierarchy() || object.destroyed()) return;
  const auto* rect = object.GetComponent<RectTransform>();
  // The root takes the canvas layout as it is, even if it has a RectTransform; an object without
  // one hands on its parent's.
  const ScreenLayout here = root || !rect ? parent : rect->Layout(parent);
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->enabled()) visit(*graphic, here);
  // A nested canvas is left out with its subtree, as its graphics belong to its own Visit.
  for (const Transform* child : object.transform().children())
    if (!child->sceneObject().GetComponent<Canvas>()) VisitTree(child->sceneObject(), here, visit, false);
}

}  // namespace

float Canvas::scaleFactor() const {
  const float w = static_cast<float>(Screen::width()) / std::max(referenceResolution.x, 1.0f);
  const float h = static_cast<float>(Screen::height()) / std::max(referenceResolution.y, 1.0f);
  // The smaller ratio, so the reference area fits the screen both ways.
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(w, h);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms lets doubling and halving cancel: ratios 2 and 0.5 at match 0.5 give 1,
  // not 1.25.
  return std::exp2(std::lerp(std::log2(w), std::log2(h), match));
}

ScreenLayout Canvas::layout() const {
  return {{Vec2(0.0f), Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))},
          Vec2(scaleFactor())};
}

void Canvas::Visit(const std::function<void(Graphic&, const ScreenLayout&)>& visit) const {
  VisitTree(sceneObject(), layout(), visit, true);
}

std::vector<Canvas*> Canvas::ordered() {
  std::vector<Canvas*> canvases = Registry<Canvas>::all();
  // Stable, so canvases of equal order keep their registry order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

ScreenLayout Canvas::ScreenLayoutOf(const SceneObject& object) {
  if (const auto* canvas = object.GetComponentInParent<Canvas>()) return canvas->layout();
  // Under no canvas, the whole screen at one unit per pixel.
  return {{Vec2(0.0f), Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))}, Vec2(1.0f)};
}

void Canvas::Join() { Registry<Canvas>::Add(this); }
void Canvas::Leave() { Registry<Canvas>::Remove(this); }

}  // namespace engine
