#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UIBuilder.h"
#include "support/RenderFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// A 2 by 2 texture of one colour. Channels must lie within 0 to 1, as they are scaled to bytes by
// cutting off the fraction: 1 becomes 255 and 0.5 becomes 127.
std::shared_ptr<engine::Texture> Plain(Vec4 color) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 4; ++i)
    for (float c : {color.r, color.g, color.b, color.a}) rgba.push_back(static_cast<std::uint8_t>(c * 255.0f));
  return std::make_shared<engine::Texture>(2, 2, std::move(rgba));
}

class RenderTest : public testsupport::RenderFixture {
 protected:
  // A camera at the origin looking along +Z over a black background.
  engine::Camera& Eye() {
    engine::SceneObject& eye = engine::CreateObject("Eye");
    return eye.AddComponent<engine::Camera>();
  }
  // `text` inked green on a 320x180 canvas over a blue view.
  void GreenTextOnBlue(std::string text, float size) {
    Eye().backgroundColor = Vec4(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Canvas& canvas = engine::UIBuilder::MakeCanvas("HUD");
    canvas.referenceResolution = {320, 180};
    engine::UIBuilder::MakeText(canvas.sceneObject(), "Label", std::move(text), size).color = Vec4(0, 1, 0, 1);
  }
};

TEST_F(RenderTest, ASpriteShowsItsTextureAndCanBeSwappedWhileRunning) {
  Eye();
  engine::SceneObject& sign = engine::CreateObject("Sign");
  sign.transform().localPosition({0, 0, 3});
  auto& sprite = sign.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = engine::Sprite::Of(Plain({1, 0, 0, 1}));
  sprite.sprite->pixelsPerUnit = 2.0f;  // one unit across
  Frames(1);
  EXPECT_GT(Pixel(160, 90).r, 0.9f);
  EXPECT_LT(Pixel(5, 5).r, 0.05f);
  sprite.sprite = engine::Sprite::Of(Plain({0, 0, 1, 1}));
  // The scale belongs to the sprite, not the renderer, so a new sprite needs it set again to keep
  // its size.
  sprite.sprite->pixelsPerUnit = 2.0f;
  Frames(1);
  EXPECT_GT(Pixel(160, 90).b, 0.9f);
  EXPECT_LT(Pixel(160, 90).r, 0.05f);
}

TEST_F(RenderTest, LitSurfacesTakeTheLightsColourAndFogSwallowsTheFar) {
  Eye();
  auto white = engine::Material::Make(Vec4(1.0f));
  engine::SceneObject& near = engine::CreateObject("Near");
  near.transform().localPosition({-1.5f, 0, 4});
  auto& nearRenderer = near.AddComponent<engine::MeshRenderer>();
  nearRenderer.mesh = engine::Primitives::Box({1.5f, 1.5f, 0.1f});
  nearRenderer.materials = {white};
  engine::SceneObject& far = engine::CreateObject("Far");
  far.transform().localPosition({1.5f, 0, 4});
  auto& farRenderer = far.AddComponent<engine::MeshRenderer>();
  farRenderer.mesh = engine::Primitives::Box({1.5f, 1.5f, 0.1f});
  farRenderer.materials = {white};
  auto& lamp = engine::CreateObject("Lamp").AddComponent<engine::Light>();
  lamp.color = Vec3(0.0f, 1.0f, 0.0f);
  lamp.range = 20.0f;
  engine::RenderSettings::current.ambientLight = Vec3(0.0f);
  Frames(1);
  const Vec4 lit = Pixel(100, 90);
  EXPECT_GT(lit.g, 0.3f);
  EXPECT_LT(lit.r, 0.05f);

  // Fog from 3 to 4.5 units: the boxes at 4 are half fogged; pushed to 10 they vanish into it.
  engine::RenderSettings::current.fog = true;
  engine::RenderSettings::current.fogColor = Vec3(1.0f, 0.0f, 0.0f);
  engine::RenderSettings::current.fogStartDistance = 3.0f;
  engine::RenderSettings::current.fogEndDistance = 4.5f;
  far.transform().localPosition({1.5f, 0, 10});
  Frames(1);
  EXPECT_GT(Pixel(100, 90).r, 0.3f);
  EXPECT_GT(Pixel(100, 90).g, 0.1f);
  EXPECT_GT(Pixel(183, 90).r, 0.95f);
  EXPECT_LT(Pixel(183, 90).g, 0.05f);
}

TEST_F(RenderTest, ALineIsDrawnThroughItsPoints) {
  Eye();
  auto& line = engine::CreateObject("Wire").AddComponent<engine::LineRenderer>();
  line.positionCount(2);
  line.SetPosition(0, {-3, 0, 5});
  line.SetPosition(1, {3, 0, 5});
  line.style.startWidth = line.style.endWidth = 0.2f;
  Frames(1);
  // One sample on either side of the middle shows that the line spans both points, and the last
  // one, well below, that it stays thin.
  EXPECT_GT(Pixel(90, 90).r, 0.9f);
  EXPECT_GT(Pixel(230, 90).r, 0.9f);
  EXPECT_LT(Pixel(160, 150).r, 0.05f);
}
// A font's atlas keeps one coverage byte a pixel and draws as white with that alpha.
TEST_F(RenderTest, ACoverageTextureDrawsAsWhiteWithItsCoverage) {
  Eye();
  engine::SceneObject& sign = engine::CreateObject("Sign");
  sign.transform().localPosition({0, 0, 3});
  auto& sprite = sign.AddComponent<engine::SpriteRenderer>();
  const auto covered =
      std::make_shared<engine::Texture>(2, 2, std::vector<std::uint8_t>(4, 255), engine::PixelFormat::Coverage);
  EXPECT_EQ(covered->GetPixel(1, 1), Vec4(1.0f));
  sprite.sprite = engine::Sprite::Of(covered);
  sprite.sprite->pixelsPerUnit = 2.0f;
  Frames(1);
  const Vec4 drawn = Pixel(160, 90);
  EXPECT_GT(std::min({drawn.r, drawn.g, drawn.b}), 0.9f);
  EXPECT_LT(Pixel(5, 5).r, 0.05f);
  // Sixteen bytes would fit four channels a pixel, but coverage takes one, so a 2 by 2 texture
  // must have exactly four.
  EXPECT_THROW(engine::Texture(2, 2, std::vector<std::uint8_t>(16, 255), engine::PixelFormat::Coverage),
               std::invalid_argument);
}

// Glyphs come from a one-channel atlas: inked in the text's colour, the rest of each quad clear.
TEST_F(RenderTest, AUiTextInksItsGlyphsInItsColourAndLeavesTheRestClear) {
  GreenTextOnBlue("MW MW", 90.0f);
  Frames(1);
  float greenest = 0.0f, darkest = 2.0f;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      const Vec4 pixel = Pixel(x, y);
      greenest = std::max(greenest, pixel.g);
      darkest = std::min(darkest, pixel.g + pixel.b);  // a blend of green ink over blue never darkens
    }
  EXPECT_GT(greenest, 0.9f);
  EXPECT_GT(darkest, 0.9f);
}

