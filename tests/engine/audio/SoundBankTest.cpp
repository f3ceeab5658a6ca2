/*
 * Checks the sounds and mixer groups that come with the game. Clips and groups are looked up by
 * name in the asset registry and measured for length, peak level and a smooth loop. The sample
 * rate is read from the files' own headers instead, because a loaded clip has already been
 * converted to the mixer's rate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "support/AudioFixture.h"

namespace {

class SoundBankTest : public testsupport::AudioFixture {};

// Takes the largest absolute sample over all channels, so a negative swing counts as much as a
// positive one; an empty clip gives 0.
float Peak(const engine::AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST_F(SoundBankTest, TheGamesSoundsAreShortAudibleAndRegistered) {
  for (const char* name :
       {"Success.wav", "Failed.wav", "TimerNormal.wav", "TimerFast.wav", "EnemyAttack.wav", "Die.wav", "Door.wav",
        "Collect.wav", "Footstep1.wav", "Footstep2.wav", "Footstep3.wav", "Footstep4.wav"}) {
    const auto clip = engine::Assets::Get<engine::AudioClip>(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.05) << name;
    EXPECT_LT(clip->length(), 2.0) << name;
    EXPECT_GT(Peak(*clip), 0.3f) << name;
    EXPECT_LT(Peak(*clip), 0.95f) << name;  // headroom for overlapping one-shots
  }
}

// How far the loop's seam jumps, against the typical step between neighbouring frames (first
// channel).
double SeamInTypicalSteps(const engine::AudioClip& loop) {
  const std::size_t channels = static_cast<std::size_t>(loop.channels);
  double typicalStep = 0.0;
  // Steps by whole frames from the second one, so that a difference never mixes the left channel
  // with the right.
  for (std::size_t i = channels; i < loop.samples.size(); i += channels)
    typicalStep += std::fabs(loop.samples[i] - loop.samples[i - channels]);
  typicalStep /= static_cast<double>(loop.frames());
  // When the loop wraps, the first frame follows the last, whose first channel lies at size -
  // channels. With a typical step of 0.01, a jump of 0.03 gives 3, within the limit of 4 used
  // below.
  return std::fabs(loop.samples.front() - loop.samples[loop.samples.size() - channels]) / typicalStep;
}

TEST_F(SoundBankTest, TheAmbientLoopIsStereoAndSeamless) {
  const auto loop = engine::Assets::Get<engine::AudioClip>("Ambient.wav");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->channels, 2);
  EXPECT_NEAR(loop->length(), 12.0, 1e-3);
  EXPECT_LT(SeamInTypicalSteps(*loop), 4.0);
}

// The sample rate in a WAV file's header (a canonical one: "fmt " first); 0 when it has none.
std::uint32_t HeaderRate(const std::filesystem::path& wav) {
  std::ifstream file(wav, std::ios::binary);
  unsigned char header[28] = {};
  // The rate occupies bytes 24 to 27, so 28 bytes are enough; a shorter file fails the read and
  // gives 0.
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
  if (std::string(reinterpret_cast<char*>(header + 12), 4) != "fmt ") return 0;
  // The bytes are stored lowest first: 80 BB 00 00 in hex is 0xBB80 = 48000. The top byte is made
  // unsigned before the shift, since as an int a value of 128 or more would run into the sign bit.
  return header[24] | header[25] << 8 | header[26] << 16 | static_cast<std::uint32_t>(header[27]) << 24;
}

// A sound at another rate than the mixer's is resampled at every start of the game, on the way
// to its first frame.
TEST_F(SoundBankTest, EveryShippedSoundIsAtTheMixersRate) {
  int sounds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::folder() / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    ++sounds;
    EXPECT_EQ(HeaderRate(entry.path()), static_cast<std::uint32_t>(engine::kAudioRate)) << entry.path();
  }
  // Without this an empty folder would pass with nothing checked.
  EXPECT_GT(sounds, 0);
}

TEST_F(SoundBankTest, GrandmasFootstepsLoopSeamlesslyInTimeWithHerWalk) {
  const auto loop = engine::Assets::Get<engine::AudioClip>("GrandmaSteps.wav");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->channels, 1);
  EXPECT_NEAR(loop->length(), 2 * 0.44, 1e-3) << "two cycles of her walk at her walking speed";
  EXPECT_GT(Peak(*loop), 0.3f);
  EXPECT_LT(Peak(*loop), 0.95f);
  EXPECT_LT(SeamInTypicalSteps(*loop), 4.0);
}

TEST_F(SoundBankTest, TheMixerGroupsAreRegistered) {
  const auto music = engine::Assets::Get<engine::AudioMixerGroup>("Music");
  ASSERT_NE(music, nullptr);
  // Stops the test here if there is no parent, as the next line reads through the pointer.
  ASSERT_NE(music->parent, nullptr);
  EXPECT_EQ(music->parent->name, "Master");
  EXPECT_NE(engine::Assets::Get<engine::AudioMixerGroup>("Effects"), nullptr);
}

}  // namespace
