/*
 * Runs the base class's OnCreate, then starts the sound service.
 */
#include "framework/media/AudioInitiator.h"

#include "framework/media/Audio.h"

namespace Pelk {

void AudioInitiator::OnCreate() {
  ManagerSingleton<AudioInitiator>::OnCreate();
  Audio::Init();
}

}  // namespace Pelk
