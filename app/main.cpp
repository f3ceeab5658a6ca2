/*
 * Turns the command line into one run of the game and its exit code. Checks go from cheap to
 * costly: options, log file and script come first, then the data folder and its lock, then the
 * shipped data, and only then is the engine built. Each failed check returns at once, so later
 * steps can rely on earlier ones. After the run, results are read from the engine's servers before
 * it is destroyed.
 */
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/FrameTimes.h"
#include "app/Game.h"
#include "app/PrintRecords.h"
#include "app/QuitSignals.h"
#include "app/autoplay/Autoplayer.h"
#include "app/scenes/house/HouseLayout.h"
#include "app/script/Script.h"
#include "app/script/ScriptPlayer.h"
#include "engine/audio/AudioServer.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderServer.h"
#include "framework/persistence/Device.h"
#include "game/gameplay/QuestBank.h"

// Exit codes: 2 for bad options, a bad script or an output file that can't be written; 1 for a
// taken data folder, bad shipped data, no window or a missing screenshot; 3 for a failed script.
int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "darksums: " << parsed.error << "\n" << app::UsageLine() << "\n";
    return 2;
  }
  const app::CommandLine& options = *parsed.options;
  if (options.help) {
    std::cout << app::HelpText();
    return 0;
  }
  if (!options.logFile.empty() && !engine::Log::ToFile(options.logFile)) {
    std::cerr << "darksums: cannot write the log file " << options.logFile << "\n";
    return 2;
  }
  // A bad script is told before the game starts.
  std::optional<app::script::Script> script;
  if (!options.input.empty()) {
    app::script::ParsedScript parsed = app::script::LoadScript(options.input);
    if (!parsed.script) {
      std::cerr << "darksums: " << options.input.string();
      if (parsed.errorLine > 0) std::cerr << ":" << parsed.errorLine;
      std::cerr << ": " << parsed.error << "\n";
      return 2;
    }
    script = std::move(parsed.script);
  }
  // Must precede every use of the data folder below, the lock included.
  if (!options.dataDir.empty()) engine::App::dataFolder(options.dataDir);
  // Returns before the lock is taken here, so a running game's lock doesn't stop it.
  if (options.printRecords) return app::PrintRecords(engine::App::dataFolderLocation(), std::cout, std::cerr);

  app::CatchQuitSignals();
  // Held until main returns, thus outliving the game, which is declared later.
  const std::optional<app::DataFolderLock> lock = app::DataFolderLock::Take(engine::App::dataFolder());
  if (!lock) {
    std::cerr << "darksums: another game is using the data folder " << engine::App::dataFolder().string() << "\n";
    return 1;
  }

  // A bad house plan, question bank or record key material is told once, before any window opens.
  if (!Pelk::Device::Checked()) return 1;
  try {
    app::scenes::HouseLayout::Shipped();
    QuestBank::Shipped();
  } catch (const app::scenes::HousePlanError& e) {
    engine::Log::Error(e.what());
    return 1;
  } catch (const QuestBankError& e) {
    engine::Log::Error(e.what());
    return 1;
  }

  std::unique_ptr<engine::Engine> game;
  try {
    game = app::MakeGame(options, std::move(script));
  } catch (const engine::WindowError& e) {
    std::cerr << "darksums: " << e.what() << " (try --headless)\n";
    return 1;
  }
  if (!options.audioOut.empty() && !game->GetServer<engine::AudioServer>()->recording()) {
    std::cerr << "darksums: cannot write the audio file " << options.audioOut.string() << "\n";
    return 2;
  }
  if (const auto* times = game->GetServer<app::FrameTimes>(); times && !times->writing()) {
    std::cerr << "darksums: cannot write the frame times file " << options.frameTimes.string() << "\n";
    return 2;
  }
  game->Run(options.frames);
  const bool screenshotMissing =
      !options.screenshot.empty() && !game->GetServer<engine::RenderServer>()->screenshotWritten();
  if (const auto* bot = game->GetServer<app::autoplay::Autoplayer>()) std::cout << bot->report().JsonLine() << "\n";
  const auto* player = game->GetServer<app::script::ScriptPlayer>();
  const bool scriptFailed = player && !player->failure().empty();
  // The player pointer dies with the game, so its failure was copied to a bool first.
  game.reset();
  // A failed script outranks a missing screenshot: with both, the code is 3.
  if (scriptFailed) return 3;
  return screenshotMissing ? 1 : 0;
}
