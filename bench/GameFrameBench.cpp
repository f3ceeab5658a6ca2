#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "app/Game.h"
#include "app/autoplay/Autoplayer.h"
#include "app/script/ScreenReading.h"
#include "engine/core/Input.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavAgent.h"
#include "game/gameplay/Map.h"
#include "support/AdsFixture.h"
#include "support/AudioService.h"
#include "support/Presses.h"
#include "support/QuestScreen.h"
#include "support/RecordStoreFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec3;

// Steps until the button `name` shows, at most `frames` frames.
engine::Button* StepUntilShowing(engine::Engine& game, std::string_view name, int frames) {
  for (int frame = 0; frame < frames && !app::script::ShowingButton(name); ++frame) game.Step();
  return app::script::ShowingButton(name);
}

// Presses the button `name` once it shows, waiting for it at most `frames` frames.
void Press(engine::Engine& game, std::string_view name, int frames = 120) {
  if (const engine::Button* button = StepUntilShowing(game, name, frames)) testsupport::Press(game, *button);
}

// Deletes a game after forgetting the services that live for the process and hold on to its
// objects, so that the next game starts them afresh, as the program's only one does.
struct ForgetServices {
  void operator()(engine::Engine* game) const {
    testsupport::ForgetAudio();
    testsupport::ForgetAds();
    testsupport::ForgetQuests();
    testsupport::ForgetRecords();
    delete game;
  }
};
using UndrawnGame = std::unique_ptr<engine::Engine, ForgetServices>;

// The game as the program makes it but without its render server, started as the program
// starts, through its loader, up to its main menu: every step of a frame runs but the drawing.
// It goes with the benchmark, since one engine runs at a time.
UndrawnGame MakeUndrawnGame(const testsupport::TempFolder& folder, engine::AdsMode ads = engine::AdsMode::Test,
                            std::optional<app::autoplay::AutoplayMode> autoplay = {}) {
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  options.ads = ads;
  options.autoplay = autoplay;
  if (autoplay) options.seed = 1;  // the bot's game repeats
  UndrawnGame game(app::MakeGame(options, {}, app::Drawing::Off).release());
  StepUntilShowing(*game, "playBtn", 3000);
  return game;
}

// Steps until the mode's tutorial has typed itself out, then closes it.
void CloseTutorial(engine::Engine& game, std::string_view close) { Press(game, close, 1200); }

// A story game, started as a player starts one: Play, Story, and the tutorial read and closed.
void StartStory(engine::Engine& game) {
  Press(game, "playBtn");
  Press(game, "storyMode");
  CloseTutorial(game, "tutorialClose0");
}

// Grandma, when the scene has her, back on the spawn point nearest 8 m from the player: within
// her chase range, and far enough that she does not reach him before the next time.
void SetGrandmaOnThePlayer() {
  engine::SceneObject* grandma = engine::FindByName("Grandma");
  const engine::SceneObject* player = engine::FindWithTag("Player");
  if (!grandma || !player || !Map::instance) return;
  auto* agent = grandma->GetComponent<engine::NavAgent>();
  if (!agent) return;
  const Vec3 at = player->transform().position();
  const auto off = [&](const engine::Ref<engine::SceneObject>& spawn) {
    return std::abs(glm::distance(spawn->transform().position(), at) - 8.0f);
  };
  const auto& spawns = Map::instance->spawnPoints;
  const auto nearest = std::ranges::min_element(spawns, {}, off);
  if (nearest != spawns.end()) agent->Warp((*nearest)->transform().position());
}

// One whole frame of the game without drawing, as a phone's main thread spends it: the house
// with every door and lamp live, the play screen over it, and the player walking, Grandma
// chasing and the books lying about as the game scene builds them (found by tag and name, so
// each counts as soon as the scene has it).
void BM_GameFrame(benchmark::State& state) {
  testsupport::TempFolder folder;
  const UndrawnGame game = MakeUndrawnGame(folder);
  StartStory(*game);
  engine::Input::KeyDown(engine::Key::W);  // the joystick follows W A S D
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 120 == 0) SetGrandmaOnThePlayer();
    game->Step();
  }
  engine::Input::KeyUp(engine::Key::W);
  state.counters["objects"] = static_cast<double>(game->world().objectCount());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// The same frame while the bot plays a story game through the same input, its own look, walk and
// choices included: the first 100 s of play, catches, sums and ads among them.
void BM_GameFrameAutoplay(benchmark::State& state) {
  testsupport::TempFolder folder;
  const UndrawnGame game = MakeUndrawnGame(folder, engine::AdsMode::Instant, app::autoplay::AutoplayMode::Story);
  for (auto _ : state) game->Step();
  const app::autoplay::AutoplayReport report = game->GetServer<app::autoplay::Autoplayer>()->report();
  state.counters["books"] = report.books;
  state.counters["catches"] = report.catches;
}
BENCHMARK(BM_GameFrameAutoplay)->Unit(benchmark::kMicrosecond)->Iterations(6000);

struct ModeButtons {
  std::string_view mode;
  std::string_view tutorialClose;
};
constexpr ModeButtons kModes[] = {
    {"storyMode", "tutorialClose0"},
    {"noTimer", "tutorialClose1"},
    {"timer", "tutorialClose2"},
    {"levelMode", "tutorialClose3"},
};

// A mode chosen on the selector, through the real UI: from the finger going down on its button,
// through the frame that serves the game scene's reload (the old house and everyone in it gone,
// the new ones built from the model made once, their colliders and objects woken), to the end of
// the next frame, when the finger comes up. Between choices, untimed, Grandma is sent away and
// the player closes the tutorial, goes home and presses Play again. The ad that a choice asks for
// is ready at once, as a player with a network sees it. Without drawing: the reload is the main
// thread's work; drawn, the two frames cost what two of BM_HouseFrame's do on the software
// renderer, which says nothing of a phone's GPU.
void BM_ModeChoice(benchmark::State& state) {
  const ModeButtons& buttons = kModes[state.range(0)];
  testsupport::TempFolder folder;
  const UndrawnGame game = MakeUndrawnGame(folder, engine::AdsMode::Instant);
  Press(*game, "playBtn");
  for (auto _ : state) {
    const engine::Button* mode = StepUntilShowing(*game, buttons.mode, 120);
    const engine::Ref<engine::SceneObject> player = engine::FindWithTag("Player");
    if (!mode) {
      state.SkipWithError("the selector's mode button is not showing");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    testsupport::Press(*game, *mode);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (player || !engine::FindWithTag("Player")) {
      state.SkipWithError("the choice did not rebuild the game scene");
      break;
    }
    // Grandma hunts while the tutorial shows; without her no catch comes before the way home.
    if (engine::SceneObject* grandma = engine::FindByName("Grandma")) grandma->SetActive(false);
    CloseTutorial(*game, buttons.tutorialClose);
    Press(*game, "homeBtn");
    Press(*game, "playBtn");
  }
  state.counters["objects"] = static_cast<double>(game->world().objectCount());
}
BENCHMARK(BM_ModeChoice)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
