/*
 * Tests the frame-by-frame sprite animations, the trail that follows an object and the callback
 * that plays an attack sound. Most tests build a Recorder through Animation(), run a set number of
 * frames and compare the indices it was told to show with those at which it completed. Later ones
 * use the real image, sprite and trail animations to see the sprite reach its target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "framework/media/AnimationCallback.h"
#include "framework/media/CTrailRenderer.h"
#include "framework/media/ImageAnimation.h"
#include "framework/media/SpriteAnimation.h"
#include "framework/media/TrailAnimation.h"
#include "support/AudioFixture.h"
#include "support/EngineFixture.h"

namespace {

// Notes each sprite it is asked to show.
class Recorder : public Pelk::SimpleAnimation {
 public:
  // Holds changes only. The sprite an animation starts on is not recorded, so a forward run of
  // four gives 1, 2, 3.
  std::vector<int> shown;

 protected:
  // By the time of this call currentFrame is already the new index.
  void OnFrameChange() override { shown.push_back(currentFrame); }
};

// Each sprite gets a texture of its own, a single opaque black pixel, so tests can tell sprites
// apart by pointer.
std::vector<std::shared_ptr<engine::Sprite>> Sprites(int count) {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < count; ++i) {
    auto texture = std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>{0, 0, 0, 255});
    sprites.push_back(engine::Sprite::Of(texture, std::to_string(i)));
  }
  return sprites;
}

// 25 steps a second on a clock of 1/60 s a frame: a step every third frame.
constexpr int kFramesPerStep = 3;

class FrameAnimationTest : public testsupport::EngineFixture {
 protected:
  // Makes an animation that starts playing at once. Completions are noted with the frame of the
  // animation made last, since the callback reads recorder_ and not its own animation.
  Recorder& Animation(int frames, bool loop = false, bool reverse = false) {
    engine::SceneObject& object = engine::CreateObject("Flicker");
    // Kept inactive until all fields are set, because enabling picks the first frame and starts
    // play: a reversed run needs Reverse and Frames by then to start on its last sprite.
    object.SetActive(false);
    auto& animation = object.AddComponent<Recorder>();
    animation.frameRate = 25;
    animation.Loop = loop;
    animation.Reverse = reverse;
    animation.Frames = Sprites(frames);
    animation.OnComplete([this] { completedAt_.push_back(recorder_->currentFrame); });
    recorder_ = &animation;
    object.SetActive(true);
    return animation;
  }
  // A step takes 0.04 s, which is 2.4 frames, so it falls on the third. The remainder is not
  // carried over: 24 frames give 8 steps, not 10.
  void Steps(int count) { Frames(count * kFramesPerStep); }

  Recorder* recorder_ = nullptr;
  std::vector<int> completedAt_;
};

TEST_F(FrameAnimationTest, ForwardsOnceStopsOnTheLastSprite) {
  Recorder& animation = Animation(4);
  EXPECT_TRUE(animation.isPlaying);
  // Two frames are 0.033 s, short of the 0.04 s interval.
  Frames(kFramesPerStep - 1);
  EXPECT_TRUE(animation.shown.empty());  // the interval has not passed yet
  // More time than the three steps need, to show that the animation doesn't run past its last
  // sprite.
  Steps(5);
  EXPECT_EQ(animation.shown, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(completedAt_, (std::vector<int>{3}));
  EXPECT_FALSE(animation.isPlaying);
}

TEST_F(FrameAnimationTest, ALoopCompletesAtBothEnds) {
  Recorder& animation = Animation(4, true);
  Steps(8);
  EXPECT_EQ(animation.shown, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0}));
  // It completes on reaching the last sprite and again on wrapping to the first, so twice a round.
  EXPECT_EQ(completedAt_, (std::vector<int>{3, 0, 3, 0}));
  EXPECT_TRUE(animation.isPlaying);
}

TEST_F(FrameAnimationTest, BackwardsStartsAtTheLastSpriteAndEndsAtTheFirst) {
  Recorder& animation = Animation(4, false, true);
  EXPECT_EQ(animation.currentFrame, 3);
  Steps(5);
  EXPECT_EQ(animation.shown, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(completedAt_, (std::vector<int>{0}));
}

TEST_F(FrameAnimationTest, ASingleSpriteCompletesOnEveryStep) {
  // The one sprite is both first and last, yet each step completes once, not twice.
  Recorder& animation = Animation(1, true);
  Steps(3);
  EXPECT_EQ(animation.shown, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(completedAt_.size(), 3u);
}

TEST_F(FrameAnimationTest, AtMostOneStepAFrameAndNoneAtRateZero) {
  Recorder& fast = Animation(100, true);
  // The interval is now 0.001 s, so some 16 would fit in each frame, but only one step is taken.
  fast.frameRate = 1000;
  Frames(10);
  EXPECT_EQ(fast.shown.size(), 10u);

  Recorder& still = Animation(4, true);
  // A rate of zero means standing still; ten seconds go by without a step.
  still.frameRate = 0;
  Frames(600);
  EXPECT_TRUE(still.shown.empty());
}

TEST_F(FrameAnimationTest, StepsFollowRealTimeWhileTheGameClockStands) {
  // The animation runs on unscaled time, so stopping the game clock leaves its pace as it was.
  engine::Time::scale(0.0f);
  Recorder& animation = Animation(4, true);
  Steps(2);
  EXPECT_EQ(animation.shown.size(), 2u);
}

TEST_F(FrameAnimationTest, StopThenPlayGoesOnFromTheResetFrameOnTheOldTimer) {
  Recorder& animation = Animation(4, true);
  Steps(2);
  // Stop sets the frame back to 0 without reporting a change: shown keeps its two entries.
  animation.Stop();
  EXPECT_EQ(animation.currentFrame, 0);
  Frames(10);
  EXPECT_EQ(animation.shown.size(), 2u);
  // Play does not reset the timer. More than three frames have passed since the last step, so the
  // next one comes on the very first frame.
  animation.Play();
  Frames(1);  // the interval since the last step has long passed
  EXPECT_EQ(animation.shown.back(), 1);
  EXPECT_EQ(animation.shown.size(), 3u);
}

TEST_F(FrameAnimationTest, RestartCallsBackAndPlaysFromTheStart) {
  Recorder& animation = Animation(4);
  int restarts = 0;
  animation.OnRestart([&] { ++restarts; });
  Steps(5);
  ASSERT_FALSE(animation.isPlaying);
  // The run had ended, so Restart has to set it playing again as well as return it to frame 0.
  animation.Restart();
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(animation.isPlaying);
  EXPECT_EQ(animation.currentFrame, 0);
  Steps(1);
  EXPECT_EQ(animation.shown.back(), 1);
}

TEST_F(FrameAnimationTest, EnablingRestartsPlayingOrPausedAsSet) {
  Recorder& animation = Animation(4, true);
  Steps(2);
  // Read when the object is enabled: switching it off and on resets the frame, and this flag then
  // decides whether play begins.
  animation.playOnEnable = false;
  animation.sceneObject().SetActive(false);
  animation.sceneObject().SetActive(true);
  EXPECT_EQ(animation.currentFrame, 0);
  EXPECT_FALSE(animation.isPlaying);
  Steps(2);
  EXPECT_EQ(animation.shown.size(), 2u);
}

TEST_F(FrameAnimationTest, AnEmptyListNeverSteps) {
  // With no sprites there is no valid index, so no frame change may be reported.
  Recorder& animation = Animation(0, true);
  Steps(3);
  EXPECT_TRUE(animation.shown.empty());
}

TEST_F(FrameAnimationTest, EachKindPutsItsSpriteOnItsTarget) {
  const auto sprites = Sprites(2);

  engine::SceneObject& icon = engine::CreateObject("Icon");
  auto& image = icon.AddComponent<engine::Image>();
  auto& onImage = icon.AddComponent<Pelk::ImageAnimation>();

  engine::SceneObject& flame = engine::CreateObject("Flame");
  auto& renderer = flame.AddComponent<engine::SpriteRenderer>();
  auto& onSprite = flame.AddComponent<Pelk::SpriteAnimation>();

  engine::SceneObject& comet = engine::CreateObject("Comet");
  // The trail is given this shared material; the test keeps its own pointer to see later that it
  // was left alone.
  auto shared = engine::Material::Make(engine::Vec4(1.0f));
  auto& trail = comet.AddComponent<engine::TrailRenderer>();
  trail.materials = {shared};
  auto& onTrail = comet.AddComponent<Pelk::TrailAnimation>();

  // These objects were active from the start, so their fields are filled in after enabling. No
  // frame has run yet, and all three still begin at sprite 0.
  for (Pelk::SimpleAnimation* animation : std::vector<Pelk::SimpleAnimation*>{&onImage, &onSprite, &onTrail}) {
    animation->frameRate = 25;
    animation->Frames = sprites;
  }
  Steps(1);
  EXPECT_EQ(image.sprite, sprites[1]);
  EXPECT_EQ(renderer.sprite, sprites[1]);
  EXPECT_EQ(onTrail.Material().mainTexture, sprites[1]->texture);
  EXPECT_EQ(shared->mainTexture, nullptr);  // the renderer's own copy changed, not the shared one
  EXPECT_EQ(&onTrail.lineRenderer(), &trail);
}

TEST_F(FrameAnimationTest, AnAnimationWithoutItsTargetFailsOnlyItsOwnFrame) {
  engine::LogCapture log;
  // There is no SpriteRenderer on this object. The failure appears when the step tries to show its
  // sprite, and it is logged instead of ending the frame loop.
  auto& orphan = engine::CreateObject("Orphan").AddComponent<Pelk::SpriteAnimation>();
  orphan.frameRate = 25;
  orphan.Frames = Sprites(2);
  Steps(1);
  EXPECT_TRUE(log.Contains("SpriteRenderer"));
  Frames(1);  // and the game goes on
}

TEST_F(FrameAnimationTest, TheTrailKeepsAtMostSixteenPointsNewestFirst) {
  engine::SceneObject& comet = engine::CreateObject("Comet");
  auto& line = comet.AddComponent<engine::LineRenderer>();
  auto& trail = comet.AddComponent<CTrailRenderer>();
  std::vector<int> counts;
  // The line grows by one point an update until it holds sixteen, then stays at that length.
  for (int update = 1; update <= 20; ++update) {
    comet.transform().position({0.0f, 0.0f, static_cast<float>(update)});
    Frames(1);
    counts.push_back(line.positionCount());
  }
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[14], 15);
  EXPECT_EQ(counts[15], 16);
  EXPECT_EQ(counts[19], 16);
  EXPECT_EQ(trail.points.size(), 16u);
  // The start position was stored on the first frame, so this frame's appears from the next on.
  EXPECT_EQ(line.GetPosition(0), engine::Vec3(0.0f, 0.0f, 20.0f));
  // Sixteen points with z 20 at the head leave z 5 at the tail, so places 1 to 4 have dropped off.
  EXPECT_EQ(line.GetPosition(15), engine::Vec3(0.0f, 0.0f, 5.0f));
}

TEST_F(FrameAnimationTest, TheTrailShowsItsStartFirst) {
  engine::SceneObject& comet = engine::CreateObject("Comet");
  comet.transform().position({1.0f, 2.0f, 3.0f});
  auto& line = comet.AddComponent<engine::LineRenderer>();
  comet.AddComponent<CTrailRenderer>();
  Frames(1);
  // Moved after the frame ran, so the line must still show the place where it began.
  comet.transform().position({9.0f, 9.0f, 9.0f});
  ASSERT_EQ(line.positionCount(), 1);
  EXPECT_EQ(line.GetPosition(0), engine::Vec3(1.0f, 2.0f, 3.0f));
  Frames(1);
  ASSERT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.GetPosition(0), engine::Vec3(1.0f, 2.0f, 3.0f));  // appended on the first update, drawn now
}

class AnimationCallbackTest : public testsupport::AudioFixture {};

TEST_F(AnimationCallbackTest, TheAttackEventPlaysTheSourceInTheChildrenFromItsStart) {
  engine::SceneObject& pursuer = engine::CreateObject("Pursuer");
  pursuer.AddComponent<AnimationCallback>();
  engine::SceneObject& mouth = engine::CreateObject("Mouth", &pursuer);
  auto& voice = mouth.AddComponent<engine::AudioSource>();
  // Turned off so that only the event can start the sound.
  voice.playOnAwake = false;
  voice.clip = Constant(0.5f, 10 * 800);
  Frames(1);

  ASSERT_TRUE(engine::AnimationEvents::Send(pursuer, "AttackCallback"));
  EXPECT_TRUE(voice.isPlaying());
  // Lets the playback position move on, so that the 0.0 below proves a restart and not a source
  // that never advanced.
  Frames(2);
  ASSERT_TRUE(engine::AnimationEvents::Send(pursuer, "AttackCallback"));
  EXPECT_DOUBLE_EQ(voice.time(), 0.0);  // again from the start
  EXPECT_FLOAT_EQ(Record(1).at(0), 0.5f);
}

TEST_F(AnimationCallbackTest, WithoutASourceTheEventOnlyWarns) {
  engine::SceneObject& silent = engine::CreateObject("Silent");
  silent.AddComponent<AnimationCallback>();
  Frames(1);
  // Created after the setup, so it counts only what the event itself logs.
  engine::LogCapture log;
  engine::AnimationEvents::Send(silent, "AttackCallback");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
