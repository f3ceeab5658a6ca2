/*
 * Reads the screen once a frame and makes at most one press in answer. ReadInput first tallies
 * what changed, then goes down the screens in order of priority and stops at the first it can act
 * on; the house is played only when none of them wants anything. A press spans two frames: Press
 * puts the finger down and sets pressing_, and the next ReadInput lifts it at the same spot before
 * anything else is chosen. The tallies come from comparing this frame's state with the one kept
 * from the last.
 */
#include "app/autoplay/Autoplayer.h"

#include "app/script/ScreenReading.h"
#include "app/script/Sums.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServer.h"
#include "engine/services/AdScreen.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/ItemManager.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/RunBtn.h"

namespace app::autoplay {
namespace {

using engine::Input;

int HeldItems() {
  const ItemManager* items = ItemManager::instance.get();
  if (!items) return 0;
  int held = 0;
  for (const engine::Ref<ItemSlot>& slot : items->itemSlots)
    if (slot != nullptr && slot->itemData.render) ++held;
  return held;
}

// The free modes want books and items for ever; the others only what the victory still lacks.
HouseWalk::Wants WhatIsWanted(AutoplayMode mode) {
  const Calculator& calculator = *Calculator::instance;
  if (!HasVictory(mode)) return {};
  // At 7 of 7 books with 2 items held, only items are still looked for; a third item ends that
  // too.
  return {.books = calculator.currentBook() < calculator.targetBook(), .items = HeldItems() < 3};
}

}  // namespace

Autoplayer::Autoplayer(AutoplayMode mode, std::int32_t seed) {
  report_.mode = mode;
  report_.seed = seed;
}

// The frame count and game time are read at the moment of the call, the rest is what Count and
// ReadInput have gathered. Before a mode is chosen the time is 0.
AutoplayReport Autoplayer::report() const {
  AutoplayReport report = report_;
  report.frames = engine::Time::frame();
  report.gameSeconds = chosenAt_ ? engine::Time::time() - *chosenAt_ : 0.0;
  return report;
}

void Autoplayer::ReadInput() {
  if (finished_) return;
  buttons_ = engine::FindObjectsOfType<engine::Button>();
  // Comes before the early returns below, so that a catch or a new item is also seen in a frame
  // spent on lifting the finger.
  Count();
  if (pressing_) {
    Input::FingerUp(kFinger, pressAt_);
    pressing_ = false;
    return;
  }
  if (Shown("victoryBack")) {
    report_.victory = HasVictory(report_.mode);
    Quit();
    return;
  }
  // The rating prompt is put off, as most players do.
  for (const std::string_view panel : {std::string_view("AdClose"), std::string_view("RateClose")})
    if (Press(panel)) return;
  if (Press(TutorialClose(report_.mode))) {
    // Only the first close after the choice sets the time; a panel closed again later leaves it
    // alone.
    if (chosenAt_ && !report_.pageClosedAt) report_.pageClosedAt = engine::Time::time() - *chosenAt_;
    return;
  }
  if (Press("ReviveYes")) {
    ++report_.revives;
    return;
  }
  if (Press("OutOfTimeYes")) return;
  if (script::ShownQuestion()) {
    TypeAnswer();
    return;
  }
  if (!chosenAt_) {
    // Until the mode's button shows, the play button is pressed to get there. Game time counts
    // from the finger going down on the mode's button.
    if (Press(ModeButton(report_.mode)))
      chosenAt_ = engine::Time::time();
    else
      Press("playBtn");
    return;
  }
  PlayHouse();
}

void Autoplayer::Count() {
  if (const engine::AdScreen* ads = engine::AdScreen::current();
      ads && ads->video() && ads->video()->shownAt != adShownAt_) {
    // An ad is told from the one before by the time it was shown, so a video that stays up for 300
    // frames counts once.
    adShownAt_ = ads->video()->shownAt;
    ++report_.adsShown;
  }
  const double since = chosenAt_ ? engine::Time::time() - *chosenAt_ : 0.0;
  if (Grandma::isOver && !caught_) {
    ++report_.catches;
    report_.caughtAt.push_back(since);
  }
  if (!Grandma::isOver && caught_) report_.upAt.push_back(since);
  caught_ = Grandma::isOver;
  const bool hidden = Player::instance && Player::instance->hiddenIn();
  if (hidden && !hidden_) ++report_.hides;
  hidden_ = hidden;
  const int held = HeldItems();
  // Only rises count: going from 1 held to 3 adds 2, and using an item takes nothing off.
  if (held > heldItems_) report_.items += held - heldItems_;
  heldItems_ = held;
  // The victory moves the level's record on: the target is that of the game it won.
  if (chosenAt_ && Calculator::instance) {
    report_.books = Calculator::instance->currentBook();
    if (!Calculator::instance->victory->activeSelf()) report_.target = Calculator::instance->targetBook();
  }
}

std::optional<engine::Vec2> Autoplayer::Shown(std::string_view button) const {
  return script::ShownButton(button, buttons_);
}

// Returns false and leaves the walk alone when the button is not shown, which lets ReadInput try
// one button after another.
bool Autoplayer::Press(std::string_view button) {
  const std::optional<engine::Vec2> at = Shown(button);
  if (!at) return false;
  walk_.Stop();
  pressAt_ = *at;
  Input::FingerDown(kFinger, pressAt_);
  pressing_ = true;
  return true;
}

// One key a press; a new answer begins once the typed one is cleared for the next question.
void Autoplayer::TypeAnswer() {
  walk_.Stop();
  if (typing_.empty()) {
    const Calculator& calculator = *Calculator::instance;
    // The last answer still stands in the field. typing_ is already empty by then, so going on
    // would answer the same question twice.
    if (!calculator.userAnswerText->text.empty()) return;
    const std::optional<std::int64_t> answer = script::AnswerOf(script::ShownQuestion()->text);
    if (!answer) return;
    // A wrong answer is the right one plus one: 13 for 12. sums_ rises once for each answer begun,
    // not for each key, so the choice holds for the whole answer.
    typing_ = script::KeypadPresses(AnswersWrongly(report_.seed, sums_++) ? *answer + 1 : *answer);
    typed_ = 0;
  }
  // typed_ moves on only if the key was there to press; otherwise the same key is tried again.
  // Clearing typing_ after the last key marks the answer as done.
  if (Press(typing_.at(typed_)) && ++typed_ == typing_.size()) typing_.clear();
}

void Autoplayer::PlayHouse() {
  if (!Shown("RunBtn") || !Player::instance || Grandma::isOver) {
    walk_.Stop();
    return;
  }
  const bool run = walk_.Play(WhatIsWanted(report_.mode));
  // Play tells whether the bot should run now, and the button is pressed only when that differs
  // from the present state.
  if (run != RunBtn::isRun) Press("RunBtn");
}

void Autoplayer::Quit() {
  walk_.Stop();
  // Makes each later ReadInput return at once, so the quit event is posted a single time.
  finished_ = true;
  engine::Engine::current().GetServer<engine::PlatformServer>()->window().Post(engine::AppEvent::Quit);
}

}  // namespace app::autoplay
