/*
 * Runs the real game headless with its sound recorded to a file, then loads the recording and
 * measures how loud its end is.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "support/TempFolder.h"

namespace {

// Root mean square over [from, to); the range must not be empty, as its length is the divisor.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(GameAudio, TheRoomsAmbienceCanBeHeardInTheRecording) {
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.frames = 600;
  options.dataDir = folder.path() / "data";
  options.audioOut = folder.path() / "out.wav";
  {
    // The game is destroyed at the end of this block, before the recording is opened.
    auto game = app::MakeGame(options);
    game->Run(options.frames);
    EXPECT_EQ(game->scenes().activeName(), "Game");
    engine::SceneObject* air = engine::FindByName("Ambience");
    ASSERT_NE(air, nullptr);
    EXPECT_TRUE(air->GetComponent<engine::AudioSource>()->isPlaying());
  }
  const auto recorded = engine::AudioClip::Load(options.audioOut);
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->frames(), 600 * 800);
  // Two samples make one audio frame, so a second holds twice the rate.
  const std::size_t lastSecond = recorded->samples.size() - 2 * engine::kAudioRate;
  EXPECT_GT(Rms(recorded->samples, lastSecond, recorded->samples.size()), 0.02);
}

}  // namespace
