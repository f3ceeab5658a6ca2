/*
 * Builds the calculator's screen under a canvas and wires it to a Calculator.
 * BuildCalculatorScreen lays a backdrop and a desk, then the display column and the keypad fill
 * the desk, each handing the calculator pointers to the texts, marks, timer and animator it
 * drives. Input goes the other way: Bind subscribes every key's button to a calculator command,
 * and KeypadInput gets the same buttons paired with actions. The sprites are white shapes painted
 * in code and shared between images, and the whole screen is left inactive at the end.
 */
#include "app/scenes/interface/CalculatorScreen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/scenes/SpritePainter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"
#include "framework/ui/ScreenColors.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/QuestBank.h"
#include "game/screens/KeypadInput.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace Pelk::ScreenColors;

// The desk: the display column on the left, the keypad on the right, centred below the banner.
constexpr float kBannerRoom = 100.0f;
constexpr float kKey = 108.0f;  // over 9 mm on a 6-inch phone of any of the three shapes
constexpr float kGap = 12.0f;
// Four keys and the three gaps between them: 4 * 108 + 3 * 12 = 468 units. It is the side of the
// square keypad and also the height of the display column and the desk.
constexpr float kPad = 4 * kKey + 3 * kGap;
constexpr float kColumn = 540.0f;
constexpr float kDeskGap = 48.0f;

// White shapes, tinted by the images that show them.
struct Shapes {
  std::shared_ptr<engine::Sprite> disc = SpritePainter(64).Disc({0.5f, 0.5f}, 0.48f, Vec4(1.0f)).Finish("UI/Disc");
  std::shared_ptr<engine::Sprite> ring =
      SpritePainter(96).Ring({0.5f, 0.5f}, 0.44f, 0.05f, Vec4(1.0f)).Finish("UI/Ring");
  std::shared_ptr<engine::Sprite> frame =
      SpritePainter(96).Frame({0.5f, 0.5f}, {0.46f, 0.46f}, 0.12f, 0.05f, Vec4(1.0f)).Finish("UI/Frame");
  // Points run from 0 to 1 with y up: the stroke falls to 0.32 and then climbs to 0.72, which
  // makes a tick. The clock's hands below go by the same rule, one up and one to the right.
  std::shared_ptr<engine::Sprite> tick = SpritePainter(96)
                                             .Line({0.24f, 0.52f}, {0.42f, 0.32f}, 0.12f, Vec4(1.0f))
                                             .Line({0.42f, 0.32f}, {0.76f, 0.72f}, 0.12f, Vec4(1.0f))
                                             .Finish("UI/Tick");
  std::shared_ptr<engine::Sprite> cross = SpritePainter(96)
                                              .Line({0.28f, 0.28f}, {0.72f, 0.72f}, 0.12f, Vec4(1.0f))
                                              .Line({0.28f, 0.72f}, {0.72f, 0.28f}, 0.12f, Vec4(1.0f))
                                              .Finish("UI/Cross");
  std::shared_ptr<engine::Sprite> clock = SpritePainter(96)
                                              .Ring({0.5f, 0.5f}, 0.4f, 0.08f, Vec4(1.0f))
                                              .Line({0.5f, 0.5f}, {0.5f, 0.76f}, 0.07f, Vec4(1.0f))
                                              .Line({0.5f, 0.5f}, {0.68f, 0.5f}, 0.07f, Vec4(1.0f))
                                              .Finish("UI/Clock");

  // Painted at the first call and kept from then on, so every screen part that asks gets the same
  // sprites.
  static const Shapes& Get() {
    static const Shapes shapes;
    return shapes;
  }
};

// An element `size` big with its top left corner `at` from its parent's top left (y down).
engine::RectTransform& PlaceTopLeft(engine::Component& element, Vec2 at, Vec2 size) {
  // Place counts y upward from the anchor, so the sign is turned here: {0, 110} becomes the
  // position {0, -110}.
  return UIBuilder::Place(element, {0.0f, 1.0f}, size, {at.x, -at.y});
}

engine::Image& Shape(SceneObject& parent, std::string name, const std::shared_ptr<engine::Sprite>& sprite,
                     Vec4 colour) {
  engine::Image& image = UIBuilder::MakeImage(parent, std::move(name), colour);
  image.sprite = sprite;
  // A drawing must not take touches, or it would catch those meant for what lies under it.
  image.raycastTarget = false;
  return image;
}

