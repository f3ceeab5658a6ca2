/*
 * Plays generated clips through the audio mixer and compares recorded samples with values worked
 * out by hand. Record runs a number of frames and returns the interleaved stereo output mixed
 * during them, from which Left and Right pick one sample. A volume, pan or position changed while
 * a source plays glides in over the first block, so tests read the settled value from the second
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "support/AudioFixture.h"

namespace {

using engine::AudioSource;

// The mixer runs at 48000 samples a second, and 48000 / 60 = 800.
constexpr int kFrame = 800;  // stereo frames mixed per 1/60 s frame

class AudioMixTest : public testsupport::AudioFixture {
 protected:
  // Makes an object with a source that stays quiet until a test calls Play, since playOnAwake is
  // turned off. The scene object holds the source, so the returned reference is good until that
  // object is destroyed.
  AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, engine::Vec3 position = engine::Vec3(0.0f)) {
    engine::SceneObject& object = engine::CreateObject("Speaker");
    object.transform().position(position);
    auto& source = object.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = std::move(clip);
    return source;
  }
  // Left and right samples alternate, so frame n lies at 2n and 2n + 1. at() throws on a frame
  // beyond the recording instead of reading past it.
  static float Left(const std::vector<float>& out, int frame) { return out.at(2 * static_cast<std::size_t>(frame)); }
  static float Right(const std::vector<float>& out, int frame) {
    return out.at(2 * static_cast<std::size_t>(frame) + 1);
  }
};

TEST_F(AudioMixTest, APlayedClipReachesTheOutputAndStopsAtItsEnd) {
  AudioSource& source = Source(Constant(0.5f, 1000));
  source.Play();
  const std::vector<float> out = Record(2);
  ASSERT_EQ(out.size(), 2u * 2 * kFrame);
  // A newly started source is at full level from its very first sample; it does not glide in.
  EXPECT_FLOAT_EQ(Left(out, 0), 0.5f);
  // The 1000 frames end inside the second block of 800, so frame 999 is the last to sound and 1000
  // is silent.
  EXPECT_FLOAT_EQ(Right(out, 999), 0.5f);
  EXPECT_FLOAT_EQ(Left(out, 1000), 0.0f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixTest, VolumeGroupsMuteAndMasterMultiply) {
  struct Case {
    float volume, groupVolume, parentVolume, master;
    bool mute, groupMute;
    float expected;
  };
  // The factors multiply with the clip's 0.5; in the third row 0.5 × 0.5 (group) × 0.5 (parent) =
  // 0.125.
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, 1.0f, false, false, 0.5f},   {0.5f, 1.0f, 1.0f, 1.0f, false, false, 0.25f},
      {1.0f, 0.5f, 0.5f, 1.0f, false, false, 0.125f}, {1.0f, 1.0f, 1.0f, 0.5f, false, false, 0.25f},
      {1.0f, 1.0f, 1.0f, 1.0f, true, false, 0.0f},    {1.0f, 1.0f, 1.0f, 1.0f, false, true, 0.0f},
  };
  for (const Case& c : cases) {
    auto parent = std::make_shared<engine::AudioMixerGroup>();
    parent->volume = c.parentVolume;
    // The mute is set on the parent, not on the source's own group, so the last row also shows
    // that it reaches down to children.
    parent->mute = c.groupMute;
    auto group = std::make_shared<engine::AudioMixerGroup>();
    group->volume = c.groupVolume;
    group->parent = parent;
    audio().mixer.volume = c.master;
    AudioSource& source = Source(Constant(0.5f, 10 * kFrame));
    source.volume = c.volume;
    source.mute = c.mute;
    source.output = group;
    source.Play();
    const std::vector<float> out = Record(1);
    EXPECT_FLOAT_EQ(Left(out, 400), c.expected)
        << "volume " << c.volume << " group " << c.groupVolume << " mute " << c.mute;
    // The clip lasts ten blocks and one was recorded, so without this it would still sound in the
    // next case and add to its sum.
    engine::Destroy(&source.sceneObject());
  }
}

TEST_F(AudioMixTest, AMutedSourceGoesOnPlayingSilently) {
  AudioSource& source = Source(Constant(0.5f, 10 * kFrame));
  source.mute = true;
  source.Play();
  const std::vector<float> muted = Record(2);
  EXPECT_FLOAT_EQ(Left(muted, 1200), 0.0f);
  EXPECT_DOUBLE_EQ(source.time(), 2.0 * kFrame / engine::kAudioRate);
  source.mute = false;
  const std::vector<float> heard = Record(2);
  EXPECT_GT(Left(heard, 400), 0.0f);  // glides in over the first block
  EXPECT_FLOAT_EQ(Left(heard, kFrame + 1), 0.5f);
}

TEST_F(AudioMixTest, ALoopingClipWrapsAndAStoppedOneFallsSilent) {
  AudioSource& source = Source(Constant(0.5f, 500));
  source.loop = true;
  source.Play();
  const std::vector<float> out = Record(3);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(Left(out, 3 * kFrame - 1), 0.5f);
  // Three blocks are 2400 frames, and 2400 % 500 leaves the position at frame 400 of the clip.
  EXPECT_NEAR(source.time(), (3 * kFrame % 500) / double(engine::kAudioRate), 1e-9);
  source.Stop();
  EXPECT_FLOAT_EQ(Left(Record(1), 0), 0.0f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixTest, OneShotsOverlapEachOtherAndTheClip) {
  AudioSource& source = Source(Constant(0.25f, 10 * kFrame));
  source.Play();
  const auto shot = Constant(0.25f, 1200, "shot");
  source.PlayOneShot(shot);
  source.PlayOneShot(shot, 0.5f);
  // The clip and both one-shots have a voice each.
  EXPECT_EQ(source.voiceCount(), 3u);
  const std::vector<float> out = Record(2);
  EXPECT_FLOAT_EQ(Left(out, 100), 0.25f + 0.25f + 0.125f);
  EXPECT_FLOAT_EQ(Left(out, 1300), 0.25f);  // the one-shots have ended
  EXPECT_EQ(source.voiceCount(), 1u);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioMixTest, PitchChangesSpeed) {
  std::vector<float> ramp(1600);
  // A ramp makes the value tell the position it was read from: sample i is i / 2000.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 2000.0f;
  AudioSource& source = Source(engine::AudioClip::Create("ramp", 1, ramp));
  source.pitch = 2.0f;
  source.Play();
  const std::vector<float> out = Record(1);
  // At pitch 2, output frame 100 reads clip frame 200.
  EXPECT_FLOAT_EQ(Left(out, 100), 200.0f / 2000.0f);
  EXPECT_FALSE(source.isPlaying());  // 1600 frames at twice the speed fill one frame

  source.pitch = 0.5f;
  // Playing again after the end starts from the beginning of the clip.
  source.Play();
  const std::vector<float> slow = Record(1);
  // Output frame 101 at half speed falls at 50.5, so the expected value is the mean of clip frames
  // 50 and 51.
  EXPECT_NEAR(Left(slow, 101), 50.5f / 2000.0f, 1e-6);  // read between two frames
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioMixTest, StereoPanFavoursOneSide) {
  AudioSource& source = Source(Constant(0.5f, 10 * kFrame));
  source.stereoPan = -1.0f;
  source.Play();
  std::vector<float> out = Record(1);
  EXPECT_FLOAT_EQ(Left(out, 10), 0.5f);
  EXPECT_FLOAT_EQ(Right(out, 10), 0.0f);
  source.stereoPan = 0.5f;
  out = Record(2);
  // Panning lowers the far side and leaves the near one as it was: left is 0.5 × (1 - 0.5) = 0.25,
  // right stays at 0.5.
  EXPECT_FLOAT_EQ(Left(out, kFrame + 10), 0.25f);
  EXPECT_FLOAT_EQ(Right(out, kFrame + 10), 0.5f);
}

TEST_F(AudioMixTest, PlacedSoundFallsOffWithDistanceAndPansToItsSide) {
  engine::CreateObject("Ears").AddComponent<engine::AudioListener>();
  AudioSource& near = Source(Constant(0.5f, 10 * kFrame), {0.0f, 0.0f, 0.5f});
  near.spatialBlend = 1.0f;
  near.Play();
  std::vector<float> out = Record(1);
  EXPECT_FLOAT_EQ(Left(out, 10), 0.5f);  // ahead, inside minDistance: full on both sides
  EXPECT_FLOAT_EQ(Right(out, 10), 0.5f);

  near.transform().position({10.0f, 0.0f, 0.0f});  // 10 m to the right
  out = Record(2);
  // At 10 m the level is a tenth: 0.5 / 10 = 0.05.
  EXPECT_FLOAT_EQ(Right(out, kFrame + 10), 0.05f);
  EXPECT_LT(Left(out, kFrame + 10), Right(out, kFrame + 10) / 2.0f);
  EXPECT_GT(Left(out, kFrame + 10), 0.0f);

  near.spatialBlend = 0.0f;  // flat again: distance no longer counts
  out = Record(2);
  EXPECT_FLOAT_EQ(Left(out, kFrame + 10), 0.5f);
}

TEST_F(AudioMixTest, WithTooManyVoicesTheMostImportantAreHeard) {
  audio().mixer.maxVoices = 1;
  AudioSource& minor = Source(Constant(0.25f, 10 * kFrame));
  // A lower number is more important, so 10 wins over 200 although the minor source starts first.
  minor.priority = 200;
  AudioSource& major = Source(Constant(0.5f, 10 * kFrame));
  major.priority = 10;
  minor.Play();
  major.Play();
  const std::vector<float> out = Record(1);
  EXPECT_FLOAT_EQ(Left(out, 10), 0.5f);
  EXPECT_NEAR(minor.time(), double(kFrame) / engine::kAudioRate, 1e-9);  // it went on, silently
}

TEST_F(AudioMixTest, PlayOnAwakeDisablingAndPlayingADisabledSource) {
  engine::SceneObject& object = engine::CreateObject("Radio");
  // Switched off before the source is added, so that playOnAwake waits for the activation below,
  // when the clip is in place.
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = Constant(0.5f, 10 * kFrame);
  engine::LogCapture log;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("disabled audio source of 'Radio'"));

  object.SetActive(true);  // playOnAwake
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(Left(Record(1), 0), 0.5f);
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(Left(Record(1), 0), 0.0f);
}

TEST_F(AudioMixTest, LoudMixesAreClampedAndStereoClipsKeepTheirSides) {
  AudioSource& loud = Source(Constant(0.75f, 10 * kFrame));
  loud.PlayOneShot(loud.clip);
  loud.PlayOneShot(loud.clip);
  std::vector<float> out = Record(1);
  // Three voices of 0.75 add up to 2.25, which is cut to 1.0.
  EXPECT_FLOAT_EQ(Left(out, 10), 1.0f);
  engine::Destroy(&loud.sceneObject());

  // Four samples on two channels make two frames. Frame 5 of the loop is clip frame 5 % 2 = 1,
  // again 0.1 left and 0.3 right.
  AudioSource& stereo = Source(engine::AudioClip::Create("sides", 2, {0.1f, 0.3f, 0.1f, 0.3f}));
  stereo.loop = true;
  stereo.Play();
  out = Record(1);
  EXPECT_FLOAT_EQ(Left(out, 5), 0.1f);
  EXPECT_FLOAT_EQ(Right(out, 5), 0.3f);
}

TEST_F(AudioMixTest, ADestroyedSourceLeavesTheMixer) {
  AudioSource& source = Source(Constant(0.5f, 10 * kFrame));
  source.Play();
  Record(1);
  engine::Destroy(&source.sceneObject());
  // Nine blocks of the clip were left, so the silence comes from the destruction and not from the
  // clip's end.
  EXPECT_FLOAT_EQ(Left(Record(2), 0), 0.0f);
}

}  // namespace
