#pragma once
// The keys of the framework's asset tables (sound and pool entries): a free-form name made into
// an identifier such as "EnemyAttack", and a key spelt out as words ("Enemy Attack") for editing.

#include <string>
#include <string_view>

namespace Pelk {

class EntryKey {
 public:
  // "_" first when the input starts with a digit; then only ASCII letters and digits survive,
  // less any s (either case) right after an apostrophe or a double quote.
  static std::string From(std::string_view input);
  // From(key) with a space between each lower-case letter and a capital after it; "" for "".
  static std::string Title(std::string_view key);
};

}  // namespace Pelk
