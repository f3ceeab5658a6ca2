#include <gtest/gtest.h>

#include "framework/media/EntryKey.h"

namespace {

TEST(EntryKey, MakesIdentifiersOfFreeFormNames) {
  struct Case {
    const char* input;
    const char* key;
  };
  const Case cases[] = {
      {"Timer Normal", "TimerNormal"},
      {"Enemy's Attack!", "EnemyAttack"},
      {"door-open 2", "dooropen2"},
      {"1 Up", "_1Up"},
      {"", ""},
      {"Say \"Sam\"S", "Sayam"},  // an s right after a quote goes, whatever its case
      {"it's'S", "it"},
      {"Caf\xc3\xa9 Noir", "CafNoir"},  // letters beyond ASCII are dropped
      {"9", "_9"},
      {"-9", "9"},  // only a digit at the very start earns the underscore
  };
  for (const Case& c : cases) EXPECT_EQ(Pelk::EntryKey::From(c.input), c.key) << c.input;
}

TEST(EntryKey, TitlesSpellKeysOutAsWords) {
  EXPECT_EQ(Pelk::EntryKey::Title("TimerFast"), "Timer Fast");
  EXPECT_EQ(Pelk::EntryKey::Title("TimerNormal"), "Timer Normal");
  EXPECT_EQ(Pelk::EntryKey::Title("DameDisplayerUI"), "Dame Displayer UI");
  EXPECT_EQ(Pelk::EntryKey::Title("Enemy's attack"), "Enemyattack");
  EXPECT_EQ(Pelk::EntryKey::Title(""), "");
}

}  // namespace
