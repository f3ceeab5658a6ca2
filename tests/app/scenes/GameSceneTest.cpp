/*
 * Loads scene 1 in a headless game that keeps its data in a temporary folder, then checks what the
 * scene leaves reachable: the map with its spawn points, the seed and the looping ambience. A
 * second load of the same scene tells what belongs to the scene from what outlives it. One Step
 * follows each SwitchTo before anything is checked.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"
#include "framework/media/MusicState.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/RandomSeed.h"
#include "game/gameplay/SpawnPoint.h"
#include "support/TempFolder.h"

namespace {

// The real game scene, entered directly, as a mode choice reloads it.
TEST(GameSceneTest, TheSceneWiresTheHouseTheSettingsAndTheManagers) {
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  auto game = app::MakeGame(options);
  // Set first to the opposite of what is expected, so the check below passes only if loading
  // turned it off.
  engine::PhysicsSettings::current.queriesSeeTriggers = true;
  game->scenes().SwitchTo(1);
  game->Step();

  EXPECT_FALSE(engine::PhysicsSettings::current.queriesSeeTriggers)
      << "reach and action agree; an open door never takes the action";
  ASSERT_NE(Map::instance, nullptr);
  ASSERT_GE(Map::instance->spawnPoints.size(), 5u);
  for (const auto& spawn : Map::instance->spawnPoints) EXPECT_NE(spawn->GetComponent<SpawnPoint>(), nullptr);
  EXPECT_NE(RandomSeed::instance, nullptr);

  const engine::SceneObject* air = engine::FindByName("Ambience");
  ASSERT_NE(air, nullptr);
  const auto* source = air->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->loop);
  EXPECT_NE(source->clip, nullptr);
  EXPECT_NE(air->GetComponent<MusicState>(), nullptr);

  // Loading again replaces the house and keeps the managers.
  const Map* first = Map::instance.get();
  const RandomSeed* seed = RandomSeed::instance.get();
  // Both pointers now serve only for comparing addresses; the first map is replaced by this load
  // and must not be dereferenced.
  game->scenes().SwitchTo(1);
  game->Step();
  EXPECT_NE(Map::instance.get(), first);
  EXPECT_EQ(RandomSeed::instance.get(), seed);
  EXPECT_EQ(engine::FindObjectsOfType<Map>().size(), 1u);
}

}  // namespace
