/*
 * Runs a game book by book: opening one draws a question, the keypad calls build the answer as
 * text, and submitting marks it, then draws the next question or closes the book. The book count
 * goes through one setter, which clamps it, writes the label and checks for victory. Giving up
 * after a catch or a time-out leads to NoRevive, which loads the scene and resets this object's
 * state by hand.
 */
#include "game/gameplay/Calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "framework/core/String.h"
#include "framework/media/Audio.h"
#include "framework/services/FAdsK.h"
#include "framework/services/SocialManager.h"
#include "game/gameplay/ItemManager.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/MapSkin.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/QuestControl.h"

namespace {

constexpr int kQuestionsPerBook = 3;
constexpr int kGameScene = 1;

void Play(Pelk::AudioList key) { Pelk::Audio::Play(key, 1.0f); }

}  // namespace

int Calculator::targetBook() const { return isLevel ? Data::instance().book : kFreeTarget; }

void Calculator::currentBook(int value) {
  // With a target of 8 and 8 books done, one more asks for 9 but is stored as 8, and the victory
  // check runs again.
  _currentBook = std::min(value, targetBook());
  bookText->text =
      isStoryMode ? Pelk::String::format("{0}/{1}", _currentBook, targetBook()) : std::to_string(_currentBook);
  CheckVictory();
}

void Calculator::answer(std::string value) {
  userAnswerText->text = value;
  _answer = std::move(value);
}

bool Calculator::IsDoingQuest() const { return root->activeSelf(); }

void Calculator::currentTime(float value) {
  _currentTime = value;
  const float whole = std::floor(value);
  if (lastTime > whole) {
    lastTime = whole;
    // The fast tick begins below 3.0: 2.99 floors to 2, while 3.0 still gives the normal one.
    Play(whole < 3.0f ? Pelk::AudioList::TimerFast : Pelk::AudioList::TimerNormal);
  }
  // Rounded halves to even; a whole number, so a moment below zero shows "0", never "-0".
  timeCounter->text = std::to_string(static_cast<int>(std::nearbyint(value)));
}

void Calculator::OnStart() {
  if (actionBtn) actionBtn->onClick.Subscribe([] { Player::instance->TryAction(); });
  if (isLevel && Data::instance().level == 1) Pelk::SocialManager::instance->RequestRating();
}

void Calculator::OnUpdate() {
  if (actionBtn) {
    // The button stays clickable; it is only drawn while something usable is in reach.
    if (auto* image = actionBtn->GetComponent<engine::Image>())
      image->enabled(Player::instance && Player::instance->IsInteractable());
  }
  // Asking for a time above zero opens the panel once per countdown; nothing more happens here
  // until the time is refilled.
  if (IsDoingQuest() && isUseTimer && currentTime() > 0.0f) {
    currentTime(currentTime() - engine::Time::delta());
    if (currentTime() <= 0.0f) outOfTime->SetActive(true);
  }
}

void Calculator::OpenQuest() {
  timerGroup->SetActive(isUseTimer);
  root->SetActive(true);
  currentTime(time);
  RandomQuest();
  LoadQuest();
}

void Calculator::RandomQuest() {
  // Range leaves out its upper bound, so size() is not drawn; the bank must hold at least one
  // question.
  currentQuest = quests.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(quests.size()))));
}

void Calculator::LoadQuest() {
  questDisplayText->text = currentQuest.question;
  answer("");
}

void Calculator::SendNumber(int num) {
  if (isCompleted) return;
  const std::string typed = _answer.value_or("");
  // The length is tested before the digit is added: with a limit of 5, "-123" still takes one and
  // "-1234" takes none. A num above 9 would add more than one character.
  if (static_cast<int>(typed.size()) < maxAnswerLength) answer(typed + std::to_string(num));
}

void Calculator::SendSubstractCommand() {
  if (isCompleted || !_answer.value_or("").empty()) return;
  answer("-");
}

void Calculator::SendClearCommand() {
  if (isCompleted) return;
  answer("");
}

void Calculator::SubmitAnswer() {
  if (isCompleted || !_answer || _answer->empty()) return;
  PlayAnimation();
  // Compared as text, so "07" is wrong where the bank holds "7".
  const bool ok = *_answer == currentQuest.answer;
  checkMarks.at(static_cast<std::size_t>(numQuest))->UpdateMark(ok);
  Play(ok ? Pelk::AudioList::Success : Pelk::AudioList::Failed);
  ++numQuest;
  // The screen stays open for a second after the third answer and the countdown still runs, so an
  // answer given with 0.4 s left would otherwise end in a time-out.
  currentTime(time);
  if (numQuest < kQuestionsPerBook) {
    OpenQuest();
    return;
  }

  const bool allRight = std::all_of(checkMarks.begin(), checkMarks.end(),
                                    [](const engine::Ref<Answer>& mark) { return mark->IsCorrectAnswer(); });
  // Read before the count moves: with 7 of 8 done, 7 + 1 reaches the target. Read afterwards, the
  // step from 6 to 7 would pass too.
  const bool reachesTarget = currentBook() + 1 >= targetBook();
  // In story and level modes every finished book counts; in the free modes only a faultless one.
  if (allRight || isStoryMode) currentBook(currentBook() + 1);
  numQuest = 0;
  isCompleted = true;
  completion_ = StartRoutine(CompleteBook(reachesTarget));
}

