/*
 * Runs one parameterised test over several screen sizes, checking which filter is picked as
 * nearest to the screen's shape and that its size reaches the orthographic camera. Each case sets
 * the screen and the filters first, then steps one frame, in which the component makes its choice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/platform/Screen.h"
#include "game/screens/AspectRaito.h"
#include "support/EngineFixture.h"

namespace {

struct Case {
  const char* name;
  int width, height;
  std::vector<AspectFilter> filters;
  float size;
  const char* logged;
};

class AspectRaitoTest : public testsupport::EngineFixture, public testing::WithParamInterface<Case> {
 protected:
  // The screen size is static, so it is put back for the tests that follow.
  ~AspectRaitoTest() override { engine::Screen::Resize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

// Each entry is width, height and camera size, so a screen of shape 2 matches 18 by 9 and gets
// 4.5.
const std::vector<AspectFilter> kPhones = {{4, 3, 6}, {16, 9, 5}, {18, 9, 4.5f}};

TEST_P(AspectRaitoTest, PicksTheNearestShapeAndSizesTheCamera) {
  const Case& c = GetParam();
  engine::Screen::Resize(c.width, c.height);
  engine::SceneObject& eye = engine::CreateObject("Camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  eye.AddComponent<AspectRaito>().filters = c.filters;
  engine::LogCapture log;
  Frames(1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, c.size);
  EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  EXPECT_EQ(AspectRaito::instance.get(), eye.GetComponent<AspectRaito>());
}

// In the zero-height case the screen's shape is about 1.33, yet 21 by 9 wins at 2.33 because a
// filter without height cannot be chosen. An empty list leaves the size at 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AspectRaitoTest,
    testing::Values(Case{"Wide", 2160, 1080, kPhones, 4.5f, "Width: 18, Height: 9, Aspect: 2"},
                    Case{"Hd", 1920, 1080, kPhones, 5.0f, "Width: 16, Height: 9, Aspect: 1.7777778"},
                    Case{"EqualAspectsFirstWins", 1920, 1080, {{16, 9, 5}, {32, 18, 7}}, 5.0f, "Width: 16"},
                    Case{"ZeroHeightGivesWay", 1024, 768, {{4, 0, 9}, {21, 9, 3}}, 3.0f, "Width: 21, Height: 9"},
                    Case{"NoFilters", 1280, 720, {}, 0.0f, "Width: 0, Height: 0, Aspect: 0"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
