/*
 * Turns the text of a script into a list of typed commands, or into one error with its line
 * number. LoadScript reads the bytes and ParseScript cuts them into lines, drops comments and
 * passes what is left to ReadCommand. That finds the row of kSyntax with the command's name,
 * checks the number of words and lets the row's reader build the command through Arguments. The
 * first error ends the parse and no partial script is returned. The string views point into the
 * caller's text, so whatever a command keeps is copied into a std::string.
 */
#include "app/script/Script.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/StdCompat.h"

namespace app::script {
namespace {

using engine::Vec2;

// The carriage return counts as a blank because lines are cut at the newline alone, so a file with
// CRLF endings reads the same as one without.
constexpr std::string_view kBlanks = " \t\r";

// The line up to its comment: a '#' that begins the line or follows a blank.
std::string_view StripComment(std::string_view line) {
  // "wait 5 # rest" becomes "wait 5 ", while "press a#b" stays whole. This runs before the command
  // is known, so an awaited log text is cut at such a '#' too.
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || kBlanks.find(line[i - 1]) != std::string_view::npos)) return line.substr(0, i);
  return line;
}

std::string_view Trim(std::string_view text) {
  // A text of nothing but blanks has no first character to keep and gives an empty view. Past that
  // check the search from the end must find something.
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string_view::npos;
       at = text.find_first_not_of(kBlanks, at)) {
    // The last word may have no blank after it; the search then gives npos, and min turns that
    // into the end of the text.
    const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The arguments of one command; the first bad one leaves its message in `error`.
class Arguments {
 public:
  // The readers index words_ without a check. They rely on ReadCommand having compared the count
  // with the row and padded the list to the row's most.
  explicit Arguments(std::vector<std::string_view> words) : words_(std::move(words)) {}

  std::int64_t Frames(std::size_t i) {
    std::int64_t value = 0;
    const std::string_view word = words_[i];
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails, and a number too large for 64 bits fails
    // through the error code. The value is still returned, but ReadCommand drops the command once
    // an error is set.
    if (failure != std::errc() || end != word.data() + word.size() || value < 0)
      Fail("bad frame count '" + std::string(word) + "' (a whole number, 0 or more)");
    return value;
  }
  float Fraction(std::size_t i) { return Number(i, 0.0, 1.0, "fraction"); }
  float StickValue(std::size_t i) { return Number(i, -1.0, 1.0, "stick value"); }
  // Braces evaluate from left to right, so when both coordinates are bad the message names the
  // first.
  Vec2 FractionPoint(std::size_t i) { return {Fraction(i), Fraction(i + 1)}; }

  engine::Key Key(std::size_t i) {
    std::string name(words_[i]);
    // A letter in either case; every other key by its name as the input layer spells it.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    if (const std::optional<engine::Key> key = engine::KeyNamed(name)) return *key;
    Fail("unknown key '" + std::string(words_[i]) + "'");
    // Only fills the return type: the error set above makes ReadCommand discard the command.
    return engine::Key::A;
  }

  engine::GamepadButton Button(std::size_t i) {
    using engine::GamepadButton;
    constexpr std::pair<std::string_view, GamepadButton> kButtons[] = {
        {"South", GamepadButton::South},       {"East", GamepadButton::East},
        {"DpadUp", GamepadButton::DpadUp},     {"DpadDown", GamepadButton::DpadDown},
        {"DpadLeft", GamepadButton::DpadLeft}, {"DpadRight", GamepadButton::DpadRight}};
    // The match is exact, capitals included: "South" is found and "south" is not.
    for (const auto& [name, button] : kButtons)
      if (words_[i] == name) return button;
    Fail("unknown button '" + std::string(words_[i]) + "'");
    return GamepadButton::South;
  }

  // The optional word of solve: nothing, or "wrong".
  bool Wrong() {
    // Word 0 exists even for a bare "solve", because the list was padded with an empty word.
    if (!words_[0].empty() && words_[0] != "wrong")
      Fail("bad word '" + std::string(words_[0]) + "' (nothing or 'wrong')");
    return words_[0] == "wrong";
  }

  std::string_view Word(std::size_t i) const { return words_[i]; }
  void Fail(std::string message) {
    // Later failures are ignored: "tap 2 x" has two bad words, and the message names the 2.
    if (error.empty()) error = std::move(message);
  }

  std::string error;

 private:
  float Number(std::size_t i, double low, double high, const char* what) {
    double value = 0.0;
    const std::string_view word = words_[i];
    const auto [end, failure] = engine::stdx::from_chars(word.data(), word.data() + word.size(), value);
    // Written as a negated range test so that a NaN, which fails every comparison, is refused as
    // well.
    if (failure != std::errc() || end != word.data() + word.size() || !(value >= low && value <= high))
      Fail("bad " + std::string(what) + " '" + std::string(word) + "' (" + Spell(low) + ".." + Spell(high) + ")");
    return static_cast<float>(value);
  }
  // The bounds in use are whole numbers, so the cast loses nothing and the message reads "(-1..1)"
  // without decimals.
  static std::string Spell(double bound) { return std::to_string(static_cast<int>(bound)); }

  std::vector<std::string_view> words_;
};

// One row of the command table. The reader may ask for word indices below most and no others,
// since that is the length the list is given.
struct Syntax {
  std::string_view name;
  std::string_view arguments;  // as a usage line spells them
  std::size_t fewest;
  std::size_t most;
  Command (*read)(Arguments&);
};

// Names are compared whole, so a form with a question mark needs its own row beside the plain one.
// The readers capture nothing, which lets them become plain function pointers.
constexpr Syntax kSyntax[] = {
    {"wait", "N", 1, 1, [](Arguments& a) -> Command { return Wait{a.Frames(0)}; }},
    {"press", "NAME", 1, 1,
     [](Arguments& a) -> Command {
       return Press{std::string(a.Word(0)), false};
     }},
    {"press?", "NAME", 1, 1,
     [](Arguments& a) -> Command {
       return Press{std::string(a.Word(0)), true};
     }},
    {"tap", "X Y", 2, 2, [](Arguments& a) -> Command { return Tap{a.FractionPoint(0)}; }},
    {"drag", "X1 Y1 X2 Y2 N", 5, 5,
     [](Arguments& a) -> Command {
       return Drag{a.FractionPoint(0), a.FractionPoint(2), a.Frames(4)};
     }},
    {"key", "K", 1, 1,
     [](Arguments& a) -> Command {
       return Hold{a.Key(0), 1};
     }},
    {"hold", "K N", 2, 2,
     [](Arguments& a) -> Command {
       return Hold{a.Key(0), a.Frames(1)};
     }},
    {"stick", "X Y N", 3, 3,
     [](Arguments& a) -> Command {
       return Stick{{a.StickValue(0), a.StickValue(1)}, a.Frames(2)};
     }},
    {"button", "B", 1, 1, [](Arguments& a) -> Command { return PadButton{a.Button(0)}; }},
    {"solve", "[wrong]", 0, 1,
     [](Arguments& a) -> Command {
       return Solve{a.Wrong(), false};
     }},
    {"solve?", "[wrong]", 0, 1,
     [](Arguments& a) -> Command {
       return Solve{a.Wrong(), true};
     }},
    {"pause", "", 0, 0, [](Arguments&) -> Command { return AppChange{engine::AppEvent::Pause}; }},
    {"resume", "", 0, 0, [](Arguments&) -> Command { return AppChange{engine::AppEvent::Resume}; }},
    {"quit", "", 0, 0, [](Arguments&) -> Command { return AppChange{engine::AppEvent::Quit}; }},
};

// One line without its comment, not blank. Returns the command, or the message of what is wrong.
std::variant<Command, std::string> ReadCommand(std::string_view line) {
  std::vector<std::string_view> words = Words(line);
  const std::string_view name = words.front();
  words.erase(words.begin());
  // The awaited text is the rest of the line, its inner blanks as they are.
  if (name == "wait-log") {
    // The line may be indented, so it is trimmed before the name is cut off its front. "  wait-log
    // game  over" gives "game  over", with both inner blanks.
    const std::string_view text = Trim(Trim(line).substr(name.size()));
    if (text.empty()) return std::string("wait-log takes TEXT");
    return WaitLog{std::string(text)};
  }
  for (const Syntax& syntax : kSyntax) {
    if (name != syntax.name) continue;
    if (words.size() < syntax.fewest || words.size() > syntax.most) {
      std::string usage(syntax.name);
      if (!syntax.arguments.empty()) usage += " " + std::string(syntax.arguments);
      // "pause 3" answers "pause takes nothing", and "tap 0.5" answers "tap X Y: wrong number of
      // arguments".
      return syntax.most == 0 ? usage + " takes nothing" : usage + ": wrong number of arguments";
    }
    words.resize(syntax.most);  // an optional argument left out reads as an empty word
    Arguments arguments(std::move(words));
    Command command = syntax.read(arguments);
    // A reader returns a command even after a bad argument, so the error has to be looked at
    // before the command is used.
    if (!arguments.error.empty()) return arguments.error;
    return command;
  }
  return "unknown command '" + std::string(name) + "'";
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  Script script;
  int number = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted too, so the number agrees with what an editor shows.
    ++number;
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = StripComment(text.substr(0, end));
    // The last line may lack a newline; the min then keeps the cut from running past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (Trim(line).empty()) continue;
    std::variant<Command, std::string> read = ReadCommand(line);
    if (auto* error = std::get_if<std::string>(&read)) return {std::nullopt, number, std::move(*error)};
    script.lines.push_back({number, std::string(Trim(line)), std::move(std::get<Command>(read))});
  }
  return {std::move(script), 0, {}};
}

ParsedScript LoadScript(const std::filesystem::path& path) {
  std::error_code error;
  std::ifstream file;
  // On some systems a directory can be opened like a file, so it is ruled out first. The
  // error_code form does not throw, and a missing path simply goes on to fail at open.
  if (!std::filesystem::is_directory(path, error)) file.open(path, std::ios::binary);
  if (!file.is_open()) return {std::nullopt, 0, "cannot read the script"};
  std::ostringstream text;
  text << file.rdbuf();
  return ParseScript(text.str());
}

}  // namespace app::script
