/*
 * Builds what is on screen during play: the reticle, the counters at the top right and the touch
 * controls. Pictures that only show something go through Decor and let touches pass, while the
 * joystick pad and the buttons take them. Each builder stores the objects it makes in the game's
 * own managers, which change them during play. The blood overlay has its own entry point and is
 * not part of BuildPlayScreen.
 */
#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/InterfaceScreens.h"
#include "app/scenes/interface/InterfaceSprites.h"
#include "engine/ui/Joystick.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/RunBtn.h"

namespace app::scenes {
namespace {

using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

// Corners keep this margin; the buttons are at least 110 units, over 9 mm on a 6-inch phone.
constexpr float kMargin = 28.0f;
// Fractions of the parent, with y growing upwards: {1, 1} is the top right corner. Offsets from a
// right or top corner are therefore negative.
constexpr Vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f};

// A picture that takes no touch: a finger that slides over it still turns the view.
engine::Image& Decor(engine::SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
                     Vec4 color = Vec4(1.0f)) {
  // The sprite may be null: the plate behind the book count passes nullptr and relies on its
  // colour alone.
  engine::Image& image = UIBuilder::MakeImage(parent, std::move(name), color);
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

// Both pictures sit at the centre of the canvas. Only the small dot starts active, so the two do
// not show together at first.
void BuildReticle(engine::SceneObject& canvas, GameInterface& ui) {
  engine::Image& dot = Decor(canvas, "Reticle", InterfaceSprites::Dot(), kReticle);
  UIBuilder::Place(dot, Vec2(0.5f), {9, 9});
  engine::Image& aim = Decor(canvas, "Reticle Lit", InterfaceSprites::Aim(), kReticle);
  UIBuilder::Place(aim, Vec2(0.5f), {36, 36});
  aim.sceneObject().SetActive(false);
  ui.normalRedDot = &dot.sceneObject();
  ui.interactiveRedDot = &aim.sceneObject();
}

// Top right: the books of this game, the level under them in level mode, then the items.
void BuildCounters(engine::SceneObject& canvas, Calculator& calculator, ItemManager& items) {
  engine::Image& plate = Decor(canvas, "Books", nullptr, Vec4(0.03f, 0.025f, 0.025f, 0.6f));
  UIBuilder::Place(plate, kTopRight, {230, 68}, {-kMargin, -kMargin});
  engine::SceneObject& books = plate.sceneObject();
  engine::Image& icon = Decor(books, "Book Icon", InterfaceSprites::Book(), kPaper);
  UIBuilder::Place(icon, {0.0f, 0.5f}, {40, 40}, {14, 0});
  UIBuilder::Place(MakeLabel(books, "Caption", "BOOKS", 18.0f, Faded(kPaper, 0.6f), engine::TextAnchor::MiddleLeft),
                   {0.0f, 0.5f}, {80, 30}, {62, 0});
  engine::Text& count = MakeBoldLabel(books, "Book Count", "0", 34.0f, kPaper, engine::TextAnchor::MiddleRight);
  UIBuilder::Place(count, {1.0f, 0.5f}, {100, 50}, {-16, 0});
  // The calculator gets the number alone; the caption beside it is a separate label and stays as
  // it is.
  calculator.bookText = count;

  engine::Text& level = MakeBoldLabel(canvas, "Level", "LEVEL 1", 22.0f, kEmber, engine::TextAnchor::MiddleRight);
  UIBuilder::Place(level, kTopRight, {230, 32}, {-kMargin - 8.0f, -kMargin - 74.0f});
  // It is built hidden, with LEVEL 1 only as its first text.
  level.sceneObject().SetActive(false);
  calculator.levelText = level;

  constexpr float kSlot = 76.0f, kGap = 12.0f, kRow = -kMargin - 114.0f;
  // This has to be set before the loop, which gives the same picture to each slot.
  items.emptyItem = InterfaceSprites::EmptySlot();
  for (int i = 0; i < 3; ++i) {
    engine::Image& slot = Decor(canvas, "Item Slot " + std::to_string(i), items.emptyItem);
    // Slots are 76 + 12 = 88 units apart. Slot 0 is at -28 - 176 = -204, slot 1 at -116 and slot 2
    // at -28, so itemSlots runs from left to right.
    UIBuilder::Place(slot, kTopRight, {kSlot, kSlot}, {-kMargin - static_cast<float>(2 - i) * (kSlot + kGap), kRow});
    items.itemSlots.emplace_back(slot.sceneObject().AddComponent<ItemSlot>());
  }
  engine::Text& needed = MakeLabel(canvas, "Item Count", "0/0", 24.0f, kPaper, engine::TextAnchor::MiddleRight);
  // One more step to the left, at -28 - 264 = -292, puts the count before the first slot.
  UIBuilder::Place(needed, kTopRight, {80, kSlot}, {-kMargin - 3.0f * (kSlot + kGap), kRow});
  items.currentItemText = needed;
}

void BuildControls(engine::SceneObject& canvas, Calculator& calculator, UIManager& menus) {
  menus.homeBtn =
      MakeIconButton(canvas, "homeBtn", InterfaceSprites::Home(), {110, 110}, {kMargin, -kMargin}, kTopLeft);

  // The pad is made without Decor because it must take the finger. The knob lies on top of it and
  // must not, or it would catch touches meant for the pad.
  engine::Image& pad = UIBuilder::MakeImage(canvas, "Joystick");
  pad.sprite = InterfaceSprites::Pad();
  UIBuilder::Place(pad, kBottomLeft, {270, 270}, {50, 40});
  engine::Image& knob = Decor(pad.sceneObject(), "Knob", InterfaceSprites::Knob(), Faded(kPaper, 0.85f));
  auto& joystick = pad.sceneObject().AddComponent<engine::Joystick>();
  joystick.axisName = "Player";
  // The joystick holds a pointer to the knob's rectangle, so the knob must live as long as the
  // pad; as its child it does.
  joystick.handle = &UIBuilder::Place(knob, Vec2(0.5f), {116, 116});
  joystick.handleTravel = 0.6f;
  joystick.idleInput = Controls::Walk;

  calculator.actionBtn =
      MakeIconButton(canvas, "actionBtn", InterfaceSprites::Hand(), {170, 170}, {-50, 50}, kBottomRight);

  engine::Button& run =
      MakeIconButton(canvas, "RunBtn", InterfaceSprites::Run(false), {120, 120}, {-250, 44}, kBottomRight);
  // The button starts with the off picture, and RunBtn holds both.
  auto& toggle = run.sceneObject().AddComponent<RunBtn>();
  toggle.on = InterfaceSprites::Run(true);
  toggle.off = InterfaceSprites::Run(false);
}

}  // namespace

void BuildBloodOverlay(engine::SceneObject& canvas) {
  // Alpha 0 keeps the picture invisible at first, and through Decor it does not block the controls
  // even when it shows.
  engine::Image& blood = Decor(canvas, "Blood", InterfaceSprites::Blood(), Vec4(1.0f, 1.0f, 1.0f, 0.0f));
  blood.sceneObject().tag = "Finish";
}

void BuildPlayScreen(engine::SceneObject& canvas, GameInterface& ui, Calculator& calculator, ItemManager& items,
                     UIManager& menus) {
  // The three parts write to different fields and do not read one another's.
  BuildReticle(canvas, ui);
  BuildCounters(canvas, calculator, items);
  BuildControls(canvas, calculator, menus);
}

}  // namespace app::scenes
