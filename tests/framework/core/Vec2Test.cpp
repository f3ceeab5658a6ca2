/*
 * Checks the two-component vector helpers, which take a vector and return the changed one, with
 * optional flags that limit the change to chosen components. For set, NaN is the argument that
 * leaves a component as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/core/Vec2.h"

namespace {

using engine::Vec2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Vec2Test, NegMakesSelectedComponentsNegativeOrZero) {
  // The result is minus the magnitude, not a flipped sign, so -2 stays -2.
  EXPECT_EQ(Pelk::Vec2::neg({3, -2}), Vec2(-3, -2));
  EXPECT_EQ(Pelk::Vec2::neg({3, -2}, false, true), Vec2(3, -2));
  EXPECT_EQ(Pelk::Vec2::neg({3, 4}, false, true), Vec2(3, -4));
}

TEST(Vec2Test, MatchesVec3OnTheFirstTwoComponents) {
  EXPECT_EQ(Pelk::Vec2::set({1, 2}, kNaN, 7), Vec2(1, 7));
  EXPECT_EQ(Pelk::Vec2::abs({-1, -2}, true, false), Vec2(1, -2));
  EXPECT_EQ(Pelk::Vec2::round({2.5f, 3.5f}), Vec2(2, 4));
  EXPECT_EQ(Pelk::Vec2::floor({-0.5f, 1.5f}, false, true), Vec2(-0.5f, 1));
  EXPECT_EQ(Pelk::Vec2::lerp({0, 0}, {4, -8}, 0.5f), Vec2(2, -4));
  EXPECT_EQ(Pelk::Vec2::lerp({0, 0}, {4, -8}, 5.0f), Vec2(4, -8));
}

}  // namespace
