/*
 * Turns the JSON text of a question bank into a list of quests, or throws at the first thing wrong
 * with it. Load reads a file and passes its text to Read, where a short-lived Reader checks the
 * array and then each entry in order. Every failure inside Reader goes through Fail, which puts
 * the file and the entry's place before the problem. Shipped keeps the result of one successful
 * Load for the rest of the process.
 */
#include "game/gameplay/QuestBank.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/core/Assets.h"
#include "framework/core/String.h"
#include "game/gameplay/Calculator.h"

namespace {

// Why a typed answer could never equal `answer`, or nothing when one can.
std::optional<std::string> Untypeable(std::string_view answer, int maxAnswerLength) {
  // The minus is set aside so the digit checks see only what follows it; a lone "-" leaves nothing
  // and is refused below.
  const std::string_view digits = answer.starts_with('-') ? answer.substr(1) : answer;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return "cannot be typed: the keypad types whole numbers";
  if (digits.size() > 1 && digits.front() == '0') return "cannot be typed: a player writes no leading zero";
  // "-0" passes the checks above, its digits being the single "0", so it needs its own; "-05" has
  // already failed as a leading zero.
  if (answer == "-0") return "cannot be typed: a player writes 0";
  // The minus counts towards the length: with a limit of 3, "-12" fits and "-123" does not. Only
  // ASCII is left by now, so bytes equal characters.
  if (static_cast<int>(answer.size()) > maxAnswerLength)
    return "cannot be typed: longer than " + std::to_string(maxAnswerLength) + " characters";
  return std::nullopt;
}

// Writes the text as a JSON string, so quotes and control characters show escaped in the message.
// The replace handler substitutes invalid UTF-8, where the default one would throw and hide the
// real problem.
std::string Quoted(std::string_view text) {
  return engine::Json(std::string(text)).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

class Reader {
 public:
  Reader(const std::string& file, int maxAnswerLength) : file_(file), maxAnswerLength_(maxAnswerLength) {}

  std::vector<Quest> Read(std::string_view text) const {
    engine::Json bank;
    try {
      bank = engine::Assets::ParseJson(text);
    } catch (const std::invalid_argument& e) {
      // Rethrown as a QuestBankError, so callers have one type to catch; the empty entry means the
      // whole file is at fault.
      Fail("", e.what());
    }
    if (!bank.is_array()) Fail("", "the bank is a JSON array of questions");
    if (bank.empty()) Fail("", "the bank holds no questions");
    std::vector<Quest> quests;
    quests.reserve(bank.size());
    // Places count from 0, so the second question is "[1]" in messages.
    for (std::size_t i = 0; i < bank.size(); ++i) quests.push_back(Entry(bank[i], "[" + std::to_string(i) + "]"));
    return quests;
  }

 private:
  Quest Entry(const engine::Json& json, const std::string& entry) const {
    if (!json.is_object()) Fail(entry, "is not an object with a question and an answer");
    // Braces evaluate left to right, so an entry lacking both fields is reported for its question.
    Quest quest{Text(json, entry, "question"), Text(json, entry, "answer")};
    // Counts code points, not bytes: "7 × 8 = ?" is 9 characters but 10 bytes in UTF-8.
    if (const std::size_t length = Pelk::String::CodePoints(quest.question); length > Calculator::kQuestionLength)
      Fail(entry + ".question", "is " + std::to_string(length) + " characters long; the calculator shows " +
                                    std::to_string(Calculator::kQuestionLength));
    if (const auto problem = Untypeable(quest.answer, maxAnswerLength_))
      Fail(entry + ".answer", Quoted(quest.answer) + " " + *problem);
    return quest;
  }

  std::string Text(const engine::Json& json, const std::string& entry, const char* field) const {
    const std::string at = entry + "." + field;
    const auto found = json.find(field);
    if (found == json.end()) Fail(at, "is missing");
    if (!found->is_string()) Fail(at, "is not a string");
    std::string text = found->get<std::string>();
    if (text.empty()) Fail(at, "is empty");
    return text;
  }

  [[noreturn]] void Fail(std::string_view entry, std::string_view problem) const {
    std::string message = file_ + ": ";
    if (!entry.empty()) message += std::string(entry) + ": ";
    throw QuestBankError(message + std::string(problem));
  }

  // Held by reference, so a Reader must not outlive the name it was given; QuestBank::Read uses
  // one only within a single expression.
  const std::string& file_;
  int maxAnswerLength_;
};

}  // namespace

std::vector<Quest> QuestBank::Read(std::string_view text, const std::string& file, int maxAnswerLength) {
  return Reader(file, maxAnswerLength).Read(text);
}

std::vector<Quest> QuestBank::Load(const std::filesystem::path& path, int maxAnswerLength) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw QuestBankError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return Read(text.str(), path.string(), maxAnswerLength);
}

std::filesystem::path QuestBank::ShippedPath() { return engine::Assets::folder() / "resources" / "Quests.json"; }

const std::vector<Quest>& QuestBank::Shipped() {
  static std::mutex mutex;
  static std::optional<std::vector<Quest>> shipped;
  // Held during the load too, so threads arriving together wait for one read. If Load throws,
  // `shipped` stays empty and the next call tries again.
  std::lock_guard lock(mutex);
  if (!shipped) shipped = Load(ShippedPath(), Calculator::kAnswerLength);
  return *shipped;
}
