#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PortalCulling.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/RenderFixture.h"

namespace {

using engine::Bounds;
using engine::Vec3;
using engine::Vec4;

// A camera at the origin looking along +Z, and boxes to put in front of it or elsewhere.
class CullingTest : public testsupport::RenderFixture {
 protected:
  CullingTest() { engine::CreateObject("Eye").AddComponent<engine::Camera>(); }

  engine::SceneObject& Box(Vec3 position, Vec3 size = Vec3(1.0f), float cell = 0.0f) {
    engine::SceneObject& box = engine::CreateObject("Box");
    box.transform().localPosition(position);
    auto& renderer = box.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Primitives::Box(size, cell);
    renderer.materials = {engine::Material::Make(Vec4(1.0f))};
    return box;
  }
};

TEST_F(CullingTest, OnlyWhatTheFrustumHoldsIsDrawn) {
  struct Case {
    const char* where;
    Vec3 position;
    Vec3 size;
    int draws;
  };
  const Case cases[] = {
      {"in front", {0, 0, 5}, Vec3(1.0f), 1},
      {"behind", {0, 0, -5}, Vec3(1.0f), 0},
      {"far to the right", {20, 0, 5}, Vec3(1.0f), 0},
      {"above", {0, 12, 5}, Vec3(1.0f), 0},
      {"beyond the far plane", {0, 0, 150}, Vec3(1.0f), 0},
      {"centred behind but reaching into view", {0, -1, -3}, {4, 0.2f, 20}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    engine::SceneObject& box = Box(c.position, c.size);
    Frames(1);
    EXPECT_EQ(render().drawCalls(), c.draws);
    engine::Destroy(&box);
  }
}

TEST_F(CullingTest, AChildIsCulledWhereItsParentsMoveAndTurnIt) {
  engine::SceneObject& pivot = engine::CreateObject("Pivot");
  engine::SceneObject& box = Box({0, 0, 5});
  box.transform().SetParent(&pivot.transform(), false);
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 1);
  pivot.transform().localEulerAngles({0, 180, 0});  // swung round behind the camera
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 0);
}

class HideTheRight : public engine::VisibilityFilter {
 public:
  int cameras = 0;
  void BeginCamera(const engine::Camera&) override { ++cameras; }
  engine::ScreenRect Seen(const Bounds& world) const override {
    return world.center.x < 0.0f ? engine::ScreenRect::Whole() : engine::ScreenRect{};
  }
};

TEST_F(CullingTest, AVisibilityFilterHidesWhatItSaysAfterTheFrustum) {
  Box({-1, 0, 5});
  Box({1, 0, 5});
  HideTheRight filter;
  render().SetVisibilityFilter(&filter);
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 1);
  EXPECT_EQ(filter.cameras, 1);
  EXPECT_LT(Pixel(200, 90).r, 0.05f);
  render().SetVisibilityFilter(nullptr);
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 2);
}

// Three rooms one behind the other along +Z, the eye in the first: a doorway in the middle of the
// first wall, and one off to the right in the second.
class PortalCullingTest : public CullingTest {
 protected:
  PortalCullingTest() : portals(engine::CreateObject("Rooms").AddComponent<engine::PortalCulling>()) {
    for (const float from : {-1.0f, 10.0f, 20.0f})
      portals.zones.push_back(Bounds::FromMinMax({-10, -3, from}, {10, 3, from + (from < 0.0f ? 11.0f : 10.0f)}));
    portals.portals.push_back({0, 1, Bounds{{0, 0, 10}, {0.5f, 1, 0.1f}}, [this] { return doorOpen; }});
    portals.portals.push_back({1, 2, Bounds{{6, 0, 20}, {0.5f, 1, 0.1f}}, nullptr});
  }
  engine::PortalCulling& portals;
  bool doorOpen = true;
};

TEST_F(PortalCullingTest, BeyondADoorwayOnlyWhatItsOpeningShowsIsDrawn) {
  struct Case {
    const char* what;
    Vec3 position;
    bool drawn;
  };
  const Case cases[] = {
      {"in the eye's room", {3, 0, 5}, true},
      {"straight through the doorway", {0, 0, 15}, true},
      {"beside the doorway, behind its wall", {5, 0, 15}, false},
      {"two rooms on, not in line with either doorway", {-3, 0, 25}, false},
      {"in no room", {0, 0, 40}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject& box = Box(c.position);
    Frames(1);
    EXPECT_EQ(render().drawCalls(), c.drawn ? 1 : 0);
    engine::Destroy(&box);
  }
  Box({0, 0, 15});
  doorOpen = false;
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 0) << "the door is shut";
  engine::FindByName("Eye")->transform().position({0, 0, -5});  // outside every room
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 1);
}

// A wide wall in the second room is drawn only where the doorway shows it.
TEST_F(PortalCullingTest, WhatIsSeenThroughADoorwayIsCutToIt) {
  Box({0, 0, 15}, {20, 6, 0.2f}).GetComponent<engine::MeshRenderer>()->material().lit = false;
  Frames(1);
  ASSERT_EQ(render().drawCalls(), 1);
  EXPECT_GT(Pixel(160, 90).r, 0.5f) << "through the doorway";
  EXPECT_LT(Pixel(60, 90).r, 0.05f) << "beside it";
}

