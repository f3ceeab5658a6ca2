#pragma once
// What the player and the inventory ask of the quest controller, declared apart from it so they
// reach it without the calculator screen's header: the controller calls on both of them, and
// they back on it. Calculator.cpp defines these.

class QuestControl {
 public:
  // Level mode: the saved progress advances, and a game starts where the record says.
  static bool IsLevelMode();
  // The spawn point of a revive and, outside level mode, of the start; 0 with no controller.
  static int SafeZone();
  // The calculator screen shows.
  static bool IsDoingQuest();
  // A revive: the gives-up that lead to an ad are counted from none again.
  static void ClearAdCount();
  // With the inventory full, the level is won once the books are done too.
  static void VictoryIfBooksDone();
};
