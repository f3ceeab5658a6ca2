/*
 * Builds styled interface objects under a given parent out of UIBuilder's plain texts and images.
 * Bold labels and titles start from MakeLabel and then change only the font, and a text button
 * captions itself with a bold label. Each helper returns a reference to what it made, so the
 * caller can go on adjusting it; nothing is kept here between calls.
 */
#include "app/scenes/ScreenWidgets.h"

#include "engine/ui/Font.h"
#include "engine/ui/Image.h"

namespace app::scenes {

using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

engine::Text& MakeLabel(engine::SceneObject& parent, std::string name, std::string text, float fontSize, Vec4 color,
                        engine::TextAnchor alignment) {
  engine::Text& label = UIBuilder::MakeText(parent, std::move(name), std::move(text), fontSize, alignment);
  label.color = color;
  return label;
}

engine::Text& MakeBoldLabel(engine::SceneObject& parent, std::string name, std::string text, float fontSize, Vec4 color,
                            engine::TextAnchor alignment) {
  engine::Text& label = MakeLabel(parent, std::move(name), std::move(text), fontSize, color, alignment);
  label.font = engine::Font::Named("DejaVuSans-Bold");
  return label;
}

engine::Text& MakeTitle(engine::SceneObject& parent, std::string name, std::string text, float fontSize) {
  engine::Text& title = MakeLabel(parent, std::move(name), std::move(text), fontSize);
  title.font = engine::Font::Named("DejaVuSerif");
  return title;
}

engine::Button& MakeButton(engine::SceneObject& parent, std::string name, std::string label, Vec4 color, Vec2 size,
                           Vec2 position, Vec2 anchor) {
  engine::Image& image = UIBuilder::MakeImage(parent, std::move(name), color);
  UIBuilder::Place(image, anchor, size, position);
  // The caption is a child of the button's image, so it belongs to that object and takes the
  // default paper colour and centring.
  MakeBoldLabel(image.sceneObject(), "Label", std::move(label), kSmallText);
  return image.sceneObject().AddComponent<engine::Button>();
}

engine::Button& MakeIconButton(engine::SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> icon,
                               Vec2 size, Vec2 position, Vec2 anchor) {
  engine::Image& image = UIBuilder::MakeImage(parent, std::move(name), kPaper);
  image.sprite = std::move(icon);
  UIBuilder::Place(image, anchor, size, position);
  return image.sceneObject().AddComponent<engine::Button>();
}

engine::SceneObject& MakeVeil(engine::SceneObject& parent, std::string name, float alpha) {
  // Nearly black, with alpha deciding how much shows through. There is no Place call, so the veil
  // keeps the rectangle MakeImage gives it.
  return UIBuilder::MakeImage(parent, std::move(name), Vec4(0.01f, 0.008f, 0.008f, alpha)).sceneObject();
}

engine::SceneObject& MakeCard(engine::SceneObject& parent, std::string name, Vec2 size, Vec2 position) {
  engine::Image& card = UIBuilder::MakeImage(parent, std::move(name), kInk);
  UIBuilder::Place(card, Vec2(0.5f), size, position);
  engine::Image& rule = UIBuilder::MakeImage(card.sceneObject(), "Rule", kEmber);
  // Anchored to the card's top middle and as wide as the card: a card 600 units across gets a rule
  // of 600 by 4.
  UIBuilder::Place(rule, {0.5f, 1.0f}, {size.x, 4.0f});
  // The rule is decoration, so it must not catch the pointer in place of the card beneath it.
  rule.raycastTarget = false;
  return card.sceneObject();
}

}  // namespace app::scenes
