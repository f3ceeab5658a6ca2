/*
 * Adds the voices of the given sources into one stereo block, each with gains that slide from the
 * last block's values to this one's. Mix gathers the voices with their gains, ranks them when
 * there are more than maxVoices, then mixes or merely advances each. The helpers return false for
 * a voice that has ended; Mix marks it by clearing its clip and tidies the sources at the end. A
 * voice's cursor, in clip frames, and its last gains carry over between blocks.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// How far a placed sound pans toward its side: a head shadows the far ear, it doesn't silence it.
constexpr float kHeadShadow = 0.75f;

// The gains for the first frame and what to add after each frame. Passed by value, so the helpers'
// stepping doesn't reach the voice.
struct Ramp {
  float left, right, stepLeft, stepRight;
};

// pan -1 keeps only the left channel, 1 only the right, 0 both at full.
void Balance(float pan, float& left, float& right) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Only the side turned away from gets quieter: pan 0.5 gives left 0.5 and right 1.
  left = pan > 0.0f ? 1.0f - pan : 1.0f;
  right = pan < 0.0f ? 1.0f + pan : 1.0f;
}

// Full volume up to minDistance, then falling as minDistance / distance until maxDistance.
float RollOff(float distance, float minDistance, float maxDistance) {
  // The lower limit keeps the division away from 0. Past maxDistance the gain stays where it is
  // rather than reaching 0: with limits 1 and 10, distance 4 gives 0.25 and distance 50 gives 0.1.
  minDistance = std::max(minDistance, 0.001f);
  distance = std::clamp(distance, minDistance, std::max(maxDistance, minDistance));
  return minDistance / distance;
}

// Returns false once a voice that doesn't loop has played its last frame.
bool Advance(AudioVoice& voice, bool loop, double step, int frames) {
  const auto length = static_cast<double>(voice.clip->frames());
  if (length <= 0.0) return false;
  // Keeps time for a voice nobody hears. A loop of 100 frames at 90, moved on by 20, stands at 10.
  voice.cursor += step * frames;
  if (voice.cursor < length) return true;
  if (!loop) return false;
  voice.cursor = std::fmod(voice.cursor, length);
  return true;
}

// At the clip's own speed: whole frames, straight copies.
template <int Channels>
bool MixDirect(AudioVoice& voice, bool loop, Ramp ramp, float* out, int frames) {
  const float* samples = voice.clip->samples.data();
  const std::int64_t length = voice.clip->frames();
  auto at = static_cast<std::int64_t>(voice.cursor);
  int done = 0;
  while (done < frames) {
    if (at >= length) {
      if (!loop || length == 0) return false;
      at = 0;
    }
    // Each run ends at the clip's end or the block's, whichever comes first. A loop of 100 frames
    // at 90 fills a block of 30 with runs of 10 and 20.
    const int count = static_cast<int>(std::min<std::int64_t>(length - at, frames - done));
    const float* in = samples + at * Channels;
    float* to = out + 2 * done;
    for (int i = 0; i < count; ++i) {
      if constexpr (Channels == 1) {
        to[2 * i] += in[i] * ramp.left;
        to[2 * i + 1] += in[i] * ramp.right;
      } else {
        to[2 * i] += in[2 * i] * ramp.left;
        to[2 * i + 1] += in[2 * i + 1] * ramp.right;
      }
      ramp.left += ramp.stepLeft;
      ramp.right += ramp.stepRight;
    }
    done += count;
    at += count;
  }
  // A clip that ends exactly with the block is reported now, not one block later.
  if (at >= length && !loop) return false;
  voice.cursor = static_cast<double>(at >= length ? 0 : at);
  return true;
}

// At another speed: reads between frames by linear interpolation.
template <int Channels>
bool MixResampled(AudioVoice& voice, bool loop, double step, Ramp ramp, float* out, int frames) {
  const float* samples = voice.clip->samples.data();
  const std::int64_t length = voice.clip->frames();
  if (length == 0) return false;
  const auto end = static_cast<double>(length);
  double cursor = voice.cursor;
  for (int i = 0; i < frames; ++i) {
    if (cursor >= end) {
      if (!loop) return false;
      // fmod rather than one subtraction, because a high pitch can step over a short clip more
      // than once.
      cursor = std::fmod(cursor, end);
    }
    const auto a = static_cast<std::int64_t>(cursor);
    // After the last frame a loop blends into its first one, and a sound that ends blends into
    // silence.
    const std::int64_t b = a + 1 < length ? a + 1 : (loop ? 0 : -1);
    const auto t = static_cast<float>(cursor - static_cast<double>(a));
    for (int c = 0; c < Channels; ++c) {
      const float first = samples[a * Channels + c];
      const float second = b >= 0 ? samples[b * Channels + c] : 0.0f;
      // A cursor of 3.25 takes three quarters of frame 3 and one quarter of frame 4.
      const float value = first + (second - first) * t;
      if constexpr (Channels == 1) {
        out[2 * i] += value * ramp.left;
        out[2 * i + 1] += value * ramp.right;
      } else {
        out[2 * i + c] += value * (c == 0 ? ramp.left : ramp.right);
      }
    }
    ramp.left += ramp.stepLeft;
    ramp.right += ramp.stepRight;
    cursor += step;
  }
  if (cursor >= end) {
    if (!loop) return false;
    cursor = std::fmod(cursor, end);
  }
  voice.cursor = cursor;
  return true;
}

bool MixVoice(AudioVoice& voice, bool loop, float pitch, Ramp ramp, float* out, int frames) {
  const bool mono = voice.clip->channels == 1;
  // A cursor left between frames by another pitch stays with resampling even at pitch 1; MixDirect
  // would drop the fraction.
  if (pitch == 1.0f && voice.cursor == std::floor(voice.cursor))
    return mono ? MixDirect<1>(voice, loop, ramp, out, frames) : MixDirect<2>(voice, loop, ramp, out, frames);
  return mono ? MixResampled<1>(voice, loop, pitch, ramp, out, frames)
              : MixResampled<2>(voice, loop, pitch, ramp, out, frames);
}

}  // namespace

AudioMixer::Gains AudioMixer::SourceGains(const AudioSource& source, const Ear* ear) const {
  if (source.mute) return {};
  const float groupVolume = source.output ? source.output->EffectiveVolume() : 1.0f;
  const float base = std::max(0.0f, volume) * std::max(0.0f, source.volume) * groupVolume;
  Gains gains;
  Balance(source.stereoPan, gains.left, gains.right);
  const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  if (ear && blend > 0.0f) {
    const Vec3 offset = source.transform().position() - ear->position;
    const float distance = glm::length(offset);
    // A source at the ear's own position has no direction, so it counts as centered and nothing is
    // divided by 0.
    const float side = distance > 1e-4f ? glm::dot(offset, ear->right) / distance : 0.0f;
    const float reach = RollOff(distance, source.minDistance, source.maxDistance);
    Gains placed;
    // A source fully to the right pans to 0.75, which leaves the left ear 0.25 before the
    // roll-off.
    Balance(side * kHeadShadow, placed.left, placed.right);
    // A blend of 0 keeps the stereo pan, 1 takes the placed gains, and values between mix the two.
    gains.left += (placed.left * reach - gains.left) * blend;
    gains.right += (placed.right * reach - gains.right) * blend;
  }
  return {gains.left * base, gains.right * base};
}

void AudioMixer::Mix(std::span<AudioSource* const> sources, const Ear* ear, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const int frames = static_cast<int>(out.size() / 2);
  if (frames == 0) return;

  // The entries point into the sources' voices, so nothing may add to or remove from oneShots_
  // until the mixing loop is done.
  voices_.clear();
  for (AudioSource* source : sources) {
    if (!source->playing_ && source->oneShots_.empty()) continue;
    const Gains gains = SourceGains(*source, ear);
    if (source->playing_) voices_.push_back({source, &source->main_, gains});
    for (AudioVoice& shot : source->oneShots_) voices_.push_back({source, &shot, gains});
  }
  const std::size_t audible = static_cast<std::size_t>(std::max(maxVoices, 0));
  // The lowest priority numbers come first and keep their places. The sort is stable, so equal
  // voices stay in the order of the sources and don't swap places from block to block.
  if (voices_.size() > audible)
    std::stable_sort(voices_.begin(), voices_.end(),
                     [](const Entry& a, const Entry& b) { return a.source->priority < b.source->priority; });

  for (std::size_t i = 0; i < voices_.size(); ++i) {
    AudioSource& source = *voices_[i].source;
    AudioVoice& voice = *voices_[i].voice;
    // Only the main voice can loop; one-shots play through once even on a looping source.
    const bool loop = &voice == &source.main_ && source.loop;
    // At a pitch of 0 or below the voice adds nothing and its cursor stays put.
    const bool moving = source.pitch > 0.0f;  // also false for NaN
    // A voice over the limit isn't dropped: it ramps to the default gains over this block and its
    // cursor moves on, so it can come back at the right place.
    Gains target = i < audible ? voices_[i].gains : Gains{};
    target.left *= voice.volumeScale;
    target.right *= voice.volumeScale;
    // A new voice starts at its target gains, since a ramp would soften its first block.
    if (voice.fresh) {
      voice.left = target.left;
      voice.right = target.right;
      voice.fresh = false;
    }
    // Both ends of the ramp must be 0; a voice that is just fading out still has to be mixed.
    const bool silent = voice.left == 0.0f && voice.right == 0.0f && target.left == 0.0f && target.right == 0.0f;
    bool going = true;
    if (moving && silent)
      going = Advance(voice, loop, source.pitch, frames);
    else if (moving)
      going = MixVoice(voice, loop, source.pitch,
                       {voice.left, voice.right, (target.left - voice.left) / static_cast<float>(frames),
                        (target.right - voice.right) / static_cast<float>(frames)},
                       out.data(), frames);
    voice.left = target.left;
    voice.right = target.right;
    // Only marked here, since erasing a one-shot now would spoil the pointers still to be visited
    // in voices_.
    if (!going) voice.clip = nullptr;
  }

  for (AudioSource* source : sources) {
    if (source->playing_ && !source->main_.clip) {
      source->playing_ = false;
      source->main_ = AudioVoice{};
    }
    std::erase_if(source->oneShots_, [](const AudioVoice& shot) { return !shot.clip; });
  }
  // Limited after all voices are added, so loud ones can pass 1 while summing and only the total
  // is cut.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
