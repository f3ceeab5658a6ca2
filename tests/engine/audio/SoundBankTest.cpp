#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "support/AudioFixture.h"

namespace {

class SoundBankTest : public testsupport::AudioFixture {};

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

TEST_F(SoundBankTest, TheAmbientLoopIsStereoAndSeamless) {
  const auto loop = engine::Assets::Get<engine::AudioClip>("Ambient.wav");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->channels, 2);
  EXPECT_NEAR(loop->length(), 12.0, 1e-3);
  double typicalStep = 0.0;
  for (std::size_t i = 2; i < loop->samples.size(); i += 2)
    typicalStep += std::fabs(loop->samples[i] - loop->samples[i - 2]);
  typicalStep /= static_cast<double>(loop->frames());
  const float seam = std::fabs(loop->samples.front() - loop->samples[loop->samples.size() - 2]);
  EXPECT_LT(seam, 4.0 * typicalStep);
}

TEST_F(SoundBankTest, TheMixerGroupsAreRegistered) {
  const auto music = engine::Assets::Get<engine::AudioMixerGroup>("Music");
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->parent, nullptr);
  EXPECT_EQ(music->parent->name, "Master");
  EXPECT_NE(engine::Assets::Get<engine::AudioMixerGroup>("Effects"), nullptr);
}

}  // namespace
