#pragma once
// Short ways to make UI objects in scene code: a canvas with its event system, and elements
// placed by anchors, pivot, size and position.
//
//   auto& canvas = engine::UIBuilder::MakeCanvas("HUD");
//   auto& label = engine::UIBuilder::MakeText(canvas.sceneObject(), "Hint", "Find the books");
//   engine::UIBuilder::Place(label, {0.5f, 0.0f}, {0.5f, 0.0f}, {900, 60}, {0, 40});

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

class UIBuilder {
 public:
  // A canvas object; with `withEventSystem`, an EventSystem on it too.
  static Canvas& MakeCanvas(std::string name, bool withEventSystem = true);
  // An empty element filling its parent.
  static RectTransform& MakeRect(SceneObject& parent, std::string name);
  static Image& MakeImage(SceneObject& parent, std::string name, Vec4 color = Vec4(1.0f));
  static Text& MakeText(SceneObject& parent, std::string name, std::string text, float fontSize = 28.0f,
                        TextAnchor alignment = TextAnchor::MiddleCenter);
  // Sets the element's anchors (both at `anchor`, with the pivot there too), size and position.
  static RectTransform& Place(Component& element, Vec2 anchor, Vec2 size, Vec2 position = Vec2(0.0f));
};

}  // namespace engine
