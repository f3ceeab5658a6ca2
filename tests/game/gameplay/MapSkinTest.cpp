/*
 * Checks that a MapSkin puts the chosen material into every slot of the renderer beside it, once
 * for a plain and once for a skinned mesh. A test sets the mode flag first, if it needs story
 * mode, then calls MakeSurface, which builds the object and runs a frame, and reads the slots back
 * through ExpectEverySlot. Slots are compared by pointer, so an equal colour in another material
 * would not pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Objects.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/MapSkin.h"
#include "support/EngineFixture.h"

namespace {

using engine::Material;

// A surface drawn with three material slots and its two looks: a plain mesh (a wall) or a
// skinned one (a figure).
class MapSkinTest : public testsupport::EngineFixture, public testing::WithParamInterface<bool> {
 protected:
  // The flag is static and outlives the fixture, so a true left behind would change the look the
  // next test starts in.
  ~MapSkinTest() override { Calculator::isStoryMode = false; }

  void MakeSurface() {
    Build([&] {
      engine::SceneObject& wall = engine::CreateObject("Wall");
      if (GetParam())
        wall.AddComponent<engine::SkinnedMeshRenderer>().mesh = engine::Primitives::Box();
      else
        wall.AddComponent<engine::MeshRenderer>().mesh = engine::Primitives::Box();
      renderer_ = wall.GetComponent<engine::Renderer>();
      // The starting material belongs to neither look, so a slot that the skin misses fails both
      // checks.
      renderer_->materials = {original, original, original};
      skin_ = &wall.AddComponent<MapSkin>();
      skin_->skins = {story, free};
    });
    Frames(1);
  }

  void ExpectEverySlot(const std::shared_ptr<Material>& material) const {
    // Without the size check an emptied list would pass, as the loop would compare nothing.
    ASSERT_EQ(renderer_->materials.size(), 3u);
    for (const auto& slot : renderer_->materials) EXPECT_EQ(slot, material);
  }

  std::shared_ptr<Material> original = Material::Make(engine::Vec4(1.0f));
  std::shared_ptr<Material> story = Material::Make(engine::Vec4(1.0f, 0.8f, 0.5f, 1.0f));
  std::shared_ptr<Material> free = Material::Make(engine::Vec4(0.5f, 0.7f, 1.0f, 1.0f));
  engine::Renderer* renderer_ = nullptr;
  MapSkin* skin_ = nullptr;
};

TEST_P(MapSkinTest, TheStoryAndLevelModesStartInTheFirstLookInEverySlot) {
  Calculator::isStoryMode = true;
  MakeSurface();
  ExpectEverySlot(story);
}

TEST_P(MapSkinTest, TheFreeModesStartInTheSecondLookAndAModeSwitchReloadsIt) {
  MakeSurface();
  ExpectEverySlot(free);
  skin_->LoadSkin(0);  // what a switch to story mode asks of the skins
  ExpectEverySlot(story);
  skin_->LoadSkin(1);
  ExpectEverySlot(free);
}

TEST_P(MapSkinTest, ASkinOutsideTheListIsRefusedAndChangesNothing) {
  MakeSurface();
  EXPECT_THROW(skin_->LoadSkin(2), std::out_of_range);
  EXPECT_THROW(skin_->LoadSkin(-1), std::out_of_range);
  ExpectEverySlot(free);
}

INSTANTIATE_TEST_SUITE_P(Renderers, MapSkinTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Skinned" : "Plain"; });

}  // namespace
