/*
 * Turns the current control bindings into the text of each row's key and button cells. Fill walks
 * the rows when the page is enabled, KeysOf and ButtonsOf collect the names, and Joined strings
 * them together.
 */
#include "app/scenes/interface/KeyTable.h"

#include <algorithm>
#include <string_view>

namespace app::scenes {
namespace {

std::string_view ButtonName(engine::GamepadButton button) {
  using engine::GamepadButton;
  // The four directions share one name, which ButtonsOf then lists once. A value without a name
  // reads "?".
  switch (button) {
    case GamepadButton::South: return "South";
    case GamepadButton::East: return "East";
    case GamepadButton::West: return "West";
    case GamepadButton::North: return "North";
    case GamepadButton::DpadUp:
    case GamepadButton::DpadDown:
    case GamepadButton::DpadLeft:
    case GamepadButton::DpadRight: return "D-pad";
    case GamepadButton::Start: return "Start";
    case GamepadButton::Back: return "Back";
    case GamepadButton::Count: break;
  }
  return "?";
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  // No separator goes in while the text is still empty, so none leads the result.
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
  return text.empty() ? "-" : text;
}

}  // namespace

std::string KeyTable::KeysOf(const Row& row) {
  std::vector<std::string> words;
  if (!row.moreKeys.empty()) words.push_back(row.moreKeys);
  if (row.range && row.actions.size() >= 2) {
    const ControlBinding &first = Controls::Of(row.actions[0]), &last = Controls::Of(row.actions[1]);
    std::vector<std::string> pairs;
    // Pairs the first action's keys with the second's by position: keys {A, B} and {Y, Z} read
    // "A-Y/B-Z". A key without a partner is left out.
    for (std::size_t i = 0; i < std::min(first.keys.size(), last.keys.size()); ++i)
      pairs.push_back(std::string(engine::KeyName(first.keys[i])) + "-" + std::string(engine::KeyName(last.keys[i])));
    return Joined(pairs, "/");
  }
  for (const Action action : row.actions) {
    std::vector<std::string> own;
    for (const engine::Key key : Controls::Of(action).keys) own.emplace_back(engine::KeyName(key));
    // An action without keys is skipped, or Joined would put a "-" among the other words.
    if (!own.empty()) words.push_back(Joined(own, "/"));
  }
  return Joined(words, " ");
}

std::string KeyTable::ButtonsOf(const Row& row) {
  std::vector<std::string> names;
  if (!row.moreButtons.empty()) names.push_back(row.moreButtons);
  for (const Action action : row.actions)
    for (const engine::GamepadButton button : Controls::Of(action).buttons) {
      const std::string name(ButtonName(button));
      // A linear search keeps the names in the order they were first met.
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  return Joined(names, " ");
}

void KeyTable::Fill() {
  for (const Row& row : rows) {
    // A row may lack either cell.
    if (row.keys) row.keys->text = KeysOf(row);
    if (row.buttons) row.buttons->text = ButtonsOf(row);
  }
}

}  // namespace app::scenes