// Rounds the corners of an image by `corner` units at the size it is placed at: a panel painted
// for its own proportions, at half a pixel a unit, so a long one keeps round corners.
engine::Image& Round(engine::Image& image, float corner) {
  // Kept by painted width, painted height and whole corner units, so panels of one size share a
  // sprite: the single-cell keys are all 54 by 54 pixels with a corner of 18 and are painted once.
  static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> painted;
  // The size is read once, here, so it must already be set; an image resized later keeps the
  // picture painted for its old size.
  const Vec2 size = image.GetComponent<engine::RectTransform>()->sizeDelta;
  const int width = std::max(4, static_cast<int>(std::ceil(size.x * 0.5f)));
  const int height = std::max(4, static_cast<int>(std::ceil(size.y * 0.5f)));
  // A reference into the map, so painting into it below also fills the cache.
  std::shared_ptr<engine::Sprite>& sprite = painted[{width, height, static_cast<int>(corner)}];
  if (!sprite) {
    // The box is measured in heights of the picture. The answer field, 540 by 112 units, is
    // painted 270 by 56 pixels: across is about 4.82 and a corner of 18 units becomes 18 / 112,
    // about 0.16. The edge is half a pixel, which keeps the outline within the picture.
    const float across = static_cast<float>(width) / static_cast<float>(height),
                edge = 0.5f / static_cast<float>(height);
    sprite = SpritePainter(width, height)
                 .Box({across * 0.5f, 0.5f}, {across * 0.5f - edge, 0.5f - edge}, corner / size.y, Vec4(1.0f))
                 .Finish("UI/Panel");
  }
  image.sprite = sprite;
  return image;
}

engine::Text& Label(SceneObject& parent, std::string name, std::string text, float size, const char* font, Vec4 colour,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  engine::Text& label = UIBuilder::MakeText(parent, std::move(name), std::move(text), size, alignment);
  label.font = engine::Font::Named(font);
  label.color = colour;
  label.wrap = false;
  return label;
}

// One key of the pad: column and row are its top left cell, counted from zero, and columns and
// rows say how many cells it spans. Bind chooses the command by the name, so renaming a key can
// change what it does.
struct PadKey {
  const char* name;
  const char* label;
  int column, row, columns, rows;
  Vec4 face;
  Action action;  // what it answers to on a keyboard
};

