/*
 * Pins down how the game's options are read from two sources, the words of a command line and the
 * query of a web page's address. Both parsers return either a set of options or an error text, so
 * the accepting tests assert that options exist before reading them, and the refusing tests check
 * that none exist and compare the error word for word. The page takes a smaller set of options and
 * names them without dashes. Usage texts are checked beside the refusals.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
  // The words begin at the first option, with no program name in front. A value may itself start
  // with a dash: -12 is taken as the seed, not as another option.
  const app::ParseResult parsed = app::ParseCommandLine(
      {"--headless", "--frames", "30",      "--data-dir",    "/tmp/saves", "--log",          "game.log", "--audio-out",
       "out.wav",    "--window", "800x600", "--screenshot",  "room.png",   "--ads",          "instant",  "--input",
       "tour.txt",   "--seed",   "-12",     "--frame-times", "frames.tsv", "--render-scale", "0.5"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_TRUE(parsed.options->headless);
  EXPECT_EQ(parsed.options->frames, 30);
  EXPECT_EQ(parsed.options->dataDir, "/tmp/saves");
  EXPECT_EQ(parsed.options->logFile, "game.log");
  EXPECT_EQ(parsed.options->audioOut, "out.wav");
  EXPECT_EQ(parsed.options->windowWidth, 800);
  EXPECT_EQ(parsed.options->windowHeight, 600);
  EXPECT_EQ(parsed.options->screenshot, "room.png");
  EXPECT_EQ(parsed.options->ads, engine::AdsMode::Instant);
  EXPECT_EQ(parsed.options->input, "tour.txt");
  EXPECT_EQ(parsed.options->seed, -12);
  EXPECT_EQ(parsed.options->frameTimes, "frames.tsv");
  // 0.5 has an exact binary form, so comparing the floats with == is sound here.
  EXPECT_EQ(parsed.options->renderScale, 0.5f);
  // Parsing no words at all shows the defaults: scale 1, test ads, and an empty optional for the
  // seed, autoplay and difficulty, which keeps "not given" apart from any real value.
  EXPECT_EQ(app::ParseCommandLine({}).options->renderScale, 1.0f);
  EXPECT_EQ(app::ParseCommandLine({}).options->seed, std::nullopt);
  EXPECT_EQ(app::ParseCommandLine({"--ads", "none"}).options->ads, engine::AdsMode::None);
  EXPECT_EQ(app::ParseCommandLine({}).options->ads, engine::AdsMode::Test);
  EXPECT_EQ(app::ParseCommandLine({}).options->autoplay, std::nullopt);
  for (const auto& [word, mode] :
       {std::pair{"level", app::autoplay::AutoplayMode::Level}, std::pair{"story", app::autoplay::AutoplayMode::Story},
        std::pair{"free", app::autoplay::AutoplayMode::Free}, std::pair{"timer", app::autoplay::AutoplayMode::Timer}})
    EXPECT_EQ(app::ParseCommandLine({"--autoplay", word}).options->autoplay, mode);
  EXPECT_EQ(app::ParseCommandLine({}).options->difficulty, std::nullopt);
  for (const auto& [word, difficulty] : {std::pair{"easy", GameSettings::Difficulty::Easy},
                                         std::pair{"normal", GameSettings::Difficulty::Normal},
                                         std::pair{"hard", GameSettings::Difficulty::Hard}})
    EXPECT_EQ(app::ParseCommandLine({"--difficulty", word}).options->difficulty, difficulty);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<std::string> words;
    const char* error;
  };
  // A missing value ("needs N") is told apart from a bad one. Numbers must use up the whole word,
  // so 12x fails, and stay in range: 4294967296 is 2 to the 32nd, too large for a 32-bit seed, and
  // 10x10 is well formed yet refused as a window size. Words for modes are case-sensitive, and an
  // empty file or folder name is an error. The autoplay and input pair is refused although each
  // option is valid alone.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--frames"}, "--frames needs N"},
      {{"--frames", "ten"}, "bad value 'ten' for --frames"},
      {{"--frames", "-3"}, "bad value '-3' for --frames"},
      {{"--frames", "12x"}, "bad value '12x' for --frames"},
      {{"--data-dir", ""}, "bad value '' for --data-dir"},
      {{"--audio-out"}, "--audio-out needs FILE.wav"},
      {{"--window", "800"}, "bad value '800' for --window"},
      {{"--window", "800x"}, "bad value '800x' for --window"},
      {{"--window", "10x10"}, "bad value '10x10' for --window"},
      {{"--window", "1280x720x2"}, "bad value '1280x720x2' for --window"},
      {{"--screenshot", ""}, "bad value '' for --screenshot"},
      {{"--ads", "sometimes"}, "bad value 'sometimes' for --ads"},
      {{"--ads", "Test"}, "bad value 'Test' for --ads"},
      {{"--input", ""}, "bad value '' for --input"},
      {{"--seed", "1.5"}, "bad value '1.5' for --seed"},
      {{"--seed", "4294967296"}, "bad value '4294967296' for --seed"},
      {{"--autoplay", "Story"}, "bad value 'Story' for --autoplay"},
      {{"--autoplay"}, "--autoplay needs MODE"},
      {{"--autoplay", "story", "--input", "tour.txt"}, "--autoplay and --input cannot go together"},
      {{"--frame-times", ""}, "bad value '' for --frame-times"},
      {{"--render-scale", "0.4"}, "bad value '0.4' for --render-scale"},
      {{"--render-scale", "1.01"}, "bad value '1.01' for --render-scale"},
      {{"--render-scale", "half"}, "bad value 'half' for --render-scale"},
      {{"--difficulty", "Hard"}, "bad value 'Hard' for --difficulty"},
      {{"--difficulty", "extreme"}, "bad value 'extreme' for --difficulty"},
  };
  for (const Case& c : cases) {
    const app::ParseResult parsed = app::ParseCommandLine(c.words);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, c.error);
  }
  // Only fragments are looked for, so the rest of the usage line can change without breaking this
  // test.
  EXPECT_NE(app::UsageLine().find("[--frames N]"), std::string::npos);
  EXPECT_NE(app::UsageLine().find("[--ads MODE]"), std::string::npos);
  EXPECT_NE(app::UsageLine().find("[--autoplay MODE]"), std::string::npos);
  EXPECT_NE(app::UsageLine().find("[--difficulty easy|normal|hard]"), std::string::npos);
}

TEST(CommandLine, ThePageReadsItsOptionsFromItsAddress) {
  const app::ParseResult parsed = app::ParsePageQuery("?seed=2&ads=instant&autoplay=level&frames=600&difficulty=hard");
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->difficulty, GameSettings::Difficulty::Hard);
  EXPECT_EQ(parsed.options->seed, 2);
  EXPECT_EQ(parsed.options->ads, engine::AdsMode::Instant);
  EXPECT_EQ(parsed.options->autoplay, app::autoplay::AutoplayMode::Level);
  EXPECT_EQ(parsed.options->frames, 600);
  struct Case {
    const char* query;
    std::optional<std::int32_t> seed;
    std::int64_t frames;
  };
  // Frames stay at -1 when not given. The leading "?" is optional, empty parts between "&" signs
  // are skipped, and the last of a repeated option wins, so seed=1&seed=3 gives 3. Percent codes
  // are decoded in names and values alike: s%65ed becomes seed and %34%32 becomes 42.
  const Case cases[] = {
      {"", std::nullopt, -1},        {"?", std::nullopt, -1},     {"seed=-7", -7, -1},
      {"?frames=5&&seed=1&", 1, 5},  {"?seed=1&seed=3", 3, -1},   {"?s%65ed=%34%32", 42, -1},
  };
  for (const Case& c : cases) {
    const app::ParseResult read = app::ParsePageQuery(c.query);
    ASSERT_TRUE(read.options) << c.query << ": " << read.error;
    EXPECT_EQ(read.options->seed, c.seed) << c.query;
    EXPECT_EQ(read.options->frames, c.frames) << c.query;
    EXPECT_FALSE(read.options->headless) << c.query;
  }
  EXPECT_EQ(app::ParsePageQuery("?autoplay=st%6Fry").options->autoplay, app::autoplay::AutoplayMode::Story);
}

TEST(CommandLine, ThePageRefusesWhatItDoesNotKnow) {
  // Options that the command line knows, such as headless, data-dir and input, are unknown to the
  // page. "?seed" without an equals sign lacks a value, while "?seed=" has an empty, bad one. A
  // plus sign decodes to a space, so story+ is reported as 'story '. The -1 that stands for no
  // frame limit given cannot be passed in, and a good option before a bad one does not save the
  // query.
  const std::pair<const char*, const char*> cases[] = {
      {"?fly=1", "unknown option 'fly'"},
      {"?headless", "unknown option 'headless'"},
      {"?data-dir=/tmp", "unknown option 'data-dir'"},
      {"?input=tour.txt", "unknown option 'input'"},
      {"?seed", "seed needs N"},
      {"?seed=", "bad value '' for seed"},
      {"?seed=two", "bad value 'two' for seed"},
      {"?frames=-1", "bad value '-1' for frames"},
      {"?ads=Test", "bad value 'Test' for ads"},
      {"?autoplay=story+", "bad value 'story ' for autoplay"},
      {"?seed=1&autoplay=walk", "bad value 'walk' for autoplay"},
  };
  for (const auto& [query, error] : cases) {
    const app::ParseResult parsed = app::ParsePageQuery(query);
    EXPECT_FALSE(parsed.options) << query;
    EXPECT_EQ(parsed.error, error) << query;
  }
  // Compared whole, unlike the command line's usage, so a new page option or a change of order has
  // to be made here too.
  EXPECT_EQ(app::PageUsageLine(),
            "usage: index.html?[seed=N][&ads=MODE][&autoplay=MODE][&frames=N][&difficulty=easy|normal|hard]");
}

}  // namespace
