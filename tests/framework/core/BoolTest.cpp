/*
 * Checks a circle test, null tests on pointers, vectors and engine references, and a
 * pointer-over-UI query. The null tests also take an optional callback, which is run whether or
 * not the value was null. The last part swaps in a hand-made raycaster, so that no real UI layout
 * is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/UIRaycaster.h"
#include "framework/core/Bool.h"
#include "support/EngineFixture.h"

namespace {

struct CircleCase {
  float radius;
  engine::Vec3 to;
  bool inside;
};

class InsideCircleTest : public testing::TestWithParam<CircleCase> {};

TEST_P(InsideCircleTest, MeasuresInTheXYPlane) {
  const CircleCase& c = GetParam();
  EXPECT_EQ(Pelk::Bool::insideCircle(c.radius, {0, 0, 0}, c.to), c.inside);
}

// The point (3, 4) is exactly 5 away, so radius 5 excludes it: the border is outside. Its z never
// counts, as the -1000 case shows. (-3, -3.9) is about 4.92 away and falls inside.
INSTANTIATE_TEST_SUITE_P(Values, InsideCircleTest,
                         testing::Values(CircleCase{5, {3, 4, 9}, false}, CircleCase{5.5f, {3, 4, 9}, true},
                                         CircleCase{5.5f, {3, 4, -1000}, true}, CircleCase{5, {-3, -3.9f, 0}, true},
                                         CircleCase{1, {0, 0, 50}, true}));

TEST(BoolTest, NullPtrOfPointersAndArrays) {
  int value = 3;
  const int* none = nullptr;
  EXPECT_FALSE(Pelk::Bool::nullPtr(&value));
  EXPECT_TRUE(Pelk::Bool::nullPtr(none));

  std::vector<int> empty;
  std::vector<int> filled{1};
  const std::vector<int>* missing = nullptr;
  EXPECT_TRUE(Pelk::Bool::nullPtr(missing));
  // A vector that exists but holds nothing counts as null too.
  EXPECT_TRUE(Pelk::Bool::nullPtr(&empty));
  EXPECT_FALSE(Pelk::Bool::nullPtr(&filled));
}

TEST(BoolTest, NullPtrCallbacksRunAfterTheTestWhateverItsResult) {
  int calls = 0;
  int value = 3;
  EXPECT_FALSE(Pelk::Bool::nullPtr(&value, [&] { ++calls; }));
  // The cast supplies a pointee type, which a bare nullptr lacks.
  EXPECT_TRUE(Pelk::Bool::nullPtr(static_cast<int*>(nullptr), [&] { ++calls; }));
  EXPECT_EQ(calls, 2);

  std::vector<bool> seen;
  std::vector<int> empty;
  std::vector<int> filled{1};
  EXPECT_TRUE(Pelk::Bool::nullPtr(&empty, [&](bool result) { seen.push_back(result); }));
  EXPECT_FALSE(Pelk::Bool::nullPtr(&filled, [&](bool result) { seen.push_back(result); }));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

class BoolSceneTest : public testsupport::EngineFixture {};

TEST_F(BoolSceneTest, NullPtrSeesADestroyedObject) {
  engine::Ref<engine::SceneObject> ref = &engine::CreateObject("Banner");
  int calls = 0;
  EXPECT_FALSE(Pelk::Bool::nullPtr(ref, [&] { ++calls; }));
  engine::Destroy(ref);
  // The reference reads as null right after Destroy, with no frame run. This call passes no
  // callback, so the total of 2 comes from the calls before and after it.
  EXPECT_TRUE(Pelk::Bool::nullPtr(ref));
  EXPECT_TRUE(Pelk::Bool::nullPtr(engine::Ref<engine::SceneObject>(), [&] { ++calls; }));
  EXPECT_EQ(calls, 2);
}

class Button : public engine::Component {};

// One button under a single screen position.
class OneButtonEventSystem : public engine::UIRaycaster {
 public:
  engine::Vec2 pointer{0, 0};
  engine::Vec2 at{100, 100};
  // Not owned. It must be set before a cast can hit, or the result would hold a null entry.
  engine::Component* button = nullptr;

  std::vector<engine::Component*> RaycastAll(engine::Vec2 screenPosition) const override {
    if (screenPosition == at) return {button};
    return {};
  }
  engine::Vec2 pointerPosition() const override { return pointer; }
};

TEST_F(BoolSceneTest, PointerOverUIObjectCastsAtThePointer) {
  OneButtonEventSystem eventSystem;
  eventSystem.button = &engine::CreateObject("Button").AddComponent<Button>();
  // The pointer starts at (0, 0), away from the button at (100, 100), so the cast comes back
  // empty.
  EXPECT_FALSE(Pelk::Bool::IsPointerOverUIObject(eventSystem));
  eventSystem.pointer = eventSystem.at;
  EXPECT_TRUE(Pelk::Bool::IsPointerOverUIObject(eventSystem));
}

}  // namespace