// Lists the keys on a grid of four by four cells. A digit's column is (digit - 1) % 3 and its row
// 2 - (digit - 1) / 3, so 7 lands in column 0, row 0, and 5 in column 1, row 1. The wide 0 and the
// tall OK fill the cells the others leave, so the spans must change together.
std::vector<PadKey> PadLayout() {
  std::vector<PadKey> pad;
  // Relies on the digit actions standing in a row in Action from Type0 up; a value put between
  // them would shift the digits after it.
  const auto typed = [](int digit) { return static_cast<Action>(static_cast<int>(Action::Type0) + digit); };
  static const char* const kNames[] = {"Key0", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9"};
  static const char* const kLabels[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // 7 8 9 on top, as on a calculator; 0 across the bottom row.
  for (int digit = 1; digit <= 9; ++digit)
    pad.push_back({kNames[digit], kLabels[digit], (digit - 1) % 3, 2 - (digit - 1) / 3, 1, 1, kKeyFace, typed(digit)});
  pad.push_back({kNames[0], kLabels[0], 0, 3, 3, 1, kKeyFace, typed(0)});
  pad.push_back({"KeyClear", "C", 3, 0, 1, 1, kClearFace, Action::Clear});
  pad.push_back({"KeyMinus", "-", 3, 1, 1, 1, kKeyFace, Action::TypeMinus});
  pad.push_back({"KeySubmit", "OK", 3, 2, 1, 2, kEmber, Action::Submit});
  return pad;
}

// Any name but the three tested here is taken for a digit key and sends its last character as a
// number, so Key7 sends 7. A new key that is not a digit needs a branch of its own.
void Bind(engine::Button& button, const std::string& name, Calculator& calculator) {
  // The handlers run long after this call returns, so they capture this Ref by value and not the
  // parameter.
  const engine::Ref<Calculator> quests = &calculator;
  if (name == "KeyMinus")
    button.onClick.Subscribe([quests] { quests->SendSubstractCommand(); });
  else if (name == "KeyClear")
    button.onClick.Subscribe([quests] { quests->SendClearCommand(); });
  else if (name == "KeySubmit")
    button.onClick.Subscribe([quests] { quests->SubmitAnswer(); });
  else
    button.onClick.Subscribe([quests, digit = name.back() - '0'] { quests->SendNumber(digit); });
}

void BuildKeypad(SceneObject& desk, Calculator& calculator) {
  engine::RectTransform& pad = UIBuilder::MakeRect(desk, "Keypad");
  PlaceTopLeft(pad, {kColumn + kDeskGap, 0.0f}, {kPad, kPad});
  KeypadInput& input = desk.AddComponent<KeypadInput>();
  for (const PadKey& key : PadLayout()) {
    engine::Image& face = UIBuilder::MakeImage(pad.sceneObject(), key.name, key.face);
    // A key that spans cells also covers the gaps between them: 0 is 3 * 108 + 2 * 12 = 348 wide,
    // and OK is 2 * 108 + 12 = 228 tall.
    const Vec2 size(key.columns * kKey + (key.columns - 1) * kGap, key.rows * kKey + (key.rows - 1) * kGap);
    PlaceTopLeft(face, {key.column * (kKey + kGap), key.row * (kKey + kGap)}, size);
    Round(face, 18.0f);
    Label(face.sceneObject(), "Label", key.label, 54.0f, "DejaVuSans-Bold", kPaper);
    engine::Button& button = face.sceneObject().AddComponent<engine::Button>();
    button.colors.pressedColor = Vec4(0.62f, 0.6f, 0.58f, 1.0f);
    Bind(button, key.name, calculator);
    // Taken before the push, so it is the index Key5 is about to get: 4, as the pad lists 1 to 4
    // before it.
    if (std::string(key.name) == "Key5") input.highlighted = static_cast<int>(input.bindings.size());
    input.bindings.push_back({&button, key.action});
  }
  // Over the key the controller would press; it moves from key to key.
  engine::Image& highlight = Shape(pad.sceneObject(), "Highlight", Shapes::Get().frame, kEmber);
  highlight.GetComponent<engine::RectTransform>()->sizeDelta = Vec2(20.0f);
  input.highlight = highlight.GetComponent<engine::RectTransform>();
  highlight.sceneObject().SetActive(false);
}

// Lays the marks in a row from `at`, each 76 + 14 = 90 units after the last: from 196 they begin
// at 196, 286 and 376, and the row ends at 452, inside the column's 540.
void BuildMarks(SceneObject& column, Calculator& calculator, Vec2 at) {
  constexpr float kMark = 76.0f;
  for (int i = 0; i < 3; ++i) {
    engine::Image& slot = Shape(column, "Mark" + std::to_string(i), Shapes::Get().ring, Faded(kPaper, 0.3f));
    PlaceTopLeft(slot, {at.x + i * (kMark + 14.0f), at.y}, {kMark, kMark});
    Answer& mark = slot.sceneObject().AddComponent<Answer>();
    mark.correct = &Shape(slot.sceneObject(), "Correct", Shapes::Get().tick, kRightMark).sceneObject();
    mark.wrong = &Shape(slot.sceneObject(), "Wrong", Shapes::Get().cross, kWrongMark).sceneObject();
    // With both hidden a slot shows just its faint ring until one of them is switched on.
    mark.correct->SetActive(false);
    mark.wrong->SetActive(false);
    // Pushed from left to right, so an index in checkMarks is also the place in the row.
    calculator.checkMarks.push_back(&mark);
  }
}

void BuildTimer(SceneObject& column, Calculator& calculator, Vec2 at) {
  engine::RectTransform& group = UIBuilder::MakeRect(column, "Timer");
  PlaceTopLeft(group, at, {220, 76});
  PlaceTopLeft(Shape(group.sceneObject(), "Clock", Shapes::Get().clock, kPaper), {0, 10}, {56, 56});
  engine::Text& counter =
      Label(group.sceneObject(), "Counter", "", 52.0f, "DejaVuSansMono-Bold", kPaper, engine::TextAnchor::MiddleLeft);
  PlaceTopLeft(counter, {72, 0}, {148, 76});
  // Clock and counter hang under this one group, so switching it hides or shows both.
  calculator.timerGroup = &group.sceneObject();
  calculator.timeCounter = &counter;
  group.sceneObject().SetActive(false);
}

// Tally's talk: the mouth flaps and the body hops; at rest it breathes and blinks.
std::shared_ptr<engine::AnimatorController> TallyMoves(Vec3 body) {
  using engine::AnimationTrack;
  using engine::TrackProperty;
  // Position keys hold whole positions, not offsets, so each starts from the place BuildTally
  // gives the body; both take it from the same bodyAt.
  const auto up = [&](float y) { return body + Vec3(0.0f, y, 0.0f); };
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "Idle";
  idle->length = 3.0f;
  idle->loop = true;
  // The paths are the names BuildTally gives its pieces, read from the animator's object down. A
  // piece renamed or moved to another parent there must be changed here too.
  idle->tracks = {
      {"Body", TrackProperty::Position, {{0.0f, up(0)}, {1.5f, up(3)}, {3.0f, up(0)}}},
      {"Body/Screen/EyeL", TrackProperty::Scale, {{2.7f, Vec3(1)}, {2.8f, {1, 0.1f, 1}}, {2.9f, Vec3(1)}}},
      {"Body/Screen/EyeR", TrackProperty::Scale, {{2.7f, Vec3(1)}, {2.8f, {1, 0.1f, 1}}, {2.9f, Vec3(1)}}},
  };
  auto talk = std::make_shared<engine::AnimationClip>();
  talk->name = "Talk";
  talk->length = 0.6f;
  // Every track starts and ends at its rest value, so the figure is back in its idle pose when the
  // talk is over.
  talk->tracks = {
      {"Body/Screen/Mouth",
       TrackProperty::Scale,
       {{0.0f, Vec3(1)},
        {0.1f, {1, 2.6f, 1}},
        {0.2f, {1, 0.8f, 1}},
        {0.32f, {1, 2.2f, 1}},
        {0.44f, {1, 0.8f, 1}},
        {0.52f, {1, 1.8f, 1}},
        {0.6f, Vec3(1)}}},
      {"Body", TrackProperty::Position, {{0.0f, up(0)}, {0.15f, up(10)}, {0.3f, up(0)}, {0.45f, up(6)}, {0.6f, up(0)}}},
      {"Body/Antenna/Bulb", TrackProperty::Scale, {{0.0f, Vec3(1)}, {0.2f, Vec3(1.6f)}, {0.6f, Vec3(1)}}},
  };
  auto moves = std::make_shared<engine::AnimatorController>();
  moves->name = "Tally";
  moves->states = {{"Idle", idle}, {"Talk", talk}};
  moves->triggers = {"Talk"};
  // Talk needs its trigger, but the way back has none and goes by exitTime, so whoever sets off
  // the talk need not end it.
  moves->transitions = {{.from = "", .to = "Talk", .trigger = "Talk"},
                        {.from = "Talk", .to = "Idle", .exitTime = 1.0f}};
  return moves;
}

// Tally: a little wooden adding machine with a screen for a face.
engine::Animator& BuildTally(SceneObject& column, Vec2 at) {
  const Shapes& shapes = Shapes::Get();
  engine::RectTransform& figure = UIBuilder::MakeRect(column, "Tally");
  PlaceTopLeft(figure, at, {170, 228});
  SceneObject& root = figure.sceneObject();
  // Rounded pieces, placed by an anchor of their parent.
  const auto piece = [](SceneObject& parent, std::string name, Vec4 colour, Vec2 anchor, Vec2 size, Vec2 position,
                        float corner) -> engine::Image& {
    // Place has to come before Round, which reads the size it sets. The sprite stays null until
    // Round paints one.
    engine::Image& image = Shape(parent, std::move(name), nullptr, colour);
    UIBuilder::Place(image, anchor, size, position);
    return Round(image, corner);
  };
  for (const float side : {-1.0f, 1.0f})
    piece(root, side < 0 ? "FootL" : "FootR", kSoot, {0.5f, 0.0f}, {34, 18}, {side * 36.0f, 8}, 6);

  const Vec3 bodyAt(0.0f, 22.0f, 0.0f);
  SceneObject& torso = piece(root, "Body", kWood, {0.5f, 0.0f}, {140, 168}, Vec2(bodyAt), 22).sceneObject();
  engine::Image& antenna = piece(torso, "Antenna", kSoot, {0.5f, 1.0f}, {8, 30}, {0, 26}, 4);
  UIBuilder::Place(Shape(antenna.sceneObject(), "Bulb", shapes.disc, kEmber), {0.5f, 1.0f}, {22, 22}, {0, 14});

  // The face hangs under the screen and the screen under the body, so a track that moves Body
  // carries eyes and mouth along while they keep their own scaling.
  SceneObject& screen = piece(torso, "Screen", kLcd, {0.5f, 1.0f}, {112, 72}, {0, -14}, 12).sceneObject();
  for (const float side : {-1.0f, 1.0f})
    UIBuilder::Place(Shape(screen, side < 0 ? "EyeL" : "EyeR", shapes.disc, kLcdInk), {0.5f, 0.5f}, {18, 22},
                     {side * 24.0f, 8});
  piece(screen, "Mouth", kLcdInk, {0.5f, 0.5f}, {32, 8}, {0, -18}, 4);

  // Its own little keys.
  for (int i = 0; i < 6; ++i)
    piece(torso, "Button" + std::to_string(i), i == 5 ? kEmber : kPaper, {0.0f, 1.0f}, {28, 20},
          {22.0f + (i % 3) * 34.0f, -104.0f - (i / 3) * 28.0f}, 5);

  // It sits on the root, the parent of Body, because the clips' paths begin with Body.
  engine::Animator& animator = root.AddComponent<engine::Animator>();
  animator.controller = TallyMoves(bodyAt);
  // It keeps moving while the game clock stands, as on the victory.
  animator.useRealTime = true;
  return animator;
}

// Stacks the column from the top: the question down to 96, the answer field from 110 to 222, then
// Tally from 240 to 468, the column's full height. The marks and the timer stand to the right of
// Tally, whose 170 units end before their 196.
void BuildDisplay(SceneObject& desk, Calculator& calculator) {
  engine::RectTransform& column = UIBuilder::MakeRect(desk, "Display");
  PlaceTopLeft(column, {0, 0}, {kColumn, kPad});
  SceneObject& display = column.sceneObject();

  engine::Text& question = Label(display, "Question", "", 50.0f, "DejaVuSerif", kPaper);
  PlaceTopLeft(question, {0, 0}, {kColumn, 96});
  calculator.questDisplayText = &question;

  engine::Image& field = Shape(display, "Answer Field", nullptr, kLcd);
  PlaceTopLeft(field, {0, 110}, {kColumn, 112});
  Round(field, 18.0f);
  engine::Text& typed =
      Label(field.sceneObject(), "Answer", "", 68.0f, "DejaVuSansMono-Bold", kLcdInk, engine::TextAnchor::MiddleRight);
  // The text is 56 units narrower than its field, which leaves 28 at each side, so right-aligned
  // digits keep clear of the rounded edge.
  UIBuilder::Place(typed, {0.5f, 0.5f}, {kColumn - 56.0f, 112});
  calculator.userAnswerText = &typed;

  calculator.animator = &BuildTally(display, {0, 240});
  BuildMarks(display, calculator, {196, 244});
  BuildTimer(display, calculator, {196, 352});
}

}  // namespace

// Call it once for a calculator: the marks are appended to checkMarks, so a second call would add
// to the first set while the other pointers moved to the new screen.
void BuildCalculatorScreen(SceneObject& canvas, Calculator& calculator) {
  engine::Image& backdrop = UIBuilder::MakeImage(canvas, "Calculator", kBackdrop);  // takes every touch
  SceneObject& root = backdrop.sceneObject();
  engine::RectTransform& desk = UIBuilder::MakeRect(root, "Desk");
  // The desk is 540 + 48 + 468 = 1056 wide and 468 high. Moving it down by half the banner's room,
  // 50 units, centres it in the space that the banner leaves.
  UIBuilder::Place(desk, {0.5f, 0.5f}, {kColumn + kDeskGap + kPad, kPad}, {0.0f, -kBannerRoom * 0.5f});
  BuildDisplay(desk.sceneObject(), calculator);
  BuildKeypad(desk.sceneObject(), calculator);
  calculator.root = &root;
  calculator.quests = QuestBank::Shipped();
  // The calculator holds this root, so the finished screen can be switched on through it.
  root.SetActive(false);
}

}  // namespace app::scenes
