#pragma once
// Forgets the process-wide audio service (its asset, its sources, its subscribers and its
// record), so the next initiator starts it afresh in the running engine.

#include "framework/media/Audio.h"

namespace testsupport {

inline void ForgetAudio() {
  Pelk::Audio::_instance.reset();
  Pelk::Audio::IsInitialized = false;
  Pelk::Audio::soundEffect = nullptr;
  Pelk::Audio::backgroundMusic = nullptr;
  Pelk::Audio::onSoundStateChanged.Clear();
  Pelk::Audio::onMusicStateChanged.Clear();
  Pelk::Audio::Data::_instance.reset();
}

}  // namespace testsupport
