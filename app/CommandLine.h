#pragma once
// The darksums command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/AutoplayMode.h"
#include "engine/services/Ads.h"
#include "game/gameplay/GameSettings.h"

namespace app {

struct CommandLine {
  bool headless = false;
  std::int64_t frames = -1;  // quit after this many frames; run until closed when negative
  std::filesystem::path dataDir;
  std::filesystem::path logFile;
  std::filesystem::path audioOut;  // a WAV of everything mixed
  int windowWidth = 1280;
  int windowHeight = 720;
  std::filesystem::path screenshot;  // a PNG of the last frame, written when the game quits
  bool printRecords = false;         // print the saved records and exit, before any game starts
  engine::AdsMode ads = engine::AdsMode::Test;
  std::filesystem::path input;                         // a script of input to play
  std::optional<std::int32_t> seed;                    // replaces the scene's seed of the random generator
  std::optional<autoplay::AutoplayMode> autoplay;      // a bot plays the game in this mode
  std::filesystem::path frameTimes;                    // a line per frame: its time and its GL work
  float renderScale = 1.0f;                            // the 3D view's size against the window's, 0.5..1
  std::optional<GameSettings::Difficulty> difficulty;  // this run's, in place of the saved one
  bool help = false;
  // Every frame lasts 1/60 s, as headless, though the frames are shown: the web page's with a seed
  // or the bot, so that a seed repeats there too.
  bool steadyFrames = false;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageLine();
std::string HelpText();

// The web page's options, from its address's query ("?seed=2&ads=instant"): seed, ads, autoplay,
// frames and difficulty, each read as the command line's option of the same name.
ParseResult ParsePageQuery(std::string_view query);
std::string PageUsageLine();

}  // namespace app
