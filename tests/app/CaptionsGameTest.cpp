// The real game, headless: Grandma's steps, heard as she walks the house, show as a caption with
// an arrow toward her; a book taken shows too.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "game/gameplay/Book.h"
#include "game/gameplay/Grandma.h"
#include "game/screens/Captions.h"
#include "support/RealGame.h"

namespace {

class CaptionsGameTest : public testsupport::RealGame {
 protected:
  CaptionsGameTest() { Start(engine::AdsMode::Instant, 1); }
};

TEST_F(CaptionsGameTest, HerStepsShowWithAnArrowTowardHerAndABookTakenShows) {
  Play("storyMode", "tutorialClose0", Rest::None);
  const Captions& captions = *engine::FindObjectOfType<Captions>();
  Steps(60);  // from her fair start, as she sets off
  ASSERT_TRUE(StepUntil([&] { return captions.steps.root->activeSelf(); }, 600)) << "she walks, and is heard";
  EXPECT_EQ(captions.steps.text->text, "Footsteps");
  // Where she stands as the frame begins, before her agent moves her on.
  const int toHer = Captions::Eighth(engine::FindObjectOfType<Grandma>()->transform().position());
  game_->Step();
  EXPECT_EQ(captions.steps.arrow->sprite, captions.arrows.at(static_cast<std::size_t>(toHer)));

  engine::FindObjectOfType<Book>()->Interactive();
  game_->Step();
  EXPECT_TRUE(captions.news.root->activeSelf());
  EXPECT_EQ(captions.news.text->text, "Book taken");
}

}  // namespace
