#pragma once
// The quest controller: the calculator screen with its three questions per book, the book count
// of the current game, the countdown of the timer mode, victory, the revive and out-of-time
// offers, and the reset on a mode choice or a give-up. It persists across scene loads with the
// interface it drives; the mode flags live here too. The saved level progress is LevelRecord's;
// the player and the inventory call on the controller through QuestControl.h.

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/ManagerSingleton.h"
#include "game/gameplay/Answer.h"
#include "game/gameplay/LevelRecord.h"
#include "game/gameplay/Quest.h"

class Calculator : public Pelk::ManagerSingleton<Calculator> {
 public:
  // Level mode's progress; the record file and the game's code keep this name for it.
  using Data = LevelRecord;

  // The mode flags, set by the mode choice; never saved.
  static inline bool isUseTimer = false;   // a countdown for every question
  static inline bool isStoryMode = false;  // story or level mode: the warm look, victory by books
  static inline bool isLevel = false;      // level mode: the saved progress advances
  static inline std::int32_t adCount = 0;  // gives-up since the last ad of a catch or a time-out

  // Books to finish outside level mode.
  static constexpr int kFreeTarget = 8;
  // The default of maxAnswerLength, which the shipped question bank is checked against.
  static constexpr int kAnswerLength = 5;
  // Characters of a question the calculator's display shows, on its one line.
  static constexpr std::size_t kQuestionLength = 20;

  float time = 30.0f;                   // seconds for one question
  int maxAnswerLength = kAnswerLength;  // a leading minus counts
  engine::Ref<engine::Text> questDisplayText;
  engine::Ref<engine::Text> bookText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> userAnswerText;
  engine::Ref<engine::Text> timeCounter;
  engine::Ref<engine::SceneObject> root;  // the calculator screen
  engine::Ref<engine::SceneObject> revive;
  engine::Ref<engine::SceneObject> outOfTime;
  engine::Ref<engine::SceneObject> timerGroup;
  engine::Ref<engine::SceneObject> victory;
  engine::Ref<engine::Animator> animator;  // the calculator figure; trigger "Talk"
  engine::Ref<engine::Button> actionBtn;
  std::vector<engine::Ref<Answer>> checkMarks;  // exactly three
  std::vector<Quest> quests;                    // the question bank

  int safeZone = 0;  // the spawn point of a revive and, outside level mode, of the start

  int targetBook() const;
  int currentBook() const { return _currentBook; }
  void currentBook(int value);
  const std::optional<std::string>& answer() const { return _answer; }
  void answer(std::string value);
  bool IsDoingQuest() const;

  void OpenQuest();
  void SendNumber(int num);
  void SendSubstractCommand();
  void SendClearCommand();
  void SubmitAnswer();
  void PlayAnimation();
  void CheckVictory();
  void Victory();
  void ShowAdsOrRevive();
  void Revive();
  void NoRevive();
  void ReviveOutOfTime();
  void NoReviveOutOfTime();
  void WarpToSafeZone();
  void Reload();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float currentTime() const { return _currentTime; }
  void currentTime(float value);
  void LoadQuest();
  void RandomQuest();
  void HideBlood();
  // The book's last answer is in: the screen closes 1 s of real time later.
  engine::Routine CompleteBook(bool reachesTarget);

  float lastTime = 100.0f;
  float _currentTime = 0.0f;
  int numQuest = 0;
  int _currentBook = 0;
  std::optional<std::string> _answer;  // empty until the first question is loaded
  Quest currentQuest;
  bool isCompleted = false;
  engine::RoutineHandle completion_;  // the pending close of a finished book
  bool levelAdvanced_ = false;        // this game's level victory has moved the record on
};