// Two lit white boxes side by side, each with a lamp of its own colour beside it that does not
// reach the other, and more green lamps crowding round the camera than a draw can take. The boxes
// are cut fine, as lit at their vertices.
TEST_F(CullingTest, EachThingGetsTheLightsThatReachItNotThoseNearestTheCamera) {
  engine::RenderSettings::current.ambientLight = Vec3(0.0f);
  Box({-1.5f, 0, 8}, {1.6f, 2, 0.2f}, 0.2f);
  Box({1.5f, 0, 8}, {1.6f, 2, 0.2f}, 0.2f);
  const auto lamp = [](Vec3 at, Vec3 color, float range) {
    engine::SceneObject& object = engine::CreateObject("Lamp");
    object.transform().localPosition(at);
    auto& light = object.AddComponent<engine::Light>();
    light.color = color;
    light.range = range;
    return &light;
  };
  for (int i = 0; i < engine::SceneLights::kMaxLights + 2; ++i)
    lamp({static_cast<float>(i % 4) - 1.5f, 0.5f, -1.0f - static_cast<float>(i / 4)}, {0, 1, 0}, 2.0f);
  engine::Light* red = lamp({-1.5f, 0, 6.8f}, {1, 0, 0}, 2.0f);
  lamp({1.5f, 0, 6.8f}, {0, 0, 1}, 2.0f);
  Frames(1);
  const Vec4 left = Pixel(131, 90), right = Pixel(189, 90);
  EXPECT_GT(left.r, 0.3f);
  EXPECT_LT(left.b, 0.02f);
  EXPECT_GT(right.b, 0.3f);
  EXPECT_LT(right.r, 0.02f);
  EXPECT_LT(std::max(left.g, right.g), 0.02f);     // none of the green lamps reaches them
  red->transform().localPosition({-1.5f, 0, -3});  // too far back to reach its box
  Frames(1);
  EXPECT_LT(Pixel(131, 90).r, 0.02f);
}

// A round bar 2 units tall in rings a tenth apart, on two bones: the lower one at its foot and
// the upper one at its middle.
struct Bar {
  std::shared_ptr<engine::Mesh> mesh;
  engine::SkinnedMeshRenderer* renderer = nullptr;
  engine::Transform* upper = nullptr;
};

Bar MakeBar(Vec3 position) {
  engine::SkinnedMeshBuilder builder;
  const int lower = builder.AddBone("Lower", -1, {0, 0, 0});
  const int upper = builder.AddBone("Upper", lower, {0, 1, 0});
  std::vector<engine::Vec2> profile;
  for (int i = 0; i <= 20; ++i) profile.emplace_back(0.2f, 0.1f * static_cast<float>(i));
  builder.AddPart(*engine::Primitives::Lathe(profile, 12), engine::Mat4(1.0f), 0, builder.AcrossJoint(upper, 0.2f));
  Bar bar;
  bar.mesh = builder.Build("Bar");
  engine::SceneObject& object = engine::CreateObject("Bar");
  object.transform().localPosition(position);
  bar.renderer = &object.AddComponent<engine::SkinnedMeshRenderer>();
  bar.renderer->mesh = bar.mesh;
  auto unlit = engine::Material::Make(Vec4(1.0f));
  unlit->lit = false;
  bar.renderer->materials = {unlit};
  bar.renderer->bones = builder.MakeBones(object);
  bar.upper = &bar.renderer->bones[1]->transform();
  return bar;
}

TEST_F(CullingTest, ATurnedBoneMovesTheSkinItCarriesAndADestroyedOneLetsItGo) {
  const Bar bar = MakeBar({0, -1, 5});
  Frames(1);
  // On screen the joint is at the centre; the upper half fills the rows above it.
  EXPECT_GT(Pixel(160, 110).r, 0.9f);
  EXPECT_LT(Pixel(183, 90).r, 0.05f);
  bar.upper->localEulerAngles({0, 0, -90});  // the top half swings out to the right
  Frames(1);
  EXPECT_LT(Pixel(160, 110).r, 0.05f);
  EXPECT_GT(Pixel(183, 90).r, 0.9f);
  EXPECT_GT(Pixel(160, 70).r, 0.9f);           // the lower half stays
  engine::Destroy(&bar.upper->sceneObject());  // its part goes back to where it was modelled
  Frames(1);
  EXPECT_GT(Pixel(160, 110).r, 0.9f);
  EXPECT_LT(Pixel(183, 90).r, 0.05f);
}

TEST_F(CullingTest, ASkinnedMeshIsCulledWhereItsBonesTakeItAndItsBoundsHoldEveryVertex) {
  // Modelled behind the camera; its upper bone reaches forward into view.
  const Bar bar = MakeBar({0, 0, -3});
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 0);
  bar.upper->localPosition({0, 1, 8});
  bar.upper->localEulerAngles({30, 20, 10});
  Frames(1);
  EXPECT_EQ(render().drawCalls(), 1);

  const Bounds& bounds = bar.renderer->poseBounds();
  const auto& pose = bar.renderer->pose();
  for (std::size_t i = 0; i < bar.mesh->vertices.size(); ++i) {
    const engine::BoneWeights& w = bar.mesh->boneWeights[i];
    engine::Mat4 skin(0.0f);
    for (int k = 0; k < 4; ++k) skin += w.weights[k] * pose[w.bones[static_cast<std::size_t>(k)]];
    const Vec3 posed(skin * Vec4(bar.mesh->vertices[i].position, 1.0f));
    EXPECT_LT(bounds.SqrDistance(posed), 1e-8f) << "vertex " << i;
  }
}

}  // namespace