// A text painted before any plain quad (the loading screen's title) is inked through its glyphs:
// the hole of an O stays the colour behind it, not filled as a box.
TEST_F(RenderTest, ATextPaintedFirstKeepsTheHolesOfItsGlyphs) {
  GreenTextOnBlue("O", 150.0f);
  Frames(1);
  float greenest = 0.0f;
  for (int x = 0; x < 320; ++x) greenest = std::max(greenest, Pixel(x, 90).g);
  EXPECT_GT(greenest, 0.9f);
  EXPECT_LT(Pixel(160, 90).g, 0.2f);
}

// Placed glyphs are kept between frames: a new string, alignment or rectangle places them anew.
TEST_F(RenderTest, AUiTextIsPlacedAnewWhenItsStringAlignmentOrRectangleChanges) {
  engine::Canvas& canvas = engine::UIBuilder::MakeCanvas("HUD");
  canvas.referenceResolution = {320, 180};
  engine::Text& label =
      engine::UIBuilder::MakeText(canvas.sceneObject(), "Label", "MMM", 40.0f, engine::TextAnchor::UpperLeft);
  label.color = Vec4(0, 1, 0, 1);
  const auto inkIn = [&](int left, int right, int bottom, int top) {
    int ink = 0;
    for (int y = bottom; y < top; ++y)
      for (int x = left; x < right; ++x) ink += Pixel(x, y).g > 0.5f ? 1 : 0;
    return ink;
  };
  Frames(1);
  const int three = inkIn(0, 160, 0, 180);
  EXPECT_GT(three, 0);
  EXPECT_EQ(inkIn(160, 320, 0, 180), 0);
  label.text = "M";
  Frames(1);
  EXPECT_LT(inkIn(0, 160, 0, 180), three * 2 / 3);
  label.alignment = engine::TextAnchor::UpperRight;
  Frames(1);
  EXPECT_EQ(inkIn(0, 160, 0, 180), 0);
  EXPECT_GT(inkIn(160, 320, 90, 180), 0);
  label.GetComponent<engine::RectTransform>()->anchorMax = {1.0f, 0.4f};  // the same width, lower
  Frames(1);
  EXPECT_EQ(inkIn(0, 320, 90, 180), 0);
  EXPECT_GT(inkIn(160, 320, 0, 90), 0);
}

