/*
 * Builds the scene shown during loading: a camera, a canvas with title, tagline and progress bar,
 * then the managers and the services. StartupScene itself creates no objects; it returns a
 * definition whose build callback runs Build with the chosen seed. The bar is drawn empty here and
 * handed to Loader through its fill reference.
 */
#include "app/scenes/StartupScene.h"

#include "app/scenes/Managers.h"
#include "app/scenes/Services.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBuilder.h"
#include "framework/ui/ScreenColors.h"
#include "game/screens/DynamicTitle.h"
#include "game/screens/Loader.h"

namespace app::scenes {
namespace {

using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;
using namespace Pelk::ScreenColors;

void Build(std::int32_t seed) {
  engine::SceneObject& eye = engine::CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<engine::Camera>().backgroundColor = Vec4(0.015f, 0.012f, 0.012f, 1.0f);

  engine::Canvas& canvas = UIBuilder::MakeCanvas("Loading Screen");
  engine::SceneObject& root = canvas.sceneObject();

  engine::Text& title = UIBuilder::MakeText(root, "Title", "", 84.0f);
  title.font = engine::Font::Named("DejaVuSerif");
  title.color = kPaper;
  UIBuilder::Place(title, {0.5f, 0.5f}, {1100, 120}, {0, 70});
  title.sceneObject().AddComponent<DynamicTitle>().input = "#";

  engine::Text& line = UIBuilder::MakeText(root, "Tagline", "Solve the sums. Find the way out. Stay quiet.", 24.0f);
  line.color = Vec4(kPaper.r, kPaper.g, kPaper.b, 0.55f);
  UIBuilder::Place(line, {0.5f, 0.5f}, {1100, 40}, {0, -10});

  engine::Image& track = UIBuilder::MakeImage(root, "Progress Track", Vec4(1.0f, 1.0f, 1.0f, 0.08f));
  UIBuilder::Place(track, {0.5f, 0.0f}, {520, 6}, {0, 110});
  engine::Image& fill = UIBuilder::MakeImage(track.sceneObject(), "Progress Fill", kEmber);
  // A filled image draws only the fillAmount share of itself, so at 0 just the faint track is
  // seen.
  fill.type = engine::ImageType::Filled;
  fill.fillAmount = 0.0f;

  engine::Text& loading = UIBuilder::MakeText(root, "Loading", "LOADING", 16.0f);
  loading.color = Vec4(kPaper.r, kPaper.g, kPaper.b, 0.4f);
  // Same bottom anchor as the track and 30 units lower (80 against 110), so the caption stays
  // under the bar at any canvas height.
  UIBuilder::Place(loading, {0.5f, 0.0f}, {520, 24}, {0, 80});

  root.AddComponent<Loader>().fill = fill;
  BuildManagers(seed);
  BuildServices();
}

}  // namespace

engine::SceneDefinition StartupScene(std::int32_t seed) {
  // The seed is captured by value, because the callback can run after this function's parameter is
  // gone.
  return {.name = "Startup", .buildIndex = 0, .prepare = {}, .build = [seed] { Build(seed); }};
}

}  // namespace app::scenes
