/*
 * Checks how much sound the audio server mixes for each frame, what its recording contains, and
 * how clips are written, read and registered. Tests without a sound card rely on the stepped
 * clock, which makes the number of samples follow from the time that passed. The recording and
 * clip tests write to a temporary folder and read the files back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Objects.h"
#include "support/AudioFixture.h"
#include "support/TempFolder.h"

namespace {

using testsupport::AudioFixture;

class AudioOutputTest : public AudioFixture {};

TEST_F(AudioOutputTest, TheNullDeviceMixesExactlyOneFramesWorthEachFrame) {
  EXPECT_TRUE(audio().nullDevice());
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    // 48000 / 60 = 800 stereo frames of two floats; over 600 frames that comes to the 480000
    // below.
    ASSERT_EQ(audio().lastMix().size(), 2u * 800) << "frame " << frame;
  }
  EXPECT_EQ(audio().framesMixed(), 480000);
}

TEST_F(AudioOutputTest, FractionsOfASampleCarryOverSoTheTotalStaysExact) {
  clock().step(1.0 / 144.0);  // 333 1/3 samples a frame
  std::vector<std::size_t> sizes;
  for (int frame = 0; frame < 144; ++frame) {
    Frames(1);
    sizes.push_back(audio().lastMix().size() / 2);
  }
  EXPECT_EQ(audio().framesMixed(), 48000);
  // The carried thirds make one frame in three a sample longer: 96 × 333 + 48 × 334 = 48000.
  // Dropping them would lose 48 samples a second.
  for (std::size_t size : sizes) EXPECT_TRUE(size == 333 || size == 334) << size;
}

TEST_F(AudioOutputTest, ALongStallIsSkippedRatherThanMixedAtOnce) {
  Frames(1);
  clock().Advance(30.0);
  Frames(1);
  // The 30 s would be 1440000 frames of sound; at most one second's worth may be mixed in one go.
  EXPECT_LE(audio().lastMix().size() / 2, std::size_t(engine::kAudioRate));
}

// Built on the plain engine fixture because the tests add the audio server themselves, with their
// own recording options.
class RecordingTest : public testsupport::EngineFixture {
 protected:
  testsupport::TempFolder folder_;
};

TEST_F(RecordingTest, TheRecordingHoldsEverythingTheMixerProduced) {
  const auto path = folder_.path() / "out.wav";
  auto& audio = engine().AddServer<engine::AudioServer>(engine::AudioServerOptions{.headless = true, .recordTo = path});
  ASSERT_TRUE(audio.recording());
  auto& source = engine::CreateObject("Speaker").AddComponent<engine::AudioSource>();
  std::vector<float> wave(4000);
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
  source.clip = engine::AudioClip::Create("wave", 1, wave);
  source.Play();
  std::vector<float> mixed;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    // lastMix holds the latest frame's sound, so it has to be collected after every single frame.
    mixed.insert(mixed.end(), audio.lastMix().begin(), audio.lastMix().end());
  }
  // Quitting comes before the file is read back, so that the recording is finished by then.
  engine().Quit();

  const auto recorded = engine::AudioClip::Load(path);
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->channels, 2);
  EXPECT_EQ(recorded->frames(), 8000);
  // The samples match exactly, ten blocks of 800 frames, so the recording keeps the mixer's floats
  // without rounding them to 16 bits.
  EXPECT_EQ(recorded->samples, mixed);
  EXPECT_FLOAT_EQ(recorded->samples[2 * 100], wave[100]);
}

TEST_F(RecordingTest, AnUnwritableRecordingIsReported) {
  engine::LogCapture log;
  auto& audio = engine().AddServer<engine::AudioServer>(
      engine::AudioServerOptions{.headless = true, .recordTo = folder_.path() / "missing" / "out.wav"});
  EXPECT_FALSE(audio.recording());
  EXPECT_TRUE(log.Contains("cannot write the recording"));
  Frames(2);  // and the game goes on
}

class ClipTest : public testing::Test {
 protected:
  testsupport::TempFolder folder_;
};

TEST_F(ClipTest, SixteenBitFilesRoundTripAndOtherRatesAreConverted) {
  std::vector<float> stereo;
  for (int i = 0; i < 2400; ++i) {
    stereo.push_back(0.25f);
    stereo.push_back(-0.5f);
  }
  {
    // The writer has a scope of its own, so it is destroyed before the file is loaded.
    engine::WavWriter writer(folder_.path() / "half.wav", 2, 24000, engine::WavWriter::Format::Pcm16);
    writer.Write(stereo);
    EXPECT_EQ(writer.frames(), 2400);
  }
  const auto clip = engine::AudioClip::Load(folder_.path() / "half.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "half.wav");
  EXPECT_EQ(clip->channels, 2);
  // 2400 frames at 24000 a second are 0.1 s, or 4800 at 48000; the tolerance leaves room at the
  // ends of the conversion.
  EXPECT_NEAR(static_cast<double>(clip->frames()), 4800.0, 2.0);  // 0.1 s at the mixer's rate
  EXPECT_NEAR(clip->samples[2 * 2000], 0.25f, 1e-3);
  EXPECT_NEAR(clip->samples[2 * 2000 + 1], -0.5f, 1e-3);
}

TEST_F(ClipTest, ABrokenFileGivesNoClipAndOneLine) {
  std::ofstream(folder_.path() / "broken.wav") << "RIFF nonsense";
  engine::LogCapture log;
  EXPECT_EQ(engine::AudioClip::Load(folder_.path() / "broken.wav"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("broken.wav"));
  // A clip must have at least one channel.
  EXPECT_EQ(engine::AudioClip::Create("bad", 0, {0.0f}), nullptr);
}

TEST_F(ClipTest, AFolderOfSoundsIsRegisteredByFileName) {
  for (const char* name : {"a.wav", "b.wav"}) {
    engine::WavWriter writer(folder_.path() / name, 1, engine::kAudioRate, engine::WavWriter::Format::Pcm16);
    writer.Write(std::vector<float>(100, 0.1f));
  }
  std::ofstream(folder_.path() / "notes.txt") << "not a sound";
  // Three files are in the folder, but the text file is passed over and not counted.
  EXPECT_EQ(engine::AudioClip::RegisterFolder(folder_.path()), 2);
  const auto b = engine::Assets::Get<engine::AudioClip>("b.wav");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->frames(), 100);
}

}  // namespace