// Pixels that can be made again leave the CPU once uploaded; those that cannot stay.
TEST_F(RenderTest, UploadedPixelsLeaveTheCpuOnlyWhenTheirSourceCanMakeThemAgain) {
  Eye();
  int made = 0;
  const auto red = [&made] {
    ++made;
    return std::vector<std::uint8_t>{255, 0, 0, 255};
  };
  auto painted = std::make_shared<engine::Texture>(1, 1, red(), engine::PixelFormat::Rgba, red);
  auto plain = std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>{0, 0, 255, 255});
  for (const auto& [texture, x] : {std::pair{painted, -1.0f}, std::pair{plain, 1.0f}}) {
    engine::SceneObject& sign = engine::CreateObject("Sign");
    sign.transform().localPosition({x, 0, 3});
    auto& sprite = sign.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::Sprite::Of(texture);
    sprite.sprite->pixelsPerUnit = 1.0f;
  }
  Frames(1);
  EXPECT_GT(Pixel(110, 90).r, 0.9f);
  EXPECT_GT(Pixel(210, 90).b, 0.9f);
  EXPECT_FALSE(painted->holdsPixels());
  EXPECT_TRUE(plain->holdsPixels());
  EXPECT_EQ(painted->GetPixel(0, 0), Vec4(1, 0, 0, 1));  // made again for a reader
  EXPECT_EQ(made, 2);
}

// At a render scale below 1 the 3D view is drawn smaller and stretched over the whole window; the
// UI is painted at the window's own size.
TEST_F(RenderTest, AtHalfScaleTheViewFillsTheWindowAndTheUiStaysSharp) {
  Eye();
  engine::SceneObject& wall = engine::CreateObject("Wall");
  wall.transform().localPosition({-4, 0, 3});  // the left half of the view
  auto& renderer = wall.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Primitives::Box({8, 8, 0.1f});
  renderer.materials = {engine::Material::Make(Vec4(1, 0, 0, 1))};
  renderer.material().lit = false;
  engine::Canvas& canvas = engine::UIBuilder::MakeCanvas("HUD");
  canvas.referenceResolution = {320, 180};
  engine::Image& dot = engine::UIBuilder::MakeImage(canvas.sceneObject(), "Dot", Vec4(0, 1, 0, 1));
  engine::UIBuilder::Place(dot, {1, 1}, {1, 1}, {-10.0f, -10.0f});  // one pixel, near the top right
  render().renderScale(0.5f);
  Frames(1);
  EXPECT_GT(Pixel(140, 170).r, 0.9f) << "the top of the left half, outside the quarter a 1:1 copy would cover";
  EXPECT_LT(Pixel(180, 10).r, 0.05f);
  EXPECT_GT(Pixel(309, 169).g, 0.9f) << "the UI's pixel where the window's pixels put it";
  EXPECT_LT(Pixel(308, 169).g, 0.05f);
  EXPECT_LT(Pixel(310, 169).g, 0.05f);
}

// A white wall over the whole view, its edges darkened by half: the middle keeps its colour, the
// darkening grows toward the edges, and the sides, farther out than the top, are dark in full.
TEST_F(RenderTest, TheViewDarkensTowardItsEdgesAndNotInItsMiddle) {
  Eye();
  engine::SceneObject& wall = engine::CreateObject("Wall");
  wall.transform().localPosition({0, 0, 3});
  auto& renderer = wall.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Primitives::Box({20, 20, 0.1f});
  renderer.materials = {engine::Material::Make(Vec4(1.0f))};
  renderer.material().lit = false;
  engine::RenderSettings::current.vignette = 0.5f;
  Frames(1);
  struct Case {
    const char* where;
    int x, y;
    float red;
  };
  for (const Case& c : {Case{"the middle", 160, 90, 1.0f}, Case{"the middle of the top edge", 160, 0, 0.81f},
                        Case{"the middle of a side", 0, 90, 0.5f}, Case{"a corner", 319, 179, 0.5f}})
    EXPECT_NEAR(Pixel(c.x, c.y).r, c.red, 0.02f) << c.where;
}

