#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "app/Game.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Input.h"
#include "game/gameplay/Map.h"
#include "support/Presses.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec3;

void Press(engine::Engine& game, std::string_view name) {
  if (const engine::Button* button = testsupport::ActiveButton(name)) testsupport::Press(game, *button);
}

// A story game, started as a player starts one: Play, Story, and the tutorial read and closed.
void StartStory(engine::Engine& game) {
  Press(game, "playBtn");
  Press(game, "storyMode");
  for (int frame = 0; frame < 1200 && !testsupport::ActiveButton("tutorialClose0"); ++frame) game.Step();
  Press(game, "tutorialClose0");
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
  // The game as the program makes it but without its render server, straight into the house:
  // every step of a frame runs but the drawing. It goes with the benchmark, since one engine
  // runs at a time.
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  const std::unique_ptr<engine::Engine> game = app::MakeGame(options, {}, app::Drawing::Off);
  game->scenes().SwitchTo(1);
  game->Step();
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

}  // namespace
