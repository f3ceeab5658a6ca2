// The calculator screen as it is built: it fits the three phone shapes below the banner with
// keys a finger can hit, the bank's sums fit their line, and Tally talks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scenes/interface/CalculatorScreen.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/gameplay/QuestBank.h"
#include "support/UIFixture.h"

namespace {

using engine::Rect;

const char* const kKeys[] = {"Key0", "Key1", "Key2", "Key3",     "Key4",     "Key5",     "Key6",
                             "Key7", "Key8", "Key9", "KeyMinus", "KeyClear", "KeySubmit"};
// What the desk shows besides the keys, none on another.
const char* const kParts[] = {"Question", "Answer Field", "Tally", "Mark0", "Mark1", "Mark2", "Timer", "Keypad"};

class CalculatorScreenTest : public testsupport::UIFixture {
 protected:
  // The root and the timer group are switched on by hand, so that the desk and its clock are
  // showing when the tests measure them.
  CalculatorScreenTest() {
    Build([&] {
      calculator_ = &canvas().sceneObject().AddComponent<Calculator>();
      app::scenes::BuildCalculatorScreen(canvas().sceneObject(), *calculator_);
    });
    calculator_->root->SetActive(true);
    calculator_->timerGroup->SetActive(true);
  }

  // A missing name fails the test but gives back an empty rectangle, so the loops go on and report
  // the other names too.
  static Rect RectOf(const char* name) {
    const engine::SceneObject* object = engine::FindByName(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<engine::RectTransform>()->ScreenRect().rect : Rect{};
  }
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

  Calculator* calculator_ = nullptr;
};

TEST_F(CalculatorScreenTest, ItFitsEachPhoneShapeBelowTheBannerWithKeysOfNineMillimetres) {
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1920, 1080}, Shape{2048, 1536}, Shape{2340, 1080}, Shape{1280, 720}}) {
    engine::Screen::Resize(shape.width, shape.height);
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    // A 6-inch phone of this shape.
    const float pixelsPerMillimetre = std::hypot(float(shape.width), float(shape.height)) / (6.0f * 25.4f);
    // The banner's 100 units are canvas units, turned into pixels by the scale factor of the size
    // just set. Screen y grows upwards, so the banner's lower edge is the height less that strip,
    // and nothing may rise above it.
    const float bannerTop = float(shape.height) - 100.0f * canvas().scaleFactor();
    const auto onScreen = [&](const Rect& rect) {
      return rect.min.x >= 0.0f && rect.min.y >= 0.0f && rect.max.x <= float(shape.width) && rect.max.y <= bannerTop;
    };

    std::vector<Rect> keys;
    for (const char* key : kKeys) {
      const Rect rect = RectOf(key);
      // The shorter side decides. At 1920x1080 the diagonal is about 2203 pixels over 152.4 mm, or
      // 14.5 pixels a millimetre, so a key needs about 130 pixels each way.
      EXPECT_GE(std::min(rect.size().x, rect.size().y) / pixelsPerMillimetre, 9.0f) << key;
      EXPECT_TRUE(onScreen(rect)) << key;
      // Each key is compared with those before it, which covers every pair once.
      for (const Rect& other : keys) EXPECT_FALSE(Overlap(rect, other)) << key;
      keys.push_back(rect);
    }
    std::vector<Rect> parts;
    for (const char* part : kParts) {
      const Rect rect = RectOf(part);
      EXPECT_TRUE(onScreen(rect)) << part;
      for (const Rect& other : parts) EXPECT_FALSE(Overlap(rect, other)) << part;
      parts.push_back(rect);
    }
  }
}

TEST_F(CalculatorScreenTest, EverySumOfTheBankFitsItsLine) {
  const engine::Text& question = *calculator_->questDisplayText;
  const engine::Text& answer = *calculator_->userAnswerText;
  const float questionWidth = question.GetComponent<engine::RectTransform>()->ScreenRect().rect.size().x;
  const float answerWidth = answer.GetComponent<engine::RectTransform>()->ScreenRect().rect.size().x;
  const int questionSize = static_cast<int>(question.fontSize), answerSize = static_cast<int>(answer.fontSize);
  for (const Quest& quest : calculator_->quests)
    EXPECT_LE(question.font->Measure(engine::Font::Decode(quest.question), questionSize), questionWidth)
        << quest.question;
  // A minus sign and four digits stand for a long answer, since what the player types is not in
  // the bank.
  EXPECT_LE(answer.font->Measure(engine::Font::Decode("-8888"), answerSize), answerWidth);
  // The loop above passes on an empty list, so the count proves that it went through the whole
  // bank.
  EXPECT_EQ(calculator_->quests.size(), QuestBank::Shipped().size());
}

TEST_F(CalculatorScreenTest, TallyTalksAtEachAnswerWhileTheClockStands) {
  engine::Animator& tally = *calculator_->animator;
  engine::Transform& mouth = engine::FindByName("Mouth")->transform();
  Frames(1);
  EXPECT_EQ(tally.currentState(), "Idle");
  // The clock stops before she is asked to talk, so her animation has to advance by real frames
  // and not by game time.
  engine::Time::scale(0.0f);
  calculator_->PlayAnimation();
  // It starts at the mouth's resting scale. The largest value over twenty frames is kept, because
  // the mouth may be shut again on any one of them.
  float widest = 1.0f;
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    widest = std::max(widest, mouth.localScale().y);
  }
  EXPECT_EQ(tally.currentState(), "Talk");
  EXPECT_GT(widest, 1.5f) << "the mouth opens";
  // Sixty frames after the call the talk must have ended by itself and left the mouth at its
  // resting scale, still with the clock stopped.
  Frames(40);
  EXPECT_EQ(tally.currentState(), "Idle");
  EXPECT_FLOAT_EQ(mouth.localScale().y, 1.0f);
}

}  // namespace
