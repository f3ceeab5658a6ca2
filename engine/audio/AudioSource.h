#pragma once
// A sound emitter on a scene object: its clip plays through the mixer, flat or placed in the world
// relative to the listener, and one-shots overlap whatever it already plays. A muted source keeps
// playing silently, so unmuting it resumes where the sound has got to.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace engine {

class AudioServer;

// One sound playing on a source: the source's own clip or a one-shot.
struct AudioVoice {
  std::shared_ptr<const AudioClip> clip;
  double cursor = 0.0;  // frames into the clip
  float volumeScale = 1.0f;
  // The gains of the last mix, so a change of volume or pan glides over a block instead of clicking.
  float left = 0.0f;
  float right = 0.0f;
  bool fresh = true;  // not mixed yet: starts at its gains
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> output;  // none: straight to the master
  bool mute = false;
  // Kept for the settings that carry them; the mixer has no effects or reverb zones to bypass.
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  bool playOnAwake = true;  // plays its clip whenever it is enabled
  bool loop = false;
  // 0 (most important) to 256. When more voices sound than the mixer mixes, the least important
  // go on silently.
  int priority = 128;
  float volume = 1.0f;
  float pitch = 1.0f;          // playback speed; 0 or less holds the sound silent
  float stereoPan = 0.0f;      // -1 left .. 1 right
  float spatialBlend = 0.0f;   // 0 flat .. 1 placed at the object, heard from the listener
  float reverbZoneMix = 1.0f;  // kept, like the bypass flags
  float minDistance = 1.0f;    // placed sound is at full volume up to here
  float maxDistance = 500.0f;  // and grows no quieter beyond here

  // The source's own clip is playing (one-shots don't count).
  bool isPlaying() const { return playing_; }
  // Seconds into the source's own clip.
  double time() const { return main_.cursor / kAudioRate; }
  // Sounds playing now: the clip and the one-shots.
  std::size_t voiceCount() const { return (playing_ ? 1 : 0) + oneShots_.size(); }

  // Plays `clip` from its start (again, if it was playing).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays `sound` once, at `volumeScale` times the source's volume, over whatever already sounds.
  void PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale = 1.0f);

 private:
  friend class AudioMixer;
  void Join() final;
  void Leave() final;
  bool Playable(const char* what) const;

  AudioServer* server_ = nullptr;
  bool playing_ = false;
  AudioVoice main_;
  std::vector<AudioVoice> oneShots_;
};

}  // namespace engine
