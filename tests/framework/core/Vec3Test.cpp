/*
 * Checks the three-component vector helpers by exact comparison. Flags or NaN arguments decide
 * which components change, and the others must come back untouched.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/core/Vec3.h"

namespace {

using engine::Vec3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Vec3Test, SetReplacesOnlyComponentsThatAreNotNaN) {
  EXPECT_EQ(Pelk::Vec3::set({1, 2, 3}, kNaN, 7, kNaN), Vec3(1, 7, 3));
  EXPECT_EQ(Pelk::Vec3::set({1, 2, 3}), Vec3(1, 2, 3));
  EXPECT_EQ(Pelk::Vec3::set({1, 2, 3}, 0, kNaN, -4), Vec3(0, 2, -4));
}

TEST(Vec3Test, FlagsChooseTheComponents) {
  EXPECT_EQ(Pelk::Vec3::abs({-1, -2, -3}), Vec3(1, 2, 3));
  EXPECT_EQ(Pelk::Vec3::abs({-1, -2, -3}, true, false, true), Vec3(1, -2, 3));
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  EXPECT_EQ(Pelk::Vec3::round({2.5f, 3.5f, -2.5f}), Vec3(2, 4, -2));
  EXPECT_EQ(Pelk::Vec3::round({2.5f, 3.5f, 0.6f}, false, true, false), Vec3(2.5f, 4, 0.6f));
  EXPECT_EQ(Pelk::Vec3::floor({-0.5f, 1.9f, 3}), Vec3(-1, 1, 3));
  EXPECT_EQ(Pelk::Vec3::floor({-0.5f, 1.9f, 3}, false, false, true), Vec3(-0.5f, 1.9f, 3));
}

TEST(Vec3Test, LerpClampsItsFactor) {
  EXPECT_EQ(Pelk::Vec3::lerp({0, 0, 0}, {4, 8, -4}, 0.25f), Vec3(1, 2, -1));
  EXPECT_EQ(Pelk::Vec3::lerp({0, 0, 0}, {4, 8, -4}, 2.0f), Vec3(4, 8, -4));
  EXPECT_EQ(Pelk::Vec3::lerp({0, 0, 0}, {4, 8, -4}, -1.0f), Vec3(0, 0, 0));
}

TEST(Vec3Test, ClampWorksPerComponentWithTheLowerBoundFirst) {
  EXPECT_EQ(Pelk::Vec3::clamp({-5, 5, 50}, {0, 0, 0}, {10, 10, 10}), Vec3(0, 5, 10));
  // With crossed bounds the lower one is tested first and settles the result: x is 5 < 10, so it
  // becomes 10 although the upper bound is 0. For y, 5 passes the lower bound and is cut to 0.
  EXPECT_EQ(Pelk::Vec3::clamp({5, 5, 5}, {10, 0, 0}, {0, 0, 10}), Vec3(10, 0, 5));
}

}  // namespace
