#include <gtest/gtest.h>

#include "app/figures/Grandma.h"
#include "app/figures/GrandmaBody.h"
#include "app/figures/GrandmaMotion.h"
#include "engine/animation/AnimationServer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "support/RenderFixture.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// Grandma in a dark room, lit by one lamp, seen by a camera at a person's eye height.
class GrandmaPictureTest : public testsupport::RenderFixture {
 protected:
  GrandmaPictureTest() : RenderFixture(360, 480) {
    engine().AddServer<engine::AnimationServer>();
    engine::RenderSettings::current.ambientLight = Vec3(0.06f, 0.06f, 0.08f);

    engine::SceneObject& eye = engine::CreateObject("Eye");
    eye.transform().localPosition({0.0f, 1.45f, 3.0f});
    eye.transform().localEulerAngles({8.0f, 180.0f, 0.0f});
    camera_ = &eye.AddComponent<engine::Camera>();
    camera_->fieldOfView = 40.0f;
    engine::SceneObject& lamp = engine::CreateObject("Lamp");
    lamp.transform().localPosition({1.0f, 2.4f, 1.6f});
    auto& light = lamp.AddComponent<engine::Light>();
    light.color = Vec3(1.0f, 0.85f, 0.65f);
    light.intensity = 1.6f;
    light.range = 7.0f;
    engine::SceneObject& floor = engine::CreateObject("Floor");
    auto& boards = floor.AddComponent<engine::MeshRenderer>();
    boards.mesh = engine::Primitives::Plane({8, 8});
    boards.materials = {engine::Material::Make(Vec4(0.3f, 0.22f, 0.16f, 1.0f))};

    stand_ = &engine::CreateObject("Pursuer");
    figure_ = &app::figures::MakeGrandma(*stand_);
    animator_ = figure_->GetComponent<engine::Animator>();
  }
  engine::Transform& Bone(app::figures::GrandmaBone bone) {
    return *figure_->transform().Find(app::figures::GrandmaBody::Get().paths[bone]);
  }
  // The brightest pixel within a few of where a world point shows.
  float BrightnessAt(Vec3 world) {
    const Vec3 screen = camera_->WorldToScreenPoint(world);
    float brightest = 0.0f;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const Vec4 c = frame().At(static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy);
        brightest = std::max(brightest, 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b);
      }
    return brightest;
  }

  engine::Camera* camera_ = nullptr;
  engine::SceneObject* stand_ = nullptr;
  engine::SceneObject* figure_ = nullptr;
  engine::Animator* animator_ = nullptr;
};

// Each test leaves the picture it checked beside the test program (grandma-*.png), to look at.
TEST_F(GrandmaPictureTest, HerPaleFaceShowsAgainstHerDarkDressUnderALampAndInTheDark) {
  const auto face = [&] { return Bone(app::figures::kHead).TransformPoint({0.0f, 0.08f, 0.1f}); };
  const auto skirt = [&] { return stand_->transform().TransformPoint({0.0f, 0.6f, 0.2f}); };
  Frames(30);
  frame().SavePng("grandma-idle.png");
  EXPECT_GT(BrightnessAt(face()), 0.4f);
  EXPECT_LT(BrightnessAt(skirt()), 0.15f);

  // As the player meets her: the room's dark and fog, 5 m off, in the beam of his torch.
  engine::RenderSettings::current.ambientLight = Vec3(0.13f, 0.13f, 0.16f);
  engine::RenderSettings::current.fog = true;
  engine::RenderSettings::current.fogStartDistance = 2.0f;
  engine::RenderSettings::current.fogEndDistance = 10.0f;
  engine::RenderSettings::current.vignette = 0.55f;
  engine::FindByName("Lamp")->SetActive(false);
  camera_->transform().localPosition({0.3f, 1.62f, 5.0f});
  camera_->transform().localEulerAngles({6.0f, 182.0f, 0.0f});
  camera_->fieldOfView = 62.0f;
  auto& torch = engine::CreateObject("Torch", &camera_->sceneObject()).AddComponent<engine::Light>();
  torch.type = engine::LightType::Spot;
  torch.color = Vec3(1.0f, 0.9f, 0.75f);
  torch.intensity = 2.6f;
  torch.range = 11.0f;
  torch.spotAngle = 58.0f;
  Frames(1);
  frame().SavePng("grandma-in-the-dark.png");
  EXPECT_GT(BrightnessAt(face()), 0.3f);
  EXPECT_LT(BrightnessAt(skirt()), 0.1f);
}

TEST_F(GrandmaPictureTest, HerBonesMoveHerSkin) {
  Frames(30);
  // Her right hand raised high: where it goes turns pale, where it hung is dark again.
  animator_->enabled(false);
  const auto hand = [&] { return Bone(app::figures::kRightHand).TransformPoint({0.0f, -0.05f, 0.0f}); };
  const Vec3 hung = hand();
  EXPECT_GT(BrightnessAt(hung), 0.35f);
  Bone(app::figures::kRightUpperArm).localEulerAngles({-160.0f, 0.0f, 0.0f});
  Bone(app::figures::kRightForearm).localEulerAngles({0.0f, 0.0f, 0.0f});
  Bone(app::figures::kRightHand).localEulerAngles({0.0f, 0.0f, 0.0f});
  Frames(1);
  frame().SavePng("grandma-raised.png");
  const Vec3 raised = hand();
  EXPECT_GT(raised.y, 1.7f);
  EXPECT_GT(BrightnessAt(raised), 0.35f);
  EXPECT_LT(BrightnessAt(hung), 0.15f);
}

// Walking past a camera that keeps up with her, her head is drawn where it is on every frame,
// so her posed bounds never let the culling lose her as she strides and strikes.
TEST_F(GrandmaPictureTest, SheIsDrawnWhereSheIsAsSheWalksAndStrikes) {
  camera_->transform().localEulerAngles({5.0f, -90.0f, 0.0f});
  for (int i = 0; i < 90; ++i) {
    const float z = static_cast<float>(i) * app::figures::kWalkSpeed / 60.0f;
    stand_->transform().localPosition({0.0f, 0.0f, z});
    camera_->transform().localPosition({3.0f, 1.35f, z});
    engine::FindByName("Lamp")->transform().localPosition({1.0f, 2.4f, z + 1.0f});
    if (i == 50) animator_->SetTrigger("Attack");
    Frames(1);
    if (i == 45) frame().SavePng("grandma-walk.png");
    if (i == 63) frame().SavePng("grandma-strike.png");
    // Lit or in her own shadow, her head is never the black of the empty room behind her.
    ASSERT_GT(BrightnessAt(Bone(app::figures::kHead).TransformPoint({0.0f, 0.085f, 0.02f})), 0.03f) << "frame " << i;
  }
}

}  // namespace