engine::Routine Calculator::CompleteBook(bool reachesTarget) {
  // Real time, because a victory has stopped the game clock by now and a wait in game time would
  // not end.
  co_await engine::WaitRealSeconds{1.0f};
  // No ad over the book that wins.
  if (!reachesTarget) FAdsK::ShowAds();
  root->SetActive(false);
  isCompleted = false;
}

void Calculator::PlayAnimation() { animator->SetTrigger("Talk"); }

void Calculator::CheckVictory() {
  if (!isStoryMode) return;
  if (currentBook() >= targetBook() && ItemManager::instance->IsFullItem()) Victory();
}

void Calculator::Victory() {
  victory->SetActive(true);
  engine::Time::scale(0.0f);
  // Once a game: a book or an item taken while the panel is up must not win the level again.
  if (!isLevel || levelAdvanced_) return;
  levelAdvanced_ = true;
  Data::instance().Advance(Map::instance ? static_cast<int>(Map::instance->spawnPoints.size()) : 0);
}

void Calculator::ShowAdsOrRevive() {
  // With no give-up counted, a catch offers the revive. Declining through NoRevive makes the count
  // 1, so the next catch restarts at once with an ad. The zero is written after NoRevive, which
  // adds one, so the catch after that offers again.
  if (adCount <= 0) {
    revive->SetActive(true);
    return;
  }
  NoRevive();
  FAdsK::ShowAds();
  adCount = 0;
}

void Calculator::Revive() {
  WarpToSafeZone();
  Player::instance->Revive();
  HideBlood();
  revive->SetActive(false);
}

void Calculator::NoRevive() {
  ++adCount;
  // This object outlives the scene load, so loading alone would keep the old book count and open
  // panels.
  engine::Scenes::Load(kGameScene);
  // Reload clears the count, closes the screens and the blood.
  Reload();
  ItemManager::instance->Reload();
}

void Calculator::ReviveOutOfTime() {
  FAdsK::ShowAds();
  outOfTime->SetActive(false);
  currentTime(time);
}

void Calculator::NoReviveOutOfTime() {
  // Cleared before NoRevive counts this give-up, so the count leaves here as 1, not 0 as after a
  // catch.
  if (adCount >= 1) {
    FAdsK::ShowAds();
    adCount = 0;
  }
  NoRevive();
}

void Calculator::WarpToSafeZone() { Player::instance->Warp(safeZone); }

void Calculator::Reload() {
  currentBook(0);
  // A new game starts with no screen of the old one open, at the first question of its next
  // book, and with the level's victory still to win.
  completion_.Stop();
  isCompleted = false;
  numQuest = 0;
  levelAdvanced_ = false;
  root->SetActive(false);
  revive->SetActive(false);
  outOfTime->SetActive(false);
  HideBlood();

  const std::vector<MapSkin*> skins = engine::FindObjectsOfType<MapSkin>();
  levelText->text = "LEVEL " + std::to_string(Data::instance().level + 1);
  levelText->sceneObject().SetActive(isLevel);
  for (MapSkin* skin : skins) skin->LoadSkin(isStoryMode ? 0 : 1);
  safeZone = isStoryMode ? 0 : (isUseTimer ? 2 : 1);
  if (isLevel && Data::instance().level == 1) Pelk::SocialManager::instance->RequestRating();
}

void Calculator::HideBlood() {
  // No overlay, no blood to hide.
  engine::SceneObject* blood = engine::FindWithTag("Finish");
  if (!blood) return;
  if (auto* image = blood->GetComponent<engine::Image>()) engine::Fade::Alpha(*image, 0.0f, 0.0f);
}

bool QuestControl::IsLevelMode() { return Calculator::isLevel; }

int QuestControl::SafeZone() { return Calculator::instance ? Calculator::instance->safeZone : 0; }

bool QuestControl::IsDoingQuest() { return Calculator::instance->IsDoingQuest(); }

void QuestControl::ClearAdCount() { Calculator::adCount = 0; }

void QuestControl::VictoryIfBooksDone() {
  Calculator& calculator = *Calculator::instance;
  // The setter clamps the count to the target, so equality is enough.
  if (calculator.currentBook() == calculator.targetBook()) calculator.Victory();
}
