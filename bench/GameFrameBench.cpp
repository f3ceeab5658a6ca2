#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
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

// The game as the program makes it, but without its render server: every step of a frame runs
// except the drawing. Made once, like the game's own process.
engine::Engine& Game() {
  static testsupport::TempFolder folder;
  static const std::unique_ptr<engine::Engine> game = [] {
    app::CommandLine options;
    options.headless = true;
    options.dataDir = folder.path();
    auto made = app::MakeGame(options, app::Drawing::Off);
    made->scenes().SwitchTo(1);
    made->Step();
    return made;
  }();
  return *game;
}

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
  float best = std::numeric_limits<float>::max();
  for (const auto& spawn : Map::instance->spawnPoints) {
    const Vec3 point = spawn->transform().position();
    const float off = std::abs(glm::distance(point, at) - 8.0f);
    if (off < best) {
      best = off;
      agent->Warp(point);
    }
  }
}

// One whole frame of the game without drawing, as a phone's main thread spends it: the house
// with every door and lamp live, the play screen over it, and the player walking, Grandma
// chasing and the books lying about as the game scene builds them (found by tag and name, so
// each counts as soon as the scene has it).
void BM_GameFrame(benchmark::State& state) {
  engine::Engine& game = Game();
  StartStory(game);
  engine::Input::KeyDown(engine::Key::W);  // the joystick follows W A S D
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 120 == 0) SetGrandmaOnThePlayer();
    game.Step();
  }
  engine::Input::KeyUp(engine::Key::W);
  game.Step();
  state.counters["objects"] = static_cast<double>(engine::World::current().objectCount());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
