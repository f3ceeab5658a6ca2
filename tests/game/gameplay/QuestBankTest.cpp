// The question bank: what the check refuses, one message naming the file and the entry, and the
// game's own bank.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "game/gameplay/Calculator.h"
#include "game/gameplay/QuestBank.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kFile = "assets/resources/Quests.json";

// Turns the outcome into a string: the message of a refusal, or empty when the text is accepted.
// The 5 is the longest answer allowed, so "123456" is refused while "12345" passes. An exception
// of another type is not caught here and fails the test.
std::string Problem(const std::string& text) {
  try {
    QuestBank::Read(text, kFile, 5);
  } catch (const QuestBankError& e) {
    return e.what();
  }
  return "";
}

TEST(QuestBank, ABadBankIsOneMessageNamingTheFileAndTheEntry) {
  const std::string good = R"({"question": "1 + 1 = ?", "answer": "2"})";
  // Each pair is a bank text and a fragment its message must contain. Entries count from 0, so a
  // fault after one good entry is reported at [1]. In the length case, "12345 + 6789 - 12" takes
  // 17 characters and " = ?" four more, 21 in all.
  const std::pair<std::string, std::string> cases[] = {
      {"[]", "the bank holds no questions"},
      {"{}", "the bank is a JSON array of questions"},
      {"[" + good + ", ", "[1]: parse error"},
      {R"([{"question": 1e999, "answer": "2"}])", "[0].question: number overflow parsing '1e999'"},
      {std::string(100, '[') + std::string(100, ']'), "nests deeper than 64"},
      {"[" + good + ", 7]", "[1]: is not an object with a question and an answer"},
      {R"([{"answer": "2"}])", "[0].question: is missing"},
      {R"([{"question": "", "answer": "2"}])", "[0].question: is empty"},
      {"[" + good + R"(, {"question": "12345 + 6789 - 12 = ?", "answer": "2"}])",
       "[1].question: is 21 characters long; the calculator shows 20"},
      {R"([{"question": "1 + 1 = ?", "answer": 2}])", "[0].answer: is not a string"},
      {R"([{"question": "3 / 2 = ?", "answer": "1.5"}])", R"([0].answer: "1.5" cannot be typed)"},
      {R"([{"question": "?", "answer": ""}])", "[0].answer: is empty"},
      {R"([{"question": "?", "answer": "-"}])", R"([0].answer: "-" cannot be typed)"},
      {R"([{"question": "?", "answer": " 5"}])", R"([0].answer: " 5" cannot be typed)"},
      {R"([{"question": "?", "answer": "5-"}])", R"([0].answer: "5-" cannot be typed)"},
      {R"([{"question": "?", "answer": "123456"}])", R"("123456" cannot be typed: longer than 5 characters)"},
      {R"([{"question": "?", "answer": "-12345"}])", R"("-12345" cannot be typed: longer than 5 characters)"},
      {R"([{"question": "?", "answer": "05"}])", R"("05" cannot be typed: a player writes no leading zero)"},
      {R"([{"question": "?", "answer": "-0"}])", R"("-0" cannot be typed: a player writes 0)"},
  };
  for (const auto& [text, problem] : cases) {
    const std::string message = Problem(text);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with the file's name. An accepted text gives an empty message and fails here.
    EXPECT_EQ(message.rfind(std::string(kFile) + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(problem), std::string::npos) << text << "\n" << message;
  }
  // Characters, not bytes: "×" is two.
  EXPECT_EQ(Problem(R"([{"question": "1234 × 5678 + 90 = ?", "answer": "2"}])"), "");
  // The accepted side of the same limits: a lone zero, a minus before a digit, five characters
  // with the sign counted, and a zero that does not lead.
  for (const char* typeable : {"0", "-1", "12345", "-9999", "40"})
    EXPECT_EQ(Problem(R"([{"question": "?", "answer": ")" + std::string(typeable) + R"("}])"), "") << typeable;
}

TEST(QuestBank, AFileThatCannotBeReadIsNamed) {
  testsupport::TempFolder folder;
  const auto missing = folder.path() / "Quests.json";
  try {
    QuestBank::Load(missing, 5);
    FAIL() << "read a missing file";
  } catch (const QuestBankError& e) {
    EXPECT_EQ(std::string(e.what()), missing.string() + ": cannot be read");
  }
}

// Every shipped answer is the sum's own result, and the bank mixes the four operations.
TEST(QuestBank, TheGameBankHoldsSumsOfTheFourOperationsWithTheirResults) {
  const std::vector<Quest>& bank = QuestBank::Shipped();
  EXPECT_GE(bank.size(), 300u);
  std::set<std::string> operations, questions;
  int negative = 0;
  for (const Quest& quest : bank) {
    // "a op b = ?", b bracketed when negative.
    std::istringstream words(quest.question);
    std::string a, op, b, equals, mark;
    // Splitting on spaces, "7 - (-3) = ?" gives 7, -, (-3), = and ?.
    words >> a >> op >> b >> equals >> mark;
    // Has to stop the test on a malformed question, because front() below needs a b that was
    // really read.
    ASSERT_EQ(equals + mark, "=?") << quest.question;
    // Drops both brackets: "(-3)" has four characters, and the two from index 1 are "-3".
    if (b.front() == '(') b = b.substr(1, b.size() - 2);
    const long x = std::stol(a), y = std::stol(b);
    long result = 0;
    if (op == "+") result = x + y;
    if (op == "-") result = x - y;
    if (op == "\u00d7") result = x * y;
    if (op == "\u00f7") {
      // Integer division drops the remainder, so without this check 7 ÷ 2 with the answer 3 would
      // pass.
      ASSERT_EQ(x % y, 0) << quest.question;
      result = x / y;
    }
    EXPECT_EQ(quest.answer, std::to_string(result)) << quest.question;
    EXPECT_LE(quest.answer.size(), static_cast<std::size_t>(Calculator::kAnswerLength));
    operations.insert(op);
    questions.insert(quest.question);
    negative += result < 0;
  }
  // Also catches an unknown operator, which leaves result at 0 and could match an answer of 0.
  EXPECT_EQ(operations, (std::set<std::string>{"+", "-", "\u00d7", "\u00f7"}));
  EXPECT_EQ(questions.size(), bank.size()) << "no question twice";
  EXPECT_GE(negative, 30);
}

}  // namespace
