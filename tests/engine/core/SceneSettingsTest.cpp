/*
 * Loads two registered scenes in turn and compares the settings each builder finds with those read
 * before any load. The settings live in shared "current" objects that scene code writes to
 * directly, so without a reset one scene's values would leak into the next. One scene overwrites
 * each of the compared settings and the other leaves them alone, and both take their snapshot as
 * the first thing in their builder.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsServer.h"
#include "engine/render/RenderSettings.h"
#include "support/RenderFixture.h"

namespace {

using engine::PhysicsSettings;
using engine::RenderSettings;
using engine::Vec3;

// The per-scene settings of the render and physics servers, as one scene's builder finds them.
struct SceneSettings {
  Vec3 ambientLight;
  bool fog;
  Vec3 fogColor;
  float fogStartDistance;
  float fogEndDistance;
  float vignette;
  bool queriesSeeTriggers;
  Vec3 gravity;

  // The values are matched to the fields by position, so this list must keep the order in which
  // the fields are declared. Swapping two neighbours of the same type would still compile.
  static SceneSettings Now() {
    return {RenderSettings::current.ambientLight,
            RenderSettings::current.fog,
            RenderSettings::current.fogColor,
            RenderSettings::current.fogStartDistance,
            RenderSettings::current.fogEndDistance,
            RenderSettings::current.vignette,
            PhysicsSettings::current.queriesSeeTriggers,
            PhysicsSettings::current.gravity};
  }
  // Compares all the fields, so a setting added to the struct and to Now() is checked without
  // further changes.
  bool operator==(const SceneSettings&) const = default;
};

class SceneSettingsTest : public testsupport::RenderFixture {
 protected:
  // Added in the constructor so that the server is there before the test body reads the defaults.
  SceneSettingsTest() { engine().AddServer<engine::PhysicsServer>(); }
};

TEST_F(SceneSettingsTest, EverySceneIsBuiltWithTheDefaultsWhateverTheSceneBeforeSet) {
  const SceneSettings defaults = SceneSettings::Now();
  std::optional<SceneSettings> found;
  engine::Scenes::Register({.name = "Dark", .buildIndex = 1, .prepare = {}, .build = [&] {
                              // Read before the writes below; afterwards it would only show this
                              // scene's own values.
                              found = SceneSettings::Now();
                              RenderSettings::current.ambientLight = Vec3(0.05f);
                              RenderSettings::current.fog = true;
                              RenderSettings::current.fogColor = Vec3(0.1f, 0.0f, 0.0f);
                              RenderSettings::current.fogStartDistance = 1.0f;
                              RenderSettings::current.fogEndDistance = 5.0f;
                              RenderSettings::current.vignette = 0.6f;
                              PhysicsSettings::current.queriesSeeTriggers = false;
                              PhysicsSettings::current.gravity = Vec3(0.0f, -1.6f, 0.0f);
                            }});
  engine::Scenes::Register(
      {.name = "Plain", .buildIndex = 2, .prepare = {}, .build = [&] { found = SceneSettings::Now(); }});
  // Covers the plain scene after the dark one, the dark one after the plain one, and the dark one
  // after itself.
  for (int scene : {1, 2, 1, 1}) {
    SCOPED_TRACE(scene);
    // Without this, a load whose builder never ran would pass on the snapshot of the scene before.
    found.reset();
    engine::Scenes::Load(scene);
    Frames(1);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, defaults);
  }
  // The last scene loaded is the dark one, so its value must still stand: the reset belongs to
  // loading a scene, not to the frames after it.
  EXPECT_FALSE(PhysicsSettings::current.queriesSeeTriggers);  // the scene's own choice holds while it runs
}

}  // namespace
