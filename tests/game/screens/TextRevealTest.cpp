/*
 * Checks a paragraph that types itself out and a title that fills in the product name. A test
 * builds a hidden page, switches it on to start the typing, then steps frames and reads the shown
 * text and the next button, which appears once the paragraph is complete. Pauses run on game time,
 * so they are measured with engine::Time. The number put in place of # comes from the calculator's
 * record, which the fixture sets to 3 and forgets before and after a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/gameplay/Calculator.h"
#include "game/screens/DynamicText.h"
#include "game/screens/DynamicTitle.h"
#include "support/GameRecords.h"
#include "support/UIFixture.h"

namespace {

class TextRevealTest : public testsupport::UIFixture {
 protected:
  TextRevealTest() {
    testsupport::ForgetGameRecords();
    Calculator::Data::instance().book = 3;
  }
  ~TextRevealTest() override { testsupport::ForgetGameRecords(); }

  // A tutorial page: its paragraph text with a next button under it, hidden until built.
  DynamicText& Page(const std::string& paragraph) {
    Build([&] {
      engine::Text& text = engine::UIBuilder::MakeText(canvas().sceneObject(), "Paragraph", "");
      page_ = &text.sceneObject();
      // Hidden before the reveal is added, so typing waits for SetActive(true) and a test can
      // still change the pace first.
      page_->SetActive(false);
      engine::Image& next = engine::UIBuilder::MakeImage(*page_, "Next");
      button_ = &next.sceneObject().AddComponent<engine::Button>();
      reveal_ = &page_->AddComponent<DynamicText>();
      reveal_->text = paragraph;
      paragraph_ = &text;
    });
    return *reveal_;
  }
  const std::string& shown() const { return paragraph_->text; }
  bool nextShown() const { return button_->sceneObject().activeSelf(); }

  engine::SceneObject* page_ = nullptr;
  engine::Button* button_ = nullptr;
  DynamicText* reveal_ = nullptr;

 private:
  engine::Text* paragraph_ = nullptr;
};

TEST_F(TextRevealTest, TypesTheParagraphWithTheBookTargetPausingLongerAfterCommasAndStops) {
  const std::string result = "Find 3. Then go, now.";
  Page("Find #. Then go, now.");
  page_->SetActive(true);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(nextShown());

  std::map<std::size_t, double> appeared;  // length of the text -> game time it was reached
  for (int frame = 0; frame < 600 && !nextShown(); ++frame) {
    Frames(1);
    ASSERT_LE(shown().size(), appeared.size() + 1) << "more than one character in a frame";
    // A length stays on screen for several frames; only the first is recorded, so the differences
    // below are whole pauses.
    if (!appeared.count(shown().size())) appeared[shown().size()] = engine::Time::time();
  }
  EXPECT_EQ(shown(), result);
  EXPECT_TRUE(nextShown());
  for (std::size_t i = 1; i + 1 < result.size(); ++i) {
    // With i characters shown the last one is result[i - 1], and its pause runs until length i +
    // 1. Length 7, "Find 3.", ends in a stop, so length 8 must come at least 0.5 s later.
    const double pause = appeared[i + 1] - appeared[i];
    const double expected = result[i - 1] == ',' || result[i - 1] == '.' ? 0.5 : 0.02;
    EXPECT_GE(pause, expected) << "after '" << result[i - 1] << "'";
    // Characters appear on whole frames, so a pause may run up to two frames of 1/60 s over; the
    // last term allows for rounding.
    EXPECT_LE(pause, expected + 2.0 / 60.0 + 1e-6) << "after '" << result[i - 1] << "'";
  }
}

// How many characters show after each frame, for a cap and one wait for every character.
struct PaceCase {
  const char* name;
  int indexPerFrame;
  float wait;
  std::vector<std::size_t> lengths;
};

TEST_F(TextRevealTest, ThePerFrameCapLimitsACatchUpAndEndsTheFrameWithoutCountingItsTime) {
  // At 1/60 s a frame, 0.02 s needs two counted frames and the character comes on the next, so
  // with a cap of one, lengths 1 and 2 last three frames each. With a cap of three, the third run
  // adds only the two characters left of eight.
  const PaceCase cases[] = {
      // Negative waits add a run of characters, cut at the cap; the first frame only counts down.
      {"cap of three", 3, -1.0f, {0, 3, 6, 8, 8}},
      // A frame cut at the cap keeps its time: a 0.02 s pause then lasts two more frames, not one.
      {"cap of one", 1, 0.02f, {0, 1, 1, 1, 2, 2, 2, 3}},
      {"no cap", 0, -1.0f, {0, 0, 0, 0}},
      {"a negative cap", -1, -1.0f, {0, 0, 0, 0}},
  };
  for (const PaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    DynamicText& reveal = Page("abcdefgh");
    reveal.indexPerFrame = c.indexPerFrame;
    reveal.waitTime = c.wait;
    page_->SetActive(true);
    std::vector<std::size_t> lengths;
    for (std::size_t frame = 0; frame < c.lengths.size(); ++frame) {
      Frames(1);
      lengths.push_back(shown().size());
    }
    EXPECT_EQ(lengths, c.lengths);
    if (c.indexPerFrame <= 0) {
      EXPECT_FALSE(nextShown());
    }
    engine::Destroy(page_);
    Frames(1);
  }
}

TEST_F(TextRevealTest, APauseLeftWhenTheScreenClosesHoldsBackTheFirstCharacterWhenItReopens) {
  Page("Go.");
  page_->SetActive(true);
  while (shown() != "Go.") {
    Frames(1);
    ASSERT_LT(engine::Time::frame(), 600);
  }
  // The full stop's half second has just begun.
  page_->SetActive(false);
  page_->SetActive(true);
  // Reopening clears the text but not the pause: the 0.5 s owed after the stop still has to run
  // before G appears.
  const double reopened = engine::Time::time();
  while (shown().empty()) {
    Frames(1);
    ASSERT_LT(engine::Time::frame(), 600);
  }
  EXPECT_EQ(shown(), "G");
  EXPECT_NEAR(engine::Time::time() - reopened, 0.5, 2.0 / 60.0);
}

TEST_F(TextRevealTest, AnEmptyParagraphShowsTheNextButtonOnTheFirstFrame) {
  Page("");
  page_->SetActive(true);
  EXPECT_FALSE(nextShown());
  Frames(1);
  EXPECT_TRUE(nextShown());
}

TEST_F(TextRevealTest, ReopeningClearsHidesAndTypesAgainWithTheTargetReadAnew) {
  Page("# books");
  page_->SetActive(true);
  Frames(120);
  ASSERT_TRUE(nextShown());
  page_->SetActive(false);
  // Changed while the page is closed: # is replaced at opening, not once when the page is built.
  Calculator::Data::instance().book = 5;
  page_->SetActive(true);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(nextShown());
  Frames(120);
  EXPECT_EQ(shown(), "5 books");
  EXPECT_TRUE(nextShown());
}

TEST_F(TextRevealTest, StandsStillWhileTheGameClockIsStopped) {
  Page("Slow");
  page_->SetActive(true);
  Frames(3);
  engine::Time::scale(0.0f);
  Frames(1);  // a pause already over still lets its character through
  // Taken after that frame, since from here no game time passes and no pause can run down.
  const std::string before = shown();
  Frames(60);
  EXPECT_EQ(shown(), before);
  engine::Time::scale(1.0f);
}

TEST_F(TextRevealTest, TheTitlePutsTheProductNameForEveryMark) {
  engine::Text* title = nullptr;
  Build([&] {
    title = &engine::UIBuilder::MakeText(canvas().sceneObject(), "Title", "");
    title->sceneObject().AddComponent<DynamicTitle>().input = "# - #";
  });
  // Read without running a frame, so the replacement must be done by the time Build returns.
  EXPECT_EQ(title->text, std::string(engine::App::productName) + " - " + std::string(engine::App::productName));
}

}  // namespace
