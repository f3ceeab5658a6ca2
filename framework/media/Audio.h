#pragma once
// The sound service: plays the game's effects by identifier on a process-wide "SOUND EFFECT"
// source, and keeps the sound and music switches, saved in a record. The Audio settings asset
// (assets/resources/Audio.json) lists the clips and the settings of the service's two sources,
// which the AudioInitiator creates once per process. A bad value in it costs that value only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/ScriptableSingleton.h"
#include "framework/persistence/RecordJson.h"
#include "framework/persistence/Serializable.h"

namespace Pelk {

// The sound-effect identifiers; an identifier's name is the key its clip is listed under.
enum class AudioList : std::int32_t {
  Success = 0,
  Failed = 1,
  TimerNormal = 2,
  TimerFast = 3,
  EnemyAttack = 4,
  Die = 5,
  Door = 6,
  Collect = 7,
};

std::string_view name(AudioList key);

enum class AudioCategory : std::int32_t { SoundEffect = 0, BackgroundMusic = 1 };

std::string_view name(AudioCategory category);

// One entry of the clip table.
class AudioInfo {
 public:
  std::string key;
  std::shared_ptr<engine::AudioClip> clip;

  // The entry's label in an editor: "Timer Normal" for TimerNormal, "" without a key.
  std::string Title() const;
  // The editor's hook when the clip is set: an empty key becomes the clip's name (less its
  // extension) as a key.
  bool AutoSetName(const std::string& ignored);

  PELK_RECORD_FIELDS(AudioInfo, key, clip)
};

// What the service applies to one of its sources.
class AudioSetting {
 public:
  std::shared_ptr<engine::AudioClip> audioClip;
  std::shared_ptr<engine::AudioMixerGroup> output;
  bool mute = false;
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  bool playOnAwake = true;
  bool loop = false;
  std::int32_t priority = 128;
  float volume = 1.0f;
  float pitch = 1.0f;
  float stereoPan = 0.0f;
  float spatialBlend = 0.0f;
  float preverbZoneMix = 1.0f;

  PELK_RECORD_FIELDS(AudioSetting, audioClip, output, mute, bypassEffects, bypassListenerEffects, bypassReverbZones,
                     playOnAwake, loop, priority, volume, pitch, stereoPan, spatialBlend, preverbZoneMix)
};

class Audio : public ScriptableSingleton<Audio> {
 public:
  // The saved switches.
  class Data : public Serializable<Data> {
   public:
    static constexpr std::string_view fullName = "Pelk.Audio+Data";
    bool enableMusic = true;
    bool enableSound = true;
    PELK_RECORD_FIELDS(Data, enableMusic, enableSound)
  };

  static constexpr std::string_view defaultResourcePath = "Assets/Pelk/Audio/Resources/";

  std::vector<AudioInfo> audioList;
  AudioSetting soundSetting;
  AudioSetting musicSetting;

  static inline engine::Ref<engine::AudioSource> soundEffect;
  static inline engine::Ref<engine::AudioSource> backgroundMusic;
  // Raised with a switch's value whenever it is applied.
  static inline engine::Event<bool> onSoundStateChanged;
  static inline engine::Event<bool> onMusicStateChanged;

  // Plays the clip listed first under the identifier's name once on the sound-effect source, at
  // `volume` times the source's volume, over whatever it already plays. An identifier without an
  // entry, or a service not started yet, plays nothing.
  static void Play(AudioList key, float volume = 1.0f);
  // A free-form name (a clip's) made into a key.
  static std::string GetKey(const std::string& input);

  // Each applies a switch to its source from the saved record, then tells the subscribers.
  void LoadSoundState();
  void LoadMusicState();
  // Each stores a switch in the record (written when the game quits), then applies it.
  void ChangeSound(bool enabled);
  void ChangeMusic(bool enabled);
  void ToggleSound();
  void ToggleMusic();

  // Creates the service's two sources, applies their settings and the saved sound switch, and
  // keeps them across scenes.
  void OnInitialized() override;

  // Reads audioList, soundSetting and musicSetting leniently: a bad or out-of-range value keeps
  // its default, with one line naming the file and the field, and the rest of the asset loads.
  friend void from_json(const Json& json, Audio& audio);

 private:
  static void LoadSetting(engine::AudioSource& source, const AudioSetting& setting);
};

}  // namespace Pelk
