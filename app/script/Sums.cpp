/*
 * Works out the answer to a written sum in one pass from left to right. AnswerOf asks a Reader for
 * a number, an operator, a number and an equals sign, and each successful read takes its
 * characters off the front of the remaining text, so the order of the calls is the grammar.
 */
#include "app/script/Sums.h"

#include <utility>

namespace app::script {
namespace {

constexpr std::string_view kMinusSign = "\u2212";

// Reads the question from its front, a token at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Take(std::string_view token) {
    SkipBlanks();
    if (!text_.starts_with(token)) return false;
    text_.remove_prefix(token.size());
    return true;
  }

  std::optional<std::int64_t> Number() {
    const bool bracketed = Take("(");
    SkipBlanks();
    // The sign must touch its digits: "-12" is read, while "- 12" finds no digit and fails.
    const bool negative = TakeHere("-") || TakeHere(kMinusSign);
    std::int64_t value = 0;
    int digits = 0;
    // Nine digits at most go into value, so the product of two numbers stays below 10^18 and fits
    // 64 bits; a tenth is only counted, which makes the number fail below.
    for (; !text_.empty() && text_.front() >= '0' && text_.front() <= '9'; text_.remove_prefix(1))
      if (++digits <= 9) value = value * 10 + (text_.front() - '0');
    if (digits == 0 || digits > 9 || (bracketed && !Take(")"))) return std::nullopt;
    return negative ? -value : value;
  }

  // The operator, as one of + - * /; 0 for none.
  char Operator() {
    constexpr std::pair<std::string_view, char> kOperators[] = {{"+", '+'},      {"-", '-'},      {kMinusSign, '-'},
                                                                {"\u00D7", '*'}, {"x", '*'},      {"X", '*'},
                                                                {"*", '*'},      {"\u00F7", '/'}, {"/", '/'}};
    for (const auto& [spelling, op] : kOperators)
      if (Take(spelling)) return op;
    return 0;
  }

 private:
  bool TakeHere(std::string_view token) {
    if (!text_.starts_with(token)) return false;
    text_.remove_prefix(token.size());
    return true;
  }
  void SkipBlanks() {
    while (!text_.empty() && (text_.front() == ' ' || text_.front() == '\t')) text_.remove_prefix(1);
  }

  std::string_view text_;
};

}  // namespace

std::optional<std::int64_t> AnswerOf(std::string_view question) {
  Reader reader(question);
  const std::optional<std::int64_t> left = reader.Number();
  const char op = reader.Operator();
  const std::optional<std::int64_t> right = reader.Number();
  if (!left || !op || !right || !reader.Take("=")) return std::nullopt;
  switch (op) {
    case '+': return *left + *right;
    case '-': return *left - *right;
    case '*': return *left * *right;
    default:
      // The test for 0 comes first because % by 0 is undefined; -7 ÷ 2 leaves -1, so it has no
      // answer either.
      if (*right == 0 || *left % *right != 0) return std::nullopt;
      return *left / *right;
  }
}

}  // namespace app::script
