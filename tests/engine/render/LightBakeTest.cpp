#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightBake.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/RenderFixture.h"

namespace {

using engine::BakedLight;
using engine::LightBake;
using engine::Vec3;
using engine::Vec4;

// The shader's falloff, (1 - d²/r²)², times the facing, as a matte surface takes it.
TEST(LightBakeTest, TheLightAtAPointFallsWithDistanceAndFacing) {
  const BakedLight lamp{{0, 2, 0}, Vec3(2.0f), 4.0f};
  struct Case {
    const char* where;
    Vec3 point, normal;
    float light;
  };
  const Case cases[] = {
      {"right below, facing it", {0, 0, 0}, {0, 1, 0}, 2.0f * 0.75f * 0.75f},
      {"facing away", {0, 0, 0}, {0, -1, 0}, 0.0f},
      {"at a slant of 60 degrees", {0, 0, 0}, {0.8660254f, 0.5f, 0}, 2.0f * 0.75f * 0.75f * 0.5f},
      {"at its range", {0, -2, 0}, {0, 1, 0}, 0.0f},
      {"beyond its range", {0, -5, 0}, {0, 1, 0}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Vec3 light = LightBake::LightAt(lamp, c.point, c.normal);
    EXPECT_NEAR(light.r, c.light, 1e-4f);
    EXPECT_EQ(light.r, light.g);
  }
}

class LightBakeRenderTest : public testsupport::RenderFixture {};

// A baked quad shows its baked light times its renderer's tint over the ambient light, and the
// scene's lights, which it does not take, leave it as it is.
TEST_F(LightBakeRenderTest, ABakedMeshShowsItsLightTintedAndTakesNoOtherLight) {
  engine::CreateObject("Eye").AddComponent<engine::Camera>();
  engine::SceneObject& wall = engine::CreateObject("Wall");
  wall.transform().localPosition({0, 0, 3});
  auto& renderer = wall.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Primitives::Box({4, 4, 0.1f}, 1.0f);
  renderer.materials = {engine::Material::Make(Vec4(1.0f))};
  renderer.bakedLightTint = {1, 0, 0};
  const BakedLight lamp{{0, 0, 0}, Vec3(0.25f), 100.0f};  // at the eye: the wall's near face looks at it
  bool reaches = true;
  LightBake::Bake(*renderer.mesh, wall.transform().localToWorld(), std::span(&lamp, 1),
                  [&](std::size_t, Vec3) { return reaches; });
  EXPECT_TRUE(renderer.mesh->bakedLight);
  auto& green = engine::CreateObject("Green").AddComponent<engine::Light>();
  green.color = {0, 1, 0};
  green.range = 20.0f;
  engine::RenderSettings::current.ambientLight = Vec3(0.0f, 0.0f, 0.2f);
  Frames(1);
  // Lit colours are worked squared and shown rooted: sqrt(0.25) red, sqrt(0.2²) blue.
  const Vec4 lit = Pixel(160, 90);
  EXPECT_NEAR(lit.r, 0.5f, 0.02f);
  EXPECT_LT(lit.g, 0.02f);
  EXPECT_NEAR(lit.b, 0.2f, 0.02f);

  reaches = false;
  LightBake::Bake(*renderer.mesh, wall.transform().localToWorld(), std::span(&lamp, 1),
                  [&](std::size_t, Vec3) { return reaches; });
  Frames(1);
  EXPECT_LT(Pixel(160, 90).r, 0.02f);
}

}  // namespace
