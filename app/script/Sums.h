#pragma once
// Reads a sum as the calculator screen shows it, for `solve`.

#include <cstdint>
#include <optional>
#include <string_view>

namespace app::script {

// The answer to a question such as "7 × 8 = ?", "-12 + 5 = ?" or "48 ÷ 6 = ?": two whole numbers,
// each perhaps negative ("-" or "−") or in brackets, joined by + − × ÷ (or - x * /), then "=" and
// whatever follows it. Nullopt for any other text, and for a division by 0 or with a remainder.
std::optional<std::int64_t> AnswerOf(std::string_view question);

}  // namespace app::script
