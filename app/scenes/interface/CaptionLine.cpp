/*
 * Builds two caption plates side by side on the bottom edge and hands them, with the eight arrow
 * sprites, to a Captions component on the canvas.
 */
#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/InterfaceScreens.h"
#include "app/scenes/interface/InterfaceSprites.h"
#include "game/screens/Captions.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

// Along the bottom edge, between the joystick and the run button, and under the calculator's desk,
// so a caption covers no control; the panels lie over it.
constexpr Vec2 kLine{270, 56};
constexpr float kBottom = 8.0f, kMiddle = -25.0f, kApart = 10.0f;

// The plate starts inactive with an empty text, and neither it nor its arrow takes raycasts, so
// they do not catch a touch.
Captions::Line MakeLine(SceneObject& canvas, const char* name, float x) {
  engine::Image& plate = UIBuilder::MakeImage(canvas, name, Vec4(0.02f, 0.015f, 0.015f, 0.72f));
  plate.raycastTarget = false;
  UIBuilder::Place(plate, {0.5f, 0.0f}, kLine, {x, kBottom});
  engine::Image& arrow = UIBuilder::MakeImage(plate.sceneObject(), "Arrow", kEmber);
  arrow.sprite = InterfaceSprites::Arrow(0);
  arrow.raycastTarget = false;
  UIBuilder::Place(arrow, {0.0f, 0.5f}, {40, 40}, {10, 0});
  engine::Text& text = MakeLabel(plate.sceneObject(), "Text", "", kSmallText, kPaper, engine::TextAnchor::MiddleLeft);
  // The 64 taken off the width leave room for the arrow's 10 inset and 40 width, the text's own 6
  // inset and a gap of 8.
  UIBuilder::Place(text, {1.0f, 0.5f}, {kLine.x - 64.0f, kLine.y}, {-6, 0});
  plate.sceneObject().SetActive(false);
  return {&plate.sceneObject(), &arrow, &text};
}

}  // namespace

void BuildCaptions(SceneObject& canvas, UIManager& menus) {
  auto& captions = canvas.AddComponent<Captions>();
  captions.menus = &menus;
  // Each centre is half a plate and half the gap from kMiddle: -25 - 140 = -165 here and -25 + 140
  // = 115 below.
  captions.steps = MakeLine(canvas, "Steps Caption", kMiddle - (kLine.x + kApart) * 0.5f);
  captions.news = MakeLine(canvas, "News Caption", kMiddle + (kLine.x + kApart) * 0.5f);
  for (int eighth = 0; eighth < 8; ++eighth)
    captions.arrows.at(static_cast<std::size_t>(eighth)) = InterfaceSprites::Arrow(eighth);
}

}  // namespace app::scenes
