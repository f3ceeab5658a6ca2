#pragma once
// The sound service of the game with every effect (or those a test names) on a silent clip of
// its own, and a count of what has been played since: each Pelk::Audio::Play of such an effect
// is one more voice on the effect source (no audio server runs to finish them); the others play
// nothing.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "framework/media/Audio.h"
#include "support/ScopedAssetsFolder.h"

namespace testsupport {

class EffectSounds {
 public:
  EffectSounds() : EffectSounds(Every()) {}
  explicit EffectSounds(const std::vector<Pelk::AudioList>& audible) {
    Forget();
    std::string list;
    for (const Pelk::AudioList key : audible) {
      const std::string name(Pelk::name(key));
      engine::Assets::Register<engine::AudioClip>(name + ".test",
                                                  engine::AudioClip::Create(name + ".test", 1, std::vector<float>(64)));
      list += (list.empty() ? "" : ", ") + std::string(R"({"key": ")") + name + R"(", "clip": ")" + name + R"(.test"})";
    }
    assets_.Write("resources/Audio.json", R"({"audioList": [)" + list + "]}");
    source_ = &engine::CreateObject("Sound Effects").AddComponent<engine::AudioSource>();
    Pelk::Audio::soundEffect = source_;
  }
  ~EffectSounds() { Forget(); }
  EffectSounds(const EffectSounds&) = delete;
  EffectSounds& operator=(const EffectSounds&) = delete;

  // Effects played so far.
  std::size_t played() const { return source_->voiceCount(); }

 private:
  static std::vector<Pelk::AudioList> Every() {
    std::vector<Pelk::AudioList> keys;
    for (int key = 0; key <= static_cast<int>(Pelk::AudioList::Collect); ++key)
      keys.push_back(static_cast<Pelk::AudioList>(key));
    return keys;
  }
  static void Forget() {
    Pelk::Audio::_instance.reset();
    Pelk::Audio::soundEffect = nullptr;
  }

  ScopedAssetsFolder assets_;
  engine::AudioSource* source_ = nullptr;
};

}  // namespace testsupport
