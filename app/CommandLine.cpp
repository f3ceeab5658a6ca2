/*
 * Turns the program's arguments, or the query of the web page's address, into a CommandLine,
 * driven by one table of options. A row holds a name, the argument's label, a help text and a
 * function that parses the value straight into the struct. Both parsers look a row up and run that
 * function, and the usage and help texts are printed from the same rows, so a new row is parsed
 * and documented at once. The page takes only the names also listed in kPageOptions. Either parser
 * stops at the first error and returns a message in place of the options.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

#include "engine/core/StdCompat.h"

namespace app {
namespace {

// apply returns false to refuse a value, and the parsers then drop the whole CommandLine, so it
// may leave its field half changed. A flag's apply gets an empty string and returns the true it
// has just assigned.
struct Option {
  const char* name;
  const char* argument;  // nullptr for a flag
  const char* help;
  std::function<bool(CommandLine&, const std::string&)> apply;
};

// "WxH", each side 64..8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  // The first x splits the text: "1280x720" is cut at 4. In "1x2x3" the height stops at the second
  // x, short of the end, and is refused.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* end = text.data() + text.size();
  const auto [wEnd, wError] = std::from_chars(text.data(), text.data() + x, width);
  const auto [hEnd, hError] = std::from_chars(text.data() + x + 1, end, height);
  // The error codes matter as much as the range: for "x720" from_chars leaves width at its
  // default, which would pass the range test. The end tests refuse trailing text such as
  // "1280x720p".
  return wError == std::errc() && hError == std::errc() && wEnd == text.data() + x && hEnd == end && width >= 64 &&
         height >= 64 && width <= 8192 && height <= 8192;
}

// "600" and "0" pass and "600f" stops short of the end. "-1" parses but is refused, since a
// negative count in CommandLine means to run until closed.
bool ParseCount(const std::string& text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end && out >= 0;
}

// Parses into a local, so out stays as it was on failure. Negative seeds are fine; a number beyond
// 32 bits comes back as an error, not wrapped.
bool ParseSeed(const std::string& text, std::optional<std::int32_t>& out) {
  std::int32_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, seed);
  if (error != std::errc() || at != end) return false;
  out = seed;
  return true;
}

bool ParseScale(const std::string& text, float& out) {
  double scale = 0.0;
  const char* end = text.data() + text.size();
  const auto [at, error] = engine::stdx::from_chars(text.data(), end, scale);
  // The range test is negated so that a NaN, for which both comparisons are false, is refused;
  // asking for scale < 0.5 or scale > 1.0 would let it through.
  if (error != std::errc() || at != end || !(scale >= 0.5 && scale <= 1.0)) return false;
  out = static_cast<float>(scale);
  return true;
}

bool ParseAdsMode(const std::string& text, engine::AdsMode& out) {
  constexpr std::pair<const char*, engine::AdsMode> kModes[] = {
      {"test", engine::AdsMode::Test}, {"instant", engine::AdsMode::Instant}, {"none", engine::AdsMode::None}};
  // The match is exact, so "Test" is refused, and out keeps its value when no name fits.
  for (const auto& [name, mode] : kModes)
    if (text == name) {
      out = mode;
      return true;
    }
  return false;
}

// Built on the first call and const from then on, so the pointers Find gives into it stay good.
// The order of the rows is the order of the usage and help texts.
const std::vector<Option>& Options() {
  static const std::vector<Option> specs = {
      {"--headless", nullptr, "no window and no sound card; every frame lasts 1/60 s",
       [](CommandLine& c, const std::string&) { return c.headless = true; }},
      {"--frames", "N", "quit after N frames",
       [](CommandLine& c, const std::string& v) { return ParseCount(v, c.frames); }},
      {"--data-dir", "DIR", "keep saved records in DIR",
       [](CommandLine& c, const std::string& v) {
         c.dataDir = v;
         return !v.empty();
       }},
      {"--log", "FILE", "also write the log to FILE",
       [](CommandLine& c, const std::string& v) {
         c.logFile = v;
         return !v.empty();
       }},
      {"--audio-out", "FILE.wav", "also write everything the game plays to FILE.wav",
       [](CommandLine& c, const std::string& v) {
         c.audioOut = v;
         return !v.empty();
       }},
      {"--window", "WxH", "open the window at W by H pixels (default 1280x720)",
       [](CommandLine& c, const std::string& v) { return ParseSize(v, c.windowWidth, c.windowHeight); }},
      {"--screenshot", "PATH", "write a PNG of the last frame to PATH when quitting",
       [](CommandLine& c, const std::string& v) {
         c.screenshot = v;
         return !v.empty();
       }},
      {"--ads", "MODE", "house ads: test (ready 2 s after asked, the default), instant, or none",
       [](CommandLine& c, const std::string& v) { return ParseAdsMode(v, c.ads); }},
      {"--input", "FILE", "play the scripted input of FILE (see the README)",
       [](CommandLine& c, const std::string& v) {
         // An empty path means no script, which is how ParseCommandLine's last test reads it, so
         // an empty value is refused and not quietly taken as none.
         c.input = v;
         return !v.empty();
       }},
      {"--seed", "N", "seed the random generator with N",
       [](CommandLine& c, const std::string& v) { return ParseSeed(v, c.seed); }},
      {"--autoplay", "MODE", "a bot plays the game: level, story, free or timer",
       [](CommandLine& c, const std::string& v) { return (c.autoplay = autoplay::ModeNamed(v)).has_value(); }},
      {"--frame-times", "FILE", "write each frame's real time and GL work to FILE, a line a frame",
       [](CommandLine& c, const std::string& v) {
         c.frameTimes = v;
         return !v.empty();
       }},
      {"--render-scale", "F", "draw the 3D view at F (0.5..1) of the window's size, scaled up; the UI stays sharp",
       [](CommandLine& c, const std::string& v) { return ParseScale(v, c.renderScale); }},
      {"--difficulty", "easy|normal|hard", "play at this difficulty (the saved one is kept)",
       [](CommandLine& c, const std::string& v) { return (c.difficulty = GameSettings::Named(v)).has_value(); }},
      {"--print-records", nullptr, "print each saved record as JSON, one line each, and exit",
       [](CommandLine& c, const std::string&) { return c.printRecords = true; }},
      {"--help", nullptr, "show this help", [](CommandLine& c, const std::string&) { return c.help = true; }},
  };
  return specs;
}

// The whole word must match, so "--seed=5" is unknown: on the command line the value has to be the
// next word.
const Option* Find(std::string_view name) {
  for (const Option& option : Options())
    if (name == option.name) return &option;
  return nullptr;
}

// The page's options: each the command line's option of the same name, without its "--".
constexpr std::string_view kPageOptions[] = {"seed", "ads", "autoplay", "frames", "difficulty"};

// A name is checked against the page's list before the table is asked, so "headless" gives null
// here though the table has "--headless".
const Option* FindPageOption(std::string_view name) {
  for (std::string_view known : kPageOptions)
    if (name == known) return Find("--" + std::string(name));
  return nullptr;
}

// A part of an address's query as it was meant: "+" is a space and %XX a byte.
std::string Unescape(std::string_view text) {
  // The value of a hex digit, 'f' giving 15, or -1 for other characters, which the loop below uses
  // as its test.
  const auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      // "%2B" gives 2 * 16 + 11 = 43, a plus sign. It goes straight to the output and is not read
      // again, so it does not turn into a space.
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      // A percent sign without two hex digits after it, as in "50%" or "%zz", is kept as it
      // stands.
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string UsageLine() {
  std::string line = "usage: darksums";
  for (const Option& option : Options()) {
    line += " [";
    line += option.name;
    if (option.argument) line += std::string(" ") + option.argument;
    line += "]";
  }
  return line;
}

std::string HelpText() {
  std::string text = UsageLine() + "\n\nDark Sums: escape the dark house by solving the sums in its books.\n\n";
  for (const Option& option : Options()) {
    std::string left = std::string("  ") + option.name + (option.argument ? std::string(" ") + option.argument : "");
    // Pads the left column to 22 characters, or to two past a longer entry: "  --headless" grows
    // from 12 to 22, and "  --difficulty easy|normal|hard" from 31 to 33, so the help text never
    // touches it.
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    text += left + option.help + "\n";
  }
  return text;
}

// The arguments must come without the program's own name, since the first word is already looked
// up as an option. When an option is repeated, the last value stands.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    const Option* option = Find(word);
    if (!option) return {std::nullopt, "unknown option '" + word + "'"};
    std::string value;
    if (option->argument) {
      if (i + 1 >= arguments.size()) return {std::nullopt, word + " needs " + option->argument};
      // The next word is the value whatever it looks like: "--log --headless" logs to a file named
      // "--headless". The step of i keeps that word from being read as an option too.
      value = arguments[++i];
    }
    if (!option->apply(options, value)) return {std::nullopt, "bad value '" + value + "' for " + word};
  }
  // Both would play the one input layer.
  if (options.autoplay && !options.input.empty()) return {std::nullopt, "--autoplay and --input cannot go together"};
  return {options, {}};
}

std::string PageUsageLine() {
  std::string line = "usage: index.html?";
  for (std::string_view name : kPageOptions) {
    // Only the first option follows the question mark directly; the others show the & that joins
    // them, as in "?[seed=N][&ads=MODE]".
    line += (line.back() == '?' ? "[" : "[&") + std::string(name) + "=";
    // Relies on each name in kPageOptions having a table row that takes an argument; a name added
    // there needs one too.
    line += FindPageOption(name)->argument;
    line += "]";
  }
  return line;
}

ParseResult ParsePageQuery(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  CommandLine options;
  while (!query.empty()) {
    // find gives npos when no & is left, and min turns that into the rest of the query.
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view part = query.substr(0, end);
    // Drops the part and its &. The last part has none: for "ads=instant" end is 11, and min keeps
    // the 12 within the size of 11.
    query.remove_prefix(std::min(end + 1, query.size()));
    // Empty parts come from a doubled or trailing & and are harmless.
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    // Unescaping comes after the cuts at & and =, so an escaped "%26" or "%3D" stays inside its
    // name or value. Without an = the whole part is the name.
    const std::string name = Unescape(part.substr(0, equals));
    const Option* option = FindPageOption(name);
    if (!option) return {std::nullopt, "unknown option '" + name + "'"};
    // Only a missing = is caught here; "seed=" goes on with an empty value, which its apply
    // refuses.
    if (equals == std::string_view::npos) return {std::nullopt, name + " needs " + option->argument};
    const std::string value = Unescape(part.substr(equals + 1));
    if (!option->apply(options, value)) return {std::nullopt, "bad value '" + value + "' for " + name};
  }
  return {options, {}};
}

}  // namespace app
