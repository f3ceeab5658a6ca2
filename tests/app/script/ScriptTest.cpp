// The scripted-input format: every command read into what it means, and every bad line refused
// with its number before anything runs.
#include <gtest/gtest.h>

#include <fstream>

#include "app/script/Script.h"
#include "support/TempFolder.h"

namespace {

using namespace app::script;
using engine::AppEvent;
using engine::GamepadButton;
using engine::Key;
using engine::Vec2;

// One script of 20 source lines holds 18 commands. Each is checked by its place in the parsed
// list, with std::get also failing the test if a line was read as another command type.
TEST(Script, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  const ParsedScript parsed = ParseScript(
      "# the main menu\n"
      "\n"
      "wait 12   # a dozen frames\n"
      "wait-log   ads: closed  Zobu video  \n"
      "wait-log <color=#ff0000>red</color>\n"
      "press storyMode\n"
      "press? AdClose\n"
      "tap 0.5 0.25\n"
      "drag 0 1 1 0 30\n"
      "key w\n"
      "key Kp7\n"
      "hold Backspace 4\r\n"
      "\tstick -1 0.5 60\n"
      "button DpadLeft\n"
      "solve\n"
      "solve wrong\n"
      "solve? wrong\n"
      "pause\n"
      "resume\n"
      "quit\n");
  // Stops here on a failed parse, since the next line dereferences the script; the message shows
  // the line and reason the parser gave.
  ASSERT_TRUE(parsed.script) << parsed.errorLine << ": " << parsed.error;
  const std::vector<Line>& lines = parsed.script->lines;
  // The comment line and the blank line leave no entry. This is an ASSERT because the indexing
  // below would run off a shorter list.
  ASSERT_EQ(lines.size(), 18u);
  // Numbers count source lines from 1, skipped ones included, so the first command carries 3, not
  // 1.
  EXPECT_EQ(lines[0].number, 3);
  // The kept text has lost its trailing comment and the spaces before it.
  EXPECT_EQ(lines[0].text, "wait 12");
  EXPECT_EQ(std::get<Wait>(lines[0].command).frames, 12);
  // Blanks around the text are trimmed, but the double space inside it stays, so a log line can be
  // matched exactly.
  EXPECT_EQ(std::get<WaitLog>(lines[1].command).text, "ads: closed  Zobu video");
  // A '#' in the middle of a word belongs to the text. In this script only one at the start of a
  // line or after a space opens a comment, or colour tags could not be waited for.
  EXPECT_EQ(std::get<WaitLog>(lines[2].command).text, "<color=#ff0000>red</color>");
  EXPECT_EQ(std::get<Press>(lines[3].command).button, "storyMode");
  EXPECT_FALSE(std::get<Press>(lines[3].command).onlyIfShowing);
  EXPECT_TRUE(std::get<Press>(lines[4].command).onlyIfShowing);
  EXPECT_EQ(std::get<Tap>(lines[5].command).at, Vec2(0.5f, 0.25f));
  const Drag& drag = std::get<Drag>(lines[6].command);
  EXPECT_EQ(drag.from, Vec2(0.0f, 1.0f));
  EXPECT_EQ(drag.to, Vec2(1.0f, 0.0f));
  EXPECT_EQ(drag.frames, 30);
  // A key name may be a lower-case letter, and "key" is read as a Hold of one frame.
  EXPECT_EQ(std::get<Hold>(lines[7].command).key, Key::W);
  EXPECT_EQ(std::get<Hold>(lines[7].command).frames, 1);
  EXPECT_EQ(std::get<Hold>(lines[8].command).key, Key::Kp7);
  EXPECT_EQ(std::get<Hold>(lines[9].command).key, Key::Backspace);
  // This line ends in "\r\n", so the carriage return must be dropped before the count is read.
  EXPECT_EQ(std::get<Hold>(lines[9].command).frames, 4);
  // Stick values run from -1 to 1, unlike the 0 to 1 fractions of tap and drag. The line's leading
  // tab is skipped.
  EXPECT_EQ(std::get<Stick>(lines[10].command).at, Vec2(-1.0f, 0.5f));
  EXPECT_EQ(std::get<Stick>(lines[10].command).frames, 60);
  EXPECT_EQ(std::get<PadButton>(lines[11].command).button, GamepadButton::DpadLeft);
  EXPECT_FALSE(std::get<Solve>(lines[12].command).wrong);
  EXPECT_FALSE(std::get<Solve>(lines[12].command).onlyIfShowing);
  EXPECT_TRUE(std::get<Solve>(lines[13].command).wrong);
  EXPECT_TRUE(std::get<Solve>(lines[14].command).wrong);
  EXPECT_TRUE(std::get<Solve>(lines[14].command).onlyIfShowing);
  EXPECT_EQ(std::get<AppChange>(lines[15].command).event, AppEvent::Pause);
  EXPECT_EQ(std::get<AppChange>(lines[16].command).event, AppEvent::Resume);
  EXPECT_EQ(std::get<AppChange>(lines[17].command).event, AppEvent::Quit);
}

// Puts each bad line into an otherwise good script and expects no script at all, the bad line's
// number and the exact message.
TEST(Script, RefusesABadLineWithItsNumber) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Some cases guard number reading: "nan" compares false with both bounds, "1e999" overflows,
  // "0.5x" has a valid start, and the twenty-digit count exceeds 64 bits. Others pin the exact
  // case of command words and that a comment doesn't count as wait-log's text.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"Wait 3", "unknown command 'Wait'"},
      {"wait", "wait N: wrong number of arguments"},
      {"wait 1 2", "wait N: wrong number of arguments"},
      {"wait -1", "bad frame count '-1' (a whole number, 0 or more)"},
      {"wait 2.5", "bad frame count '2.5' (a whole number, 0 or more)"},
      {"wait ten", "bad frame count 'ten' (a whole number, 0 or more)"},
      {"wait 99999999999999999999", "bad frame count '99999999999999999999' (a whole number, 0 or more)"},
      {"wait-log", "wait-log takes TEXT"},
      {"wait-log   # only a comment", "wait-log takes TEXT"},
      {"press", "press NAME: wrong number of arguments"},
      {"press Play Now", "press NAME: wrong number of arguments"},
      {"tap 0.5", "tap X Y: wrong number of arguments"},
      {"tap 1.5 0.5", "bad fraction '1.5' (0..1)"},
      {"tap 0.5 -0.1", "bad fraction '-0.1' (0..1)"},
      {"tap nan 0.5", "bad fraction 'nan' (0..1)"},
      {"tap 1e999 0.5", "bad fraction '1e999' (0..1)"},
      {"tap 0.5x 0.5", "bad fraction '0.5x' (0..1)"},
      {"drag 0 0 1 1", "drag X1 Y1 X2 Y2 N: wrong number of arguments"},
      {"drag 0 0 1 2 5", "bad fraction '2' (0..1)"},
      {"drag 0 0 1 1 -5", "bad frame count '-5' (a whole number, 0 or more)"},
      {"key F1", "unknown key 'F1'"},
      {"key ww", "unknown key 'ww'"},
      {"key", "key K: wrong number of arguments"},
      {"hold W", "hold K N: wrong number of arguments"},
      {"hold Shift 3", "unknown key 'Shift'"},
      {"hold W -3", "bad frame count '-3' (a whole number, 0 or more)"},
      {"stick 0 1.01 3", "bad stick value '1.01' (-1..1)"},
      {"stick -2 0 3", "bad stick value '-2' (-1..1)"},
      {"stick 0 0", "stick X Y N: wrong number of arguments"},
      {"button Start", "unknown button 'Start'"},
      {"button south", "unknown button 'south'"},
      {"solve right", "bad word 'right' (nothing or 'wrong')"},
      {"solve? Wrong", "bad word 'Wrong' (nothing or 'wrong')"},
      {"solve wrong now", "solve [wrong]: wrong number of arguments"},
      {"pause 3", "pause takes nothing"},
      {"quit now", "quit takes nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The bad line is always the third: a good command and a comment come before it, so the
    // expected number also proves that comments are counted.
    const ParsedScript parsed = ParseScript(std::string("wait 1\n# fine so far\n") + c.line + "\nwait 1\n");
    EXPECT_FALSE(parsed.script);
    EXPECT_EQ(parsed.errorLine, 3);
    EXPECT_EQ(parsed.error, c.error);
  }
}

// A script that can't be read and a script with nothing in it are different results: the first
// gives an error, the second a script without lines.
TEST(Script, LoadsAFileAndSaysSoWhenItCannot) {
  testsupport::TempFolder folder;
  EXPECT_EQ(LoadScript(folder.path() / "missing.txt").error, "cannot read the script");
  // A folder exists and on some platforms even opens as a stream, so a check for existence or
  // opening alone would not be enough.
  EXPECT_EQ(LoadScript(folder.path()).error, "cannot read the script");
  // Opening the stream creates the file, and closing it at once leaves it empty.
  std::ofstream(folder.path() / "empty.txt").close();
  const ParsedScript empty = LoadScript(folder.path() / "empty.txt");
  ASSERT_TRUE(empty.script);
  EXPECT_TRUE(empty.script->lines.empty());
}

}  // namespace
