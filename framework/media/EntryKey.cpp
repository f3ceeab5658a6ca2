/*
 * Turns free text into keys and keys into spaced labels. It tests bytes against ASCII ranges, so
 * the locale has no effect and bytes outside ASCII are dropped.
 */
#include "framework/media/EntryKey.h"

namespace Pelk {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string EntryKey::From(std::string_view input) {
  // The underscore keeps the key a valid identifier: "2nd Door" gives "_2ndDoor".
  std::string key = !input.empty() && IsDigit(input.front()) ? "_" : "";
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    // The possessive s of a quoted name goes with its apostrophe: "Enemy's" gives "Enemy".
    const bool quotedS = (c == 's' || c == 'S') && i > 0 && (input[i - 1] == '\'' || input[i - 1] == '"');
    if ((IsLetter(c) || IsDigit(c)) && !quotedS) key += c;
  }
  return key;
}

std::string EntryKey::Title(std::string_view key) {
  if (key.empty()) return {};
  // From also drops the underscore, so "_2ndDoor" is labelled "2nd Door".
  const std::string words = From(key);
  std::string title;
  for (std::size_t i = 0; i < words.size(); ++i) {
    title += words[i];
    // Digits and runs of capitals do not split: "UIDoor2Open" stays one word.
    if (i + 1 < words.size() && words[i] >= 'a' && words[i] <= 'z' && words[i + 1] >= 'A' && words[i + 1] <= 'Z')
      title += ' ';
  }
  return title;
}

}  // namespace Pelk
