#pragma once
// The quest controller: the calculator screen with its three questions per book, the book count
// of the current game, the countdown of the timer mode, victory, the revive and out-of-time
// offers, and the reset on a mode choice or a give-up. It persists across scene loads with the
// interface it drives; the mode flags and the saved level progress live here too.

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/ManagerSingleton.h"
#include "framework/persistence/Serializable.h"
#include "game/gameplay/Answer.h"
#include "game/gameplay/Quest.h"

class Calculator : public Pelk::ManagerSingleton<Calculator> {
 public:
  // Level mode's progress, kept in "(Calculator+Data).ea" across runs.
  class Data : public Pelk::Serializable<Data> {
   public:
    static constexpr std::string_view fullName = "Calculator+Data";
    // Far beyond any player's reach, and low enough that no sum on a level or its target overflows.
    static constexpr std::int32_t kMaxLevel = 1'000'000;

    std::int32_t level = 0;         // levels won; the player sees level + 1
    std::int32_t book = 1;          // books to finish for the next victory
    std::int32_t lastSafeZone = 0;  // the map spawn point the player starts at

    // Items the inventory must hold for a victory at this level.
    std::int32_t itemReq() const;
    // A book target below 1 or a level below 0 was never saved by the game: such a record is
    // damaged.
    std::vector<std::string> Validate() const;
    // Each victory adds one level and one or two books, so `book` never passes 1 + 2 x `level`:
    // a larger level or target is brought down to its bound, one text for each.
    std::vector<std::string> Bound();
    static std::int32_t MaxBook(std::int32_t level) { return 1 + 2 * level; }

    PELK_RECORD_FIELDS(Data, level, book, lastSafeZone)
  };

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
  // A spawn point other than `current` for the next level's start; `current` when the map has
  // fewer than two.
  static int OtherSpawnPoint(int current);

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
