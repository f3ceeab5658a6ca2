#include "app/scenes/Managers.h"

#include "engine/core/Objects.h"
#include "framework/media/AudioInitiator.h"
#include "framework/media/PoolManager.h"
#include "game/gameplay/RandomSeed.h"

namespace app::scenes {

void BuildManagers(std::int32_t seed) {
  engine::CreateObject("Audio Initiator").AddComponent<Pelk::AudioInitiator>();
  engine::CreateObject("Pool Manager").AddComponent<Pelk::PoolManager>();
  // The start-up scene's copy is the first: it seeds before the game draws anything.
  engine::CreateObject("Random Seed").AddComponent<RandomSeed>().seed = seed;
}

}  // namespace app::scenes
