#include "app/scenes/Managers.h"

#include "engine/core/Objects.h"
#include "framework/media/AudioInitiator.h"
#include "framework/media/PoolManager.h"

namespace app::scenes {

void BuildManagers() {
  engine::CreateObject("Audio Initiator").AddComponent<Pelk::AudioInitiator>();
  engine::CreateObject("Pool Manager").AddComponent<Pelk::PoolManager>();
}

}  // namespace app::scenes