// A texture's pixels made again from a file that has gone come back clear, said in the log.
TEST_F(RenderTest, ATextureWhoseFileHasGoneIsMadeAgainClear) {
  testsupport::TempFolder folder;
  Eye().backgroundColor = Vec4(0.0f, 0.8f, 0.0f, 1.0f);
  Frames(1);
  ASSERT_TRUE(frame().SavePng(folder.path() / "green.png"));
  const auto texture = engine::Texture::Load(folder.path() / "green.png");
  ASSERT_NE(texture, nullptr);
  engine::SceneObject& sign = engine::CreateObject("Sign");
  sign.transform().localPosition({0, 0, 3});
  sign.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite::Of(texture);
  Frames(1);
  ASSERT_FALSE(texture->holdsPixels()) << "they can be read from the file again";
  std::filesystem::remove(folder.path() / "green.png");
  engine::LogCapture log;
  EXPECT_EQ(texture->GetPixel(1, 1), Vec4(0.0f));
  EXPECT_TRUE(log.Contains("could not be made again"));
}

TEST_F(RenderTest, AFilledImageShowsItsFractionOverTheScene) {
  engine::Canvas& canvas = engine::UIBuilder::MakeCanvas("HUD");
  // The same size as the picture, so a canvas unit is a pixel: a quarter of 320 fills columns 0 to
  // 80, which holds 40 but not 120.
  canvas.referenceResolution = {320, 180};
  engine::Image& bar = engine::UIBuilder::MakeImage(canvas.sceneObject(), "Bar", Vec4(0, 1, 0, 1));
  bar.type = engine::ImageType::Filled;
  bar.fillAmount = 0.25f;
  Frames(1);
  EXPECT_GT(Pixel(40, 90).g, 0.9f);
  EXPECT_LT(Pixel(120, 90).g, 0.05f);
  // The fill now grows from the other end and covers columns 240 to 320.
  bar.fillOrigin = 1;
  Frames(1);
  EXPECT_LT(Pixel(40, 90).g, 0.05f);
  EXPECT_GT(Pixel(300, 90).g, 0.9f);
}

TEST_F(RenderTest, AScreenshotRoundTripsThroughPng) {
  // With nothing else in the scene the background fills the picture, so it does not matter which
  // pixel is compared.
  Eye().backgroundColor = Vec4(0.2f, 0.4f, 0.6f, 1.0f);
  Frames(1);
  testsupport::TempFolder folder;
  ASSERT_TRUE(frame().SavePng(folder.path() / "shot.png"));
  const auto texture = engine::Texture::Load(folder.path() / "shot.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 320);
  EXPECT_EQ(texture->height(), 180);
  // Colours pass through bytes, in steps of about 0.004, which the tolerance allows for.
  EXPECT_NEAR(texture->GetPixel(10, 10).b, 0.6f, 0.01f);
  engine::LogCapture log;
  // A missing file is not an exception: the result is null and the log names the file.
  EXPECT_EQ(engine::Texture::Load(folder.path() / "missing.png"), nullptr);
  EXPECT_TRUE(log.Contains("missing.png"));
}

TEST_F(RenderTest, ATrailKeepsRecentPointsNewestFirstAndForgetsOldOnes) {
  engine::SceneObject& spark = engine::CreateObject("Spark");
  auto& trail = spark.AddComponent<engine::TrailRenderer>();
  trail.time = 0.25f;
  trail.minVertexDistance = 0.05f;
  // Each step of 0.1 exceeds the least distance of 0.05, so each frame adds a point, and the five
  // frames take far less than the 0.25 seconds a point lives. The first move comes before the
  // first frame, so the origin is never recorded.
  for (int i = 1; i <= 5; ++i) {
    spark.transform().localPosition({0.1f * static_cast<float>(i), 0, 0});
    Frames(1);
  }
  ASSERT_EQ(trail.positionCount(), 5);
  EXPECT_FLOAT_EQ(trail.GetPosition(0).x, 0.5f);
  EXPECT_FLOAT_EQ(trail.GetPosition(4).x, 0.1f);
  // Thirty frames are half a second, twice the trail's time.
  Frames(30);  // standing still past its time: only where it is now is left
  EXPECT_EQ(trail.positionCount(), 1);
}

}  // namespace
