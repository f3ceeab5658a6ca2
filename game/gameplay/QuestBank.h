#pragma once
// The question bank, assets/resources/Quests.json: a JSON array of
//   {"question": "7 × 8 = ?", "answer": "56"}
// Reading checks every entry, since the calculator's keypad can only type whole numbers: an
// answer must be decimal digits with an optional leading minus, written as a player writes it
// (no leading zero, no "-0"), and fit the answer's length; a question must fit the calculator's
// display (Calculator::kQuestionLength characters). A bad bank, or an empty one, is one
// QuestBankError naming the file and the entry, never a half-read bank.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/Quest.h"

class QuestBankError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class QuestBank {
 public:
  // The questions of a bank's text; `file` names it in messages. Throws QuestBankError.
  static std::vector<Quest> Read(std::string_view text, const std::string& file, int maxAnswerLength);
  // Reads and checks a bank file. Throws QuestBankError, also for a file it cannot read.
  static std::vector<Quest> Load(const std::filesystem::path& path, int maxAnswerLength);
  // The game's bank, checked against the calculator's default answer length, loaded once per
  // process. Throws QuestBankError (each call, while the bank is bad).
  static const std::vector<Quest>& Shipped();
  static std::filesystem::path ShippedPath();
};
