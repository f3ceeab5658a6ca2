#include "framework/media/Audio.h"

#include <filesystem>

#include "engine/core/Objects.h"
#include "framework/media/EntryKey.h"

namespace Pelk {

// Play compares these texts with the keys in the asset, so changing one here means changing the
// entry's key there too. A value outside the enumeration gives an empty name.
std::string_view name(AudioList key) {
  switch (key) {
    case AudioList::Success: return "Success";
    case AudioList::Failed: return "Failed";
    case AudioList::TimerNormal: return "TimerNormal";
    case AudioList::TimerFast: return "TimerFast";
    case AudioList::EnemyAttack: return "EnemyAttack";
    case AudioList::Die: return "Die";
    case AudioList::Door: return "Door";
    case AudioList::Collect: return "Collect";
  }
  return {};
}

std::string_view name(AudioCategory category) {
  switch (category) {
    case AudioCategory::SoundEffect: return "SoundEffect";
    case AudioCategory::BackgroundMusic: return "BackgroundMusic";
  }
  return {};
}

std::string AudioInfo::Title() const { return EntryKey::Title(key); }

// A key that is already set is kept. A clip named "Door 2.wav" has the stem "Door 2" and gets the
// key "Door2". The result is true whether or not the key changed.
bool AudioInfo::AutoSetName(const std::string&) {
  // Clips are named after their files; the key is the name without ".wav".
  if (key.empty() && clip) key = Audio::GetKey(std::filesystem::path(clip->name).stem().string());
  return true;
}

std::string Audio::GetKey(const std::string& input) { return EntryKey::From(input); }

void Audio::Play(AudioList key, float volume) {
  if (soundEffect == nullptr) return;
  for (const AudioInfo& entry : settings().audioList)
    if (entry.key == Pelk::name(key)) {
      soundEffect->PlayOneShot(entry.clip, volume);
      return;
    }
}

void Audio::LoadSoundState() {
  const bool enabled = Data::instance().enableSound;
  soundEffect->mute = !enabled;
  // Subscribers are told after the service's own source has been set, and get the switch itself,
  // not the mute flag, which is its opposite.
  if (onSoundStateChanged.size() > 0) onSoundStateChanged(enabled);
}

void Audio::LoadMusicState() {
  const bool enabled = Data::instance().enableMusic;
  backgroundMusic->mute = !enabled;
  if (onMusicStateChanged.size() > 0) onMusicStateChanged(enabled);
}

void Audio::ChangeSound(bool enabled) {
  // The record has to change first, because LoadSoundState takes the value from there and would
  // otherwise apply the old one.
  Data::instance().enableSound = enabled;
  LoadSoundState();
}

void Audio::ChangeMusic(bool enabled) {
  Data::instance().enableMusic = enabled;
  LoadMusicState();
}

void Audio::ToggleSound() { ChangeSound(!Data::instance().enableSound); }

void Audio::ToggleMusic() { ChangeMusic(!Data::instance().enableMusic); }

void Audio::OnInitialized() {
  ScriptableSingleton<Audio>::OnInitialized();
  engine::SceneObject& sound = engine::CreateObject("SOUND EFFECT");
  soundEffect = sound.AddComponent<engine::AudioSource>();
  engine::SceneObject& music = engine::CreateObject("BACKGROUND MUSIC");
  backgroundMusic = music.AddComponent<engine::AudioSource>();
  // The settings go in before the saved switch is applied, because LoadSetting writes mute as
  // well: with mute set in the asset and the sound switch on, the effect source ends up audible.
  LoadSetting(*soundEffect, soundSetting);
  LoadSetting(*backgroundMusic, musicSetting);
  // The references to both sources are static and outlive a scene, so the objects behind them must
  // too.
  engine::KeepAcrossScenes(sound);
  engine::KeepAcrossScenes(music);
  // Effects switched off stay off across launches; the music switch is applied by MusicState.
  LoadSoundState();
}

void Audio::LoadSetting(engine::AudioSource& source, const AudioSetting& setting) {
  source.clip = setting.audioClip;
  source.output = setting.output;
  source.mute = setting.mute;
  source.bypassEffects = setting.bypassEffects;
  source.bypassListenerEffects = setting.bypassListenerEffects;
  source.bypassReverbZones = setting.bypassReverbZones;
  source.playOnAwake = setting.playOnAwake;
  source.loop = setting.loop;
  source.priority = setting.priority;
  source.volume = setting.volume;
  source.pitch = setting.pitch;
  source.stereoPan = setting.stereoPan;
  source.spatialBlend = setting.spatialBlend;
  // The setting's spelling, preverbZoneMix, is also its record field and the name from_json
  // reports, so a rename has to cover them all.
  source.reverbZoneMix = setting.preverbZoneMix;
}

void from_json(const Json& json, Audio& audio) {
  RecordJson::RequireObject(json);
  const RecordJson::Lenient lenient(engine::Assets::SettingsPath(Audio::resourceName()).string());
  RecordJson::Read(json, "audioList", audio.audioList);
  RecordJson::Read(json, "soundSetting", audio.soundSetting);
  RecordJson::Read(json, "musicSetting", audio.musicSetting);
  // A fresh AudioSetting supplies the fallbacks, so they follow the initialisers in the class. An
  // out-of-range value is replaced, not clamped: a pitch of 5 becomes 1, not 3.
  const AudioSetting defaults;
  for (const auto& [field, setting] :
       {std::pair{"soundSetting", &audio.soundSetting}, {"musicSetting", &audio.musicSetting}}) {
    // Gives the reported field its full path, such as "soundSetting.volume".
    const std::string at = std::string(field) + ".";
    lenient.KeepWithin(at + "priority", setting->priority, 0, 256, defaults.priority);
    lenient.KeepWithin(at + "volume", setting->volume, 0.0f, 1.0f, defaults.volume);
    lenient.KeepWithin(at + "pitch", setting->pitch, -3.0f, 3.0f, defaults.pitch);
    lenient.KeepWithin(at + "stereoPan", setting->stereoPan, -1.0f, 1.0f, defaults.stereoPan);
    lenient.KeepWithin(at + "spatialBlend", setting->spatialBlend, 0.0f, 1.0f, defaults.spatialBlend);
    lenient.KeepWithin(at + "preverbZoneMix", setting->preverbZoneMix, 0.0f, 1.1f, defaults.preverbZoneMix);
  }
}

}  // namespace Pelk
