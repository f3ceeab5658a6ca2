#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLights.h"
#include "support/EngineFixture.h"

namespace {

using engine::Bounds;
using engine::Vec3;

class SceneLightsTest : public testsupport::EngineFixture {
 protected:
  engine::Light& Lamp(Vec3 at, float range, float intensity = 1.0f) {
    engine::SceneObject& object = engine::CreateObject("Lamp");
    object.transform().localPosition(at);
    auto& light = object.AddComponent<engine::Light>();
    light.range = range;
    light.intensity = intensity;
    return light;
  }
  std::vector<int> Pick(const Bounds& bounds) {
    lights_.Gather();
    const engine::SceneLights::Pick pick = lights_.Reaching(bounds);
    return {pick.index.begin(), pick.index.begin() + pick.count};
  }

  engine::SceneLights lights_;
  const Bounds box{Vec3(0.0f), Vec3(0.5f)};
};

TEST_F(SceneLightsTest, ALightReachesWhatItsRangeTouches) {
  Lamp({3, 0, 0}, 2.0f);        // 2.5 from the box's face: out of reach
  Lamp({0, 2, 0}, 2.0f);        // 1.5 from it, range 2
  Lamp({0, 0, 0}, 1.0f, 0.0f);  // dark: never counted
  Lamp({0, 0, 1}, 3.0f);        // 0.5 from it
  Lamp({0, 0, 0.2f}, 0.1f);     // inside the box, a tiny range
  // Indices count the lights that shine, in the order they were made: the dark one has none.
  EXPECT_EQ(Pick(box), (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneLightsTest, ASpotReachesOnlyWhatItsConeTouches) {
  engine::Light& spot = Lamp({0, 0, -3}, 10.0f);
  spot.type = engine::LightType::Spot;
  spot.spotAngle = 30.0f;
  EXPECT_EQ(Pick(box).size(), 1u);  // it looks along +Z, at the box
  spot.transform().localEulerAngles({0, 90, 0});
  EXPECT_TRUE(Pick(box).empty());
  EXPECT_EQ(Pick(Bounds{Vec3(3, 0, -3), Vec3(0.5f)}).size(), 1u);  // what it now faces
}

TEST_F(SceneLightsTest, WhenTooManyReachItTheStrongestThereWin) {
  constexpr int kLamps = engine::SceneLights::kMaxLights + 4;
  // First the farthest, which outshines them all; then the rest, nearest first, each a quarter of
  // a metre farther than the one before.
  Lamp({0, 0, 1.0f + 0.25f * kLamps}, 8.0f, 20.0f);
  for (int i = 1; i < kLamps; ++i) Lamp({0, 0, 1.0f + 0.25f * static_cast<float>(i)}, 8.0f);
  std::vector<int> expected;
  for (int i = 0; i < engine::SceneLights::kMaxLights; ++i) expected.push_back(i);
  EXPECT_EQ(Pick(box), expected);
}

}  // namespace
