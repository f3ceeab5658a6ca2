// The real game, headless, under a full-screen house ad left up a long while: the game stands
// where it stood and goes on from there once the ad is closed. Against the clock, a book taken
// (its return pending), its time run out and more time taken (an ad), its sums answered; then
// Grandma brought to the player, the catch, and Get up (another ad).
#include <gtest/gtest.h>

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
#include "support/RealGame.h"

namespace {

using engine::Vec3;

constexpr int kAdFrames = 600;

class GameUnderAnAdTest : public testsupport::RealGame {
 protected:
  GameUnderAnAdTest() { Start(engine::AdsMode::Test, 5); }  // a video stays up until its close is pressed
};

TEST_F(GameUnderAnAdTest, UnderTheAdsOfMoreTimeAndOfGetUpTheGameStandsStillAndGoesOnWhereItStood) {
  Play("timer", "tutorialClose2");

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
