/*
 * Builds the settings screen and the two pages over it, the reset question and the table of keys,
 * all hidden. Rows come from small tables: a slider row binds a number of GameSettings through
 * SettingSlider, and a choice row binds a pair of functions through SettingChoice. Each control of
 * the settings is also entered in MenuFocus with a column and a row that match its place on
 * screen, so the arrows move as the eye expects. Buttons that lead elsewhere are only stored in
 * the UIManager.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/InterfaceScreens.h"
#include "app/scenes/interface/KeyTable.h"
#include "app/scenes/interface/MenuFocus.h"
#include "app/scenes/interface/SettingChoice.h"
#include "app/scenes/interface/SettingSlider.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/GameSettings.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

// Two columns of rows under the banner, the sliders on the left and the switches on the right,
// and a row of buttons at the bottom. A control is 104 units high, over 9 mm on a 6-inch phone.
constexpr float kRowHeight = 104.0f;
constexpr float kColumnWidth = 600.0f;
// Centres of the columns: 600 wide, they span -630 to -30 and 30 to 630, with 60 units between.
constexpr float kLeft = -330.0f, kRight = 330.0f;
// Rows are 116 apart and 104 high, which leaves 12 units between them. Sliders and choices share
// these heights.
constexpr float kRows[] = {180.0f, 64.0f, -52.0f, -168.0f};
constexpr float kBottomRow = -290.0f;
constexpr float kStepButton = kRowHeight;
const Vec4 kRowFace{0.11f, 0.09f, 0.08f, 0.94f};
const Vec4 kTrack{0.86f, 0.82f, 0.72f, 0.25f};

std::string Degrees(float value) {
  char text[16];
  // snprintf cuts the text to the buffer, end mark included. 2.5 reads as 2.50 and the degree
  // sign.
  std::snprintf(text, sizeof text, "%.2f\u00b0", static_cast<double>(value));
  return text;
}

// Rounding matters: a product that falls just short, such as 69.99999, reads 70% and not 69%.
std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%"; }

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

// The ember outline MenuFocus lays over the focused control, a little outside it.
engine::RectTransform& FocusRing(SceneObject& parent) {
  engine::RectTransform& ring = UIBuilder::MakeRect(parent, "Focus");
  ring.sizeDelta = Vec2(14.0f);
  constexpr float kWidth = 5.0f;
  // Each bar is stretched along one edge of the ring by its anchors. The pivot is the middle of
  // that edge, {0.5, 1} for the top, so the 5 units of thickness grow inwards. The 0 in the size
  // adds nothing to the stretched length.
  const auto bar = [&](const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
    engine::Image& image = UIBuilder::MakeImage(ring.sceneObject(), name, kEmber);
    // The ring lies over a control and must leave touches to it.
    image.raycastTarget = false;
    auto& rect = *image.GetComponent<engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = (anchorMin + anchorMax) * 0.5f;
    rect.sizeDelta = size;
  };
  bar("Top", {0, 1}, {1, 1}, {0, kWidth});
  bar("Bottom", {0, 0}, {1, 0}, {0, kWidth});
  bar("Left", {0, 0}, {0, 1}, {kWidth, 0});
  bar("Right", {1, 0}, {1, 1}, {kWidth, 0});
  return ring;
}

struct SliderRow {
  const char* name;   // of the slider; its buttons are NAMEDown and NAMEUp
  const char* title;  // as the label reads
  GameSettings::Range range;
  float GameSettings::Data::*field;
  std::string (*format)(float);
  // Null for a setting without a value of its own for the run; among the rows below only the
  // render scale has one.
  std::optional<float>* runValue = nullptr;
};

// [-] [title value / track] [+], the width of a column.
void BuildSlider(SceneObject& screen, const SliderRow& row, float y, MenuFocus& focus, int index) {
  // What the two step buttons and their 8 unit gaps leave: 600 - 2 * 112 = 376. The buttons'
  // centres are then at -578 and -82, and their outer edges meet the column's at -630 and -30.
  const float middle = kColumnWidth - 2.0f * (kStepButton + 8.0f);
  engine::Button& down = MakeButton(screen, std::string(row.name) + "Down", "-", kQuiet, Vec2(kStepButton),
                                    {kLeft - (middle + kStepButton) * 0.5f - 8.0f, y});
  engine::Button& up = MakeButton(screen, std::string(row.name) + "Up", "+", kQuiet, Vec2(kStepButton),
                                  {kLeft + (middle + kStepButton) * 0.5f + 8.0f, y});

  engine::Image& face = UIBuilder::MakeImage(screen, row.name, kRowFace);
  UIBuilder::Place(face, Vec2(0.5f), {middle, kRowHeight}, {kLeft, y});
  SceneObject& track = face.sceneObject();
  UIBuilder::Place(MakeLabel(track, "Title", row.title, kSmallText, kPaper, engine::TextAnchor::MiddleLeft),
                   {0.0f, 1.0f}, {middle - 150.0f, 48}, {14, -6});
  engine::Text& value = MakeBoldLabel(track, "Value", "", kSmallText, kEmber, engine::TextAnchor::MiddleRight);
  UIBuilder::Place(value, {1.0f, 1.0f}, {140, 48}, {-14, -6});

  engine::Image& bar = UIBuilder::MakeImage(track, "Bar", kTrack);
  // Bar, fill and handle take no touch, so a finger anywhere on the row reaches the face, which
  // carries the slider.
  bar.raycastTarget = false;
  UIBuilder::Place(bar, {0.5f, 0.0f}, {middle - 48.0f, 8}, {0, 24});
  engine::Image& fill = UIBuilder::MakeImage(bar.sceneObject(), "Fill", kEmber);
  fill.raycastTarget = false;
  auto& fillRect = *fill.GetComponent<engine::RectTransform>();
  fillRect.Stretch();
  engine::RectTransform& knobs = UIBuilder::MakeRect(bar.sceneObject(), "Handle Area");
  engine::Image& knob = UIBuilder::MakeImage(knobs.sceneObject(), "Handle", kPaper);
  knob.raycastTarget = false;
  auto& knobRect = UIBuilder::Place(knob, {0.0f, 0.5f}, {14, 34});
  knobRect.anchorMin.y = knobRect.anchorMax.y = 0.5f;

  auto& slider = track.AddComponent<engine::Slider>();
  slider.fill = &fillRect;
  slider.handle = &knobRect;
  // SettingSlider looks for the Slider on its own object, so both belong on track. Its OnCreate
  // reads range, down and up, which must be set by then.
  auto& setting = track.AddComponent<SettingSlider>();
  setting.range = row.range;
  setting.field = row.field;
  setting.format = row.format;
  setting.runValue = row.runValue;
  setting.label = value;
  setting.down = down;
  setting.up = up;
  // Left and Right step the value here and do not change column. From the sliders, the keys reach
  // the right column by way of the bottom row.
  focus.items.push_back({&slider, &down, &up, 0, index});
}

// The whole row is the switch: its name on the left, where it stands on the right.
engine::Button& BuildChoice(SceneObject& screen, const char* name, const char* title, float y,
                            std::function<std::string()> shown, std::function<void()> next) {
  engine::Image& face = UIBuilder::MakeImage(screen, name, kRowFace);
  UIBuilder::Place(face, Vec2(0.5f), {kColumnWidth, kRowHeight}, {kRight, y});
  SceneObject& row = face.sceneObject();
  UIBuilder::Place(MakeLabel(row, "Title", title, kSmallText, kPaper, engine::TextAnchor::MiddleLeft), {0.0f, 0.5f},
                   {330, 60}, {20, 0});
  engine::Text& state = MakeBoldLabel(row, "State", "", kSmallText, kEmber, engine::TextAnchor::MiddleRight);
  UIBuilder::Place(state, {1.0f, 0.5f}, {230, 60}, {-20, 0});
  // SettingChoice looks for the button on its own object, so both sit on the row.
  auto& button = row.AddComponent<engine::Button>();
  auto& choice = row.AddComponent<SettingChoice>();
  // The text starts empty; SettingChoice fills it from shown each time the row is enabled.
  choice.state = state;
  choice.shown = std::move(shown);
  choice.next = std::move(next);
  return button;
}

void Flip(bool GameSettings::Data::*field) {
  GameSettings::Data& settings = GameSettings::Data::instance();
  // The new value is written before Changed() is called, because the listeners read the settings
  // again: the row's own text, and whatever the setting acts on.
  settings.*field = !(settings.*field);
  GameSettings::Changed();
}

// The page that asks before the level progress is cleared, over the settings.
void BuildResetQuestion(SceneObject& canvas, UIManager& menus) {
  SceneObject& page = MakeVeil(canvas, "Reset Question", 0.6f);
  SceneObject& card = MakeCard(page, "Card", {820, 420}, {0, -30});
  UIBuilder::Place(MakeTitle(card, "Title", "RESET PROGRESS?", 50.0f), {0.5f, 1.0f}, {760, 70}, {0, -40});
  UIBuilder::Place(MakeLabel(card, "Line", "The levels start again from the first. The settings stay as they are.",
                             kSmallText, Faded(kPaper, 0.85f)),
                   {0.5f, 1.0f}, {720, 130}, {0, -120});
  constexpr Vec2 kBottom{0.5f, 0.0f};
  menus.resetConfirm = MakeButton(card, "resetConfirm", "RESET", kEmber, {300, 110}, {170, 40}, kBottom);
  menus.resetCancel = MakeButton(card, "resetCancel", "KEEP", kQuiet, {300, 110}, {-170, 40}, kBottom);
  auto& focus = page.AddComponent<MenuFocus>();
  // KEEP comes first, and focused starts at 0, so the first key lights the harmless answer.
  // Reaching RESET takes a move to the right and then a press. The columns follow the places on
  // the card, -170 and 170.
  focus.items = {{menus.resetCancel, {}, {}, 0, 0}, {menus.resetConfirm, {}, {}, 1, 0}};
  focus.highlight = &FocusRing(menus.resetCancel->sceneObject());
  page.SetActive(false);
  menus.resetQuestion = &page;
}

// The page of the keys over the settings: what each action answers to on a keyboard and on a
// controller, a row each, from the game's table of controls.
void BuildKeysPage(SceneObject& canvas, UIManager& menus) {
  SceneObject& page = MakeVeil(canvas, "Keys Page", 0.97f);
  // In the top left corner, clear of the banner, over the column of the actions' names.
  menus.keysBack = MakeButton(page, "keysBack", "BACK", kEmber, {240, kRowHeight}, {24, -24}, {0.0f, 1.0f});
  constexpr float kTitleWidth = 320.0f, kKeysWidth = 600.0f, kButtonsWidth = 320.0f, kLine = 48.0f, kTop = 196.0f;
  // The three columns are centred as one block: 320 + 600 + 320 = 1240, so the left edge is at
  // -620.
  constexpr float kLeftEdge = -(kTitleWidth + kKeysWidth + kButtonsWidth) * 0.5f;
  const auto cell = [&](const std::string& name, const std::string& text, float x, float width, float y,
                        engine::Vec4 color) -> engine::Text& {
    engine::Text& label = MakeLabel(page, name, text, kSmallText, color, engine::TextAnchor::MiddleLeft);
    // Cells are placed by their centre, while x counts from the left edge of the table. The keys
    // column gives -620 + 320 + 300 = 0.
    UIBuilder::Place(label, Vec2(0.5f), {width, kLine}, {kLeftEdge + x + width * 0.5f, y});
    return label;
  };
  cell("Title", "KEYS", 0.0f, kTitleWidth, kTop, kEmber);
  cell("Heading Keys", "Keyboard", kTitleWidth, kKeysWidth, kTop, kEmber);
  cell("Heading Buttons", "Controller", kTitleWidth + kKeysWidth, kButtonsWidth, kTop, kEmber);

  // The title is the text of the first cell and also part of the names of the row's cells, so it
  // should differ from line to line.
  struct Line {
    const char* title;
    KeyTable::Row row;
  };
  const Line lines[] = {
      {"Walk", {.actions = {Action::WalkForward, Action::WalkLeft, Action::WalkBack, Action::WalkRight},
                .moreButtons = "left stick"}},
      {"Use", {.actions = {Action::Use}}},
      {"Run on/off", {.actions = {Action::Run}}},
      {"Run held", {.actions = {Action::RunHeld}}},
      {"Pause", {.actions = {Action::Pause}}},
      // The controller types on the keypad with its highlight.
      {"Digits", {.actions = {Action::Type0, Action::Type9, Action::KeypadUp, Action::KeypadDown, Action::KeypadLeft,
                              Action::KeypadRight, Action::KeypadPress},
                  .range = true}},
      {"Minus", {.actions = {Action::TypeMinus}}},
      {"Clear", {.actions = {Action::Clear}}},
      {"Enter", {.actions = {Action::Submit}}},
      {"Menus", {.actions = {Action::MenuUp, Action::MenuDown, Action::MenuLeft, Action::MenuRight}}},
      {"Press, back", {.actions = {Action::MenuPress, Action::MenuBack}}},
  };
  auto& table = page.AddComponent<KeyTable>();
  // The first line is one step below the headings, at 148; the eleventh and last ends up at -332.
  float y = kTop - kLine;
  for (const Line& line : lines) {
    // The lines are constant, so each row is copied and its two cells are filled in before it
    // moves into the table.
    KeyTable::Row row = line.row;
    cell(std::string(line.title) + " Title", line.title, 0.0f, kTitleWidth, y, kPaper);
    row.keys = &cell(std::string(line.title) + " Keys", "", kTitleWidth, kKeysWidth, y, Faded(kPaper, 0.85f));
    row.buttons =
        &cell(std::string(line.title) + " Buttons", "", kTitleWidth + kKeysWidth, kButtonsWidth, y, Faded(kPaper, 0.85f));
    table.rows.push_back(std::move(row));
    y -= kLine;
  }
  // This comes after the loop, when the table has all its rows and their cells.
  table.Fill();
  page.SetActive(false);
  menus.keysPage = &page;
}

}  // namespace

void BuildSettings(SceneObject& canvas, UIManager& menus) {
  SceneObject& screen = MakeVeil(canvas, "Settings", 0.96f);
  UIBuilder::Place(MakeTitle(screen, "Title", "SETTINGS", 44.0f), {0.0f, 1.0f}, {240, 64}, {28, -28});
  // The focus is made before the rows because BuildSlider adds each slider to it.
  auto& focus = screen.AddComponent<MenuFocus>();

  using Data = GameSettings::Data;
  // The order here is the order on screen and in the focus: the index picks the height from kRows
  // and becomes the row in the grid.
  const SliderRow sliders[] = {
      {"lookSensitivity", "Look speed", GameSettings::kLookSensitivity, &Data::lookSensitivity, Degrees},
      {"soundVolume", "Effects", GameSettings::kVolume, &Data::soundVolume, Percent},
      {"musicVolume", "Music", GameSettings::kVolume, &Data::musicVolume, Percent},
      {"renderScale", "3D detail", GameSettings::kRenderScale, &Data::renderScale, Percent, &GameSettings::runRenderScale},
  };
  // kRows has four heights, so a fifth slider would need another one.
  for (int i = 0; i < static_cast<int>(std::size(sliders)); ++i) BuildSlider(screen, sliders[i], kRows[i], focus, i);

  engine::Button* choices[] = {
      &BuildChoice(
          screen, "invertLook", "Invert look", kRows[0], [] { return OnOff(Data::instance().invertLook); },
          [] { Flip(&Data::invertLook); }),
      &BuildChoice(
          screen, "captions", "Captions", kRows[1], [] { return OnOff(Data::instance().captions); },
          [] { Flip(&Data::captions); }),
      &BuildChoice(
          screen, "difficulty", "Difficulty", kRows[2],
          [] {
            const std::string_view name = GameSettings::Name(GameSettings::difficulty());
            std::string upper(name);
            // Moves a letter from lower to upper case, 'e' to 'E'. It holds only for names made of
            // the letters a to z; a space or a capital would turn into something else.
            for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
            return upper;
          },
          [] { GameSettings::NextDifficulty(); }),
  };
  // Choices take column 1 and rows 0 to 2, level with the first three sliders. They have no left
  // or right button, so Left goes to the slider at the same height.
  for (int i = 0; i < static_cast<int>(std::size(choices)); ++i) focus.items.push_back({choices[i], {}, {}, 1, i});

  menus.resetProgress =
      MakeButton(screen, "resetProgress", "RESET PROGRESS", kQuiet, {kColumnWidth, kRowHeight}, {kLeft, kBottomRow});
  menus.settingsBack =
      MakeButton(screen, "settingsBack", "BACK", kEmber, {kColumnWidth, kRowHeight}, {kRight, kBottomRow});
  menus.keysBtn = MakeButton(screen, "keysBtn", "KEYS", kQuiet, {kColumnWidth, kRowHeight}, {kRight, kRows[3]});
  // Row 3 follows the three choices, level with the last slider.
  focus.items.push_back({menus.keysBtn, {}, {}, 1, 3});
  // The bottom row is number 4 in both columns, so Down from the last slider or from KEYS arrives
  // here, and Left and Right cross between the two buttons.
  focus.items.push_back({menus.resetProgress, {}, {}, 0, 4});
  focus.items.push_back({menus.settingsBack, {}, {}, 1, 4});
  // The ring starts on the first slider, the item that focused points to at the start.
  focus.highlight = &FocusRing(focus.items.front().control->sceneObject());

  screen.SetActive(false);
  menus.settings = &screen;
  // Both pages hang on the canvas and not on the settings screen, so each is shown and hidden on
  // its own.
  BuildResetQuestion(canvas, menus);
  BuildKeysPage(canvas, menus);
}

}  // namespace app::scenes
