/*
 * Builds UI elements in layers: images and texts begin as a stretched rect from MakeRect and then
 * get their own component on the same scene object. Place overwrites that stretch with a single
 * anchor point, so it has to run after the element is made.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/Objects.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Canvas& UIBuilder::MakeCanvas(std::string name, bool withEventSystem) {
  SceneObject& object = CreateObject(std::move(name));
  Canvas& canvas = object.AddComponent<Canvas>();
  if (withEventSystem) object.AddComponent<EventSystem>();
  return canvas;
}

RectTransform& UIBuilder::MakeRect(SceneObject& parent, std::string name) {
  SceneObject& object = CreateObject(std::move(name), &parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.Stretch();
  return rect;
}

Image& UIBuilder::MakeImage(SceneObject& parent, std::string name, Vec4 color) {
  RectTransform& rect = MakeRect(parent, std::move(name));
  Image& image = rect.sceneObject().AddComponent<Image>();
  image.color = color;
  return image;
}

Text& UIBuilder::MakeText(SceneObject& parent, std::string name, std::string text, float fontSize,
                          TextAnchor alignment) {
  RectTransform& rect = MakeRect(parent, std::move(name));
  Text& label = rect.sceneObject().AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.alignment = alignment;
  return label;
}

RectTransform& UIBuilder::Place(Component& element, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform* rect = element.GetComponent<RectTransform>();
  // An element without a rect gets one here, so Place also works on objects that MakeRect did not
  // create.
  if (!rect) rect = &element.sceneObject().AddComponent<RectTransform>();
  // With both anchors on one point the rect no longer stretches with its parent, which lets
  // sizeDelta act as the element's full size.
  rect->anchorMin = anchor;
  rect->anchorMax = anchor;
  rect->pivot = anchor;
  rect->sizeDelta = size;
  rect->anchoredPosition(position);
  return *rect;
}

}  // namespace engine
