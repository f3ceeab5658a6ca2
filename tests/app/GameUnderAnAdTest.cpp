// The real game, headless, under a full-screen house ad left up a long while: the game stands
// where it stood and goes on from there once the ad is closed. Against the clock, a book taken
// (its return pending), its time run out and more time taken (an ad), its sums answered; then
// Grandma brought to the player, the catch, and Get up (another ad).
#include <gtest/gtest.h>

#include <functional>

#include "app/Game.h"
#include "app/script/ScreenReading.h"
#include "app/script/Sums.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/services/AdScreen.h"
#include "game/gameplay/Book.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/Player.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec3;

constexpr int kAdFrames = 600;

class GameUnderAnAdTest : public testing::Test {
 protected:
  GameUnderAnAdTest() {
    app::CommandLine options;
    options.headless = true;
    options.windowWidth = 320;
    options.windowHeight = 180;
    options.dataDir = folder_.path();
    options.ads = engine::AdsMode::Test;  // a video stays up until its close is pressed
    options.seed = 5;
    game_ = app::MakeGame(options);
  }

  // Steps until `done`, at most `frames` frames (a guard against a hang); says whether it came.
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) game_->Step();
    return done();
  }
  static bool Showing(const char* button) { return app::script::ShownButton(button).has_value(); }
  static bool AdUp() { return engine::AdScreen::current()->video().has_value(); }

  // Waits for the button, then a finger down on it and up on the next frame.
  void Press(const char* button) {
    ASSERT_TRUE(StepUntil([&] { return Showing(button); }, 1800)) << button;
    const engine::Vec2 at = *app::script::ShownButton(button);
    engine::Input::FingerDown(1, at);
    game_->Step();
    engine::Input::FingerUp(1, at);
    game_->Step();
  }
  void CloseAdIfUp() {
    game_->Step();
    if (AdUp()) Press("AdClose");
  }

  testsupport::TempFolder folder_;
  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> game_;
};

TEST_F(GameUnderAnAdTest, UnderTheAdsOfMoreTimeAndOfGetUpTheGameStandsStillAndGoesOnWhereItStood) {
  ASSERT_TRUE(StepUntil([&] { return log_.Contains("done"); }, 1800));
  Press("playBtn");
  Press("timer");
  CloseAdIfUp();
  Press("tutorialClose2");

  Calculator& calculator = *Calculator::instance;
  calculator.time = 4.0f;
  Book* book = engine::FindObjectOfType<Book>();
  ASSERT_NE(book, nullptr);
  // The delay of its return, as the book draws it after its sum: from a generator seeded here.
  engine::Random::Seed(11);
  engine::Random::Range(0, static_cast<int>(calculator.quests.size()));
  const int returnDelay = engine::Random::Range(200, 350);
  engine::Random::Seed(11);
  const double takenAt = engine::Time::realtime();
  book->Interactive();

  // More time, under an ad: the countdown stays full.
  Press("OutOfTimeYes");
  ASSERT_TRUE(AdUp());
  const std::string full = calculator.timeCounter->text;
  for (int i = 0; i < kAdFrames; ++i) game_->Step();
  EXPECT_EQ(calculator.timeCounter->text, full);
  Press("AdClose");
  for (int i = 0; i < 130; ++i) game_->Step();
  EXPECT_EQ(calculator.timeCounter->text, std::to_string(std::stoi(full) - 2)) << "it runs again";
  for (int sum = 0; sum < 3; ++sum) {
    calculator.answer(std::to_string(*app::script::AnswerOf(calculator.questDisplayText->text)));
    calculator.SubmitAnswer();
    game_->Step();
  }
  ASSERT_TRUE(StepUntil([&] { return !calculator.IsDoingQuest(); }, 180));
  CloseAdIfUp();
  for (int i = 0; i < 60; ++i) game_->Step();  // the next ad gets ready

  // Grandma brought to the player; the catch; Get up, under an ad.
  auto& grandma = *engine::FindObjectOfType<Grandma>();
  grandma.navMeshAgent->Warp(Player::instance->transform().position() + Vec3(1.5f, 0.0f, 0.0f));
  ASSERT_TRUE(StepUntil([&] { return Grandma::isOver; }, 600));
  Press("ReviveYes");
  ASSERT_TRUE(AdUp());
  const Vec3 at = grandma.transform().position();
  const std::string countdown = calculator.timeCounter->text;
  const double realtime = engine::Time::realtime();
  log_.Clear();
  for (int i = 0; i < kAdFrames; ++i) game_->Step();
  EXPECT_EQ(grandma.transform().position(), at);
  EXPECT_EQ(calculator.timeCounter->text, countdown);
  EXPECT_EQ(engine::Time::realtime(), realtime);
  EXPECT_FALSE(book->sceneObject().activeSelf()) << "its return still pending";
  Press("AdClose");
  EXPECT_EQ(log_.Count("ads: closed Zobu video"), 1u);
  EXPECT_EQ(log_.Count("Grandma caught the player"), 0u) << "none under the ad";

  // The book comes back when its delay has passed on the game's real clock, the ads' time left
  // out: the clock is moved on to a second before, in one frame.
  EXPECT_GT(engine::Time::platformTime() - engine::Time::realtime(), 2 * kAdFrames / 60.0 - 0.1);
  dynamic_cast<engine::ManualClock&>(game_->clock()).Advance(takenAt + returnDelay - 1.0 - engine::Time::realtime());
  game_->Step();
  EXPECT_FALSE(book->sceneObject().activeSelf());
  ASSERT_TRUE(StepUntil([&] { return book->sceneObject().activeSelf(); }, 3 * 60));
  EXPECT_NEAR(engine::Time::realtime(), takenAt + returnDelay, 1.5 / 60.0);
}

}  // namespace
