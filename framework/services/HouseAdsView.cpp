/*
 * Mirrors the ad screen's state in UI objects. OnCreate builds the canvas, a parent for the
 * banners and a hidden video panel; Refresh then brings them up to date, called both from the ad
 * screen's frame event and from the late update. Banners are rebuilt only when the screen's
 * revision has changed, while the video panel is updated at each refresh. Taps go back to the ad
 * screen, and Cover keeps the input block and the mute in step with whether a video is up.
 */
#include "framework/services/HouseAdsView.h"

#include <cmath>

#include "engine/audio/AudioServer.h"
#include "engine/core/Input.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "framework/ui/ScreenColors.h"

namespace Pelk {
namespace {

using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;
using namespace ScreenColors;

// Across the whole width, `height` units tall, at the top (1) or the bottom (0) of its parent.
engine::RectTransform& Across(engine::Component& element, float edge, float height, float offset = 0.0f) {
  engine::RectTransform& rect = UIBuilder::Place(element, {0.5f, edge}, {0.0f, height}, {0.0f, offset});
  rect.anchorMin.x = 0.0f;
  rect.anchorMax.x = 1.0f;
  return rect;
}

engine::Text& Label(engine::SceneObject& parent, const char* name, std::string text, float size, Vec4 color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  engine::Text& label = UIBuilder::MakeText(parent, name, std::move(text), size, alignment);
  label.color = color;
  return label;
}

}  // namespace

void HouseAdsView::OnCreate() {
  ManagerSingleton::OnCreate();
  // The base class may have destroyed this object as a second of its kind. Nothing is built then
  // and screen_ stays null, which OnEnable, Refresh and OnDisable check for.
  if (sceneObject().destroyed()) return;
  screen_ = engine::AdScreen::current();
  auto& canvas = sceneObject().AddComponent<engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  // Banners first, so a video covers them too.
  bannerRoot_ = &UIBuilder::MakeRect(sceneObject(), "AdBanners").sceneObject();
  BuildVideo();
}

void HouseAdsView::BuildVideo() {
  // The backdrop takes every touch, so nothing underneath can be pressed.
  engine::Image& backdrop = UIBuilder::MakeImage(sceneObject(), "AdVideo", Vec4(0.0f, 0.0f, 0.0f, 1.0f));
  engine::SceneObject& root = backdrop.sceneObject();
  video_ = &root;

  // A house ad for the game itself.
  engine::Text& title = Label(root, "AdTitle", "DARK SUMS", 110.0f, kPaper);
  title.font = engine::Font::Named("DejaVuSerif");
  UIBuilder::Place(title, {0.5f, 0.5f}, {1100, 140}, {0, 40});
  UIBuilder::Place(
      Label(root, "AdLine", "Grandma is waiting. Can you count your way out?", 30.0f, Faded(kPaper, 0.55f)),
      {0.5f, 0.5f}, {1100, 50}, {0, -50});

  network_ = &Label(root, "AdNetwork", "", 22.0f, Faded(kPaper, 0.55f), engine::TextAnchor::MiddleLeft);
  UIBuilder::Place(*network_, {0.0f, 1.0f}, {500, 40}, {32, -30});
  countdown_ = &Label(root, "AdCountdown", "", 24.0f, kPaper, engine::TextAnchor::MiddleRight);
  UIBuilder::Place(*countdown_, {1.0f, 1.0f}, {420, 40}, {-150, -30});

  // 96 units: over 9 mm on a 6-inch phone.
  engine::Image& close = UIBuilder::MakeImage(root, "AdClose", Vec4(1.0f, 1.0f, 1.0f, 0.12f));
  UIBuilder::Place(close, {1.0f, 1.0f}, {96, 96}, {-24, -24});
  Label(close.sceneObject(), "Label", "\u00d7", 64.0f, kPaper);
  close.sceneObject().AddComponent<engine::Button>().onClick.Subscribe([this] { screen_->CloseVideo(); });

  engine::Image& track = UIBuilder::MakeImage(root, "AdTrack", Vec4(1.0f, 1.0f, 1.0f, 0.1f));
  Across(track, 0.0f, 6.0f);
  progress_ = &UIBuilder::MakeImage(track.sceneObject(), "AdProgress", kEmber);
  progress_->type = engine::ImageType::Filled;
  root.SetActive(false);
}

void HouseAdsView::OnEnable() {
  if (screen_) frames_ = screen_->onFrame.Subscribe([this] { Refresh(); }, "House ads view");
}

void HouseAdsView::OnLateUpdate() { Refresh(); }

void HouseAdsView::Refresh() {
  if (!screen_) return;
  if (screen_->revision() != shownRevision_) ShowBanners();
  ShowVideo();
}

void HouseAdsView::ShowBanners() {
  shownRevision_ = screen_->revision();
  // Old strips are not patched in place: they are all destroyed, and the visible banners are built
  // anew in the list's order.
  for (const auto& banner : banners_) engine::Destroy(banner);
  banners_.clear();
  float top = 0.0f, bottom = 0.0f;  // canvas units taken at each edge so far
  for (const engine::AdScreen::Banner& banner : screen_->banners()) {
    if (!banner.visible) continue;
    const Vec2 size = banner.size * kUnitsPerDp;
    const bool atTop = banner.position == engine::AdPosition::Top;
    const float edge = atTop ? 1.0f : 0.0f;
    // Strips stack inward from their edge, and y grows upward. Two 50 dp banners are 100 units
    // tall each: at the top they get offsets 0 and -100, at the bottom 0 and 100.
    const float offset = atTop ? -top : bottom;
    (atTop ? top : bottom) += size.y;

    engine::Image& strip = UIBuilder::MakeImage(*bannerRoot_, "AdBanner", kAdFace);
    // A banner without a positive width spans its parent, and its label below is then given 1280
    // units.
    if (size.x > 0.0f)
      UIBuilder::Place(strip, {0.5f, edge}, size, {0.0f, offset});
    else
      Across(strip, edge, size.y, offset);
    engine::SceneObject& object = strip.sceneObject();
    engine::Image& rule = UIBuilder::MakeImage(object, "Rule", kEmber);
    // The edge is flipped so that the rule lies on the side facing the game: the lower side of a
    // top strip, the upper side of a bottom one.
    Across(rule, 1.0f - edge, 2.0f);
    UIBuilder::Place(Label(object, "AdLine", "DARK SUMS  \u00b7  Grandma is waiting", size.y * 0.34f, kPaper),
                     {0.5f, 0.5f}, {size.x > 0.0f ? size.x : 1280.0f, size.y});
    UIBuilder::Place(
        Label(object, "Badge", "Ad \u00b7 " + banner.network, 14.0f, kEmber, engine::TextAnchor::UpperLeft),
        {0.0f, 1.0f}, {200, 20}, {8, -4});
    // The handler runs after this loop is over, so it keeps a copy of the banner's id and not the
    // loop's reference.
    if (banner.onClick)
      object.AddComponent<engine::Button>().onClick.Subscribe([this, id = banner.id] { screen_->ClickBanner(id); });
    banners_.emplace_back(&object);
  }
}

void HouseAdsView::ShowVideo() {
  const auto& video = screen_->video();
  // Called before the return below, so the first refresh after a video ends also hides the panel
  // and gives input and sound back.
  Cover(video.has_value());
  video_->SetActive(video.has_value());
  if (!video) return;
  const double remaining = screen_->videoRemaining();
  // Rounded up: 4.2 seconds left reads as 5, and "Video over" appears only once nothing is left.
  const int seconds = static_cast<int>(std::ceil(remaining));
  // The texts change only with the whole second. Cover resets the stored value to -1, so a video
  // that covers the game anew gets its texts even if its count equals the last one shown.
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    network_->text = "Ad \u00b7 " + video->network;
    countdown_->text = seconds > 0 ? "Video ends in " + std::to_string(seconds) : "Video over";
  }
  const double length = screen_->videoLength();
  // The share already played: with 6 of 30 seconds left the bar is 0.8 full. A length of 0 gives a
  // full bar and avoids the division.
  progress_->fillAmount = length > 0.0 ? static_cast<float>(1.0 - remaining / length) : 1.0f;
}

void HouseAdsView::Cover(bool covered) {
  // Only a change may pass. A repeated call during a video would read the volume while it is muted
  // and store 0 as the one to restore.
  if (covered == covered_) return;
  covered_ = covered;
  shownSeconds_ = -1;
  engine::Input::Block(covered);
  engine::AudioServer* audio = engine::AudioServer::current();
  if (!audio) return;
  if (covered) {
    gameVolume_ = audio->mixer.volume;
    audio->mixer.volume = 0.0f;
  } else {
    audio->mixer.volume = gameVolume_;
  }
}

void HouseAdsView::OnDisable() {
  if (screen_) screen_->onFrame.Unsubscribe(frames_);
  // No refresh comes from the frame event after this, so the input block and the mute have to be
  // undone here or they would outlast the view.
  Cover(false);
}

}  // namespace Pelk
