/*
 * Creates one scene object per service, adds its component and fills in the settings that
 * component needs. The rating prompt is wired in both directions: its buttons call methods on the
 * social manager, and the manager holds the prompt's root object in its rating field. That fixes
 * the order, since the manager component must exist before the panel can be built. The panel
 * starts inactive, so building it shows nothing.
 */
#include "app/scenes/Services.h"

#include <string>

#include "app/scenes/ScreenWidgets.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "framework/services/AdMobInitiator.h"
#include "framework/services/HouseAdsView.h"
#include "framework/services/NotificationToast.h"
#include "framework/services/SocialManager.h"
#include "framework/services/ZobuAdsInitiator.h"
#include "framework/services/ZobuBannerAds.h"

namespace app::scenes {
namespace {

using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

constexpr int kRatingSortingOrder = 100;  // over the game's screens, under the house ads

// The rating prompt, hidden until asked for. Buttons are 100 units tall: over 9 mm on a 6-inch phone.
engine::SceneObject& BuildRatingPanel(engine::SceneObject& owner, Pelk::SocialManager& social) {
  engine::SceneObject& root = engine::CreateObject("Rating", &owner);
  // The canvas belongs to the prompt's own root, so its sorting order and its visibility can
  // change without touching another screen.
  root.AddComponent<engine::Canvas>().sortingOrder = kRatingSortingOrder;
  engine::SceneObject& backdrop = UIBuilder::MakeImage(root, "Backdrop", Vec4(0.0f, 0.0f, 0.0f, 0.7f)).sceneObject();

  engine::Image& panel = UIBuilder::MakeImage(backdrop, "RatingPanel", kInk);
  UIBuilder::Place(panel, {0.5f, 0.5f}, {680, 440});
  engine::SceneObject& card = panel.sceneObject();
  UIBuilder::Place(MakeTitle(card, "Title", "Enjoying Dark Sums?", 40.0f), {0.5f, 1.0f}, {600, 60}, {0, -30});
  engine::Text& text = UIBuilder::MakeText(card, "Text",
                                           "If the house kept you guessing, a few stars in the store help us "
                                           "build the next one.",
                                           24.0f);
  text.color = Vec4(kPaper.r, kPaper.g, kPaper.b, 0.75f);
  UIBuilder::Place(text, {0.5f, 1.0f}, {600, 90}, {0, -100});

  // The three click handlers hold a reference to the manager, not a copy, so it has to live as
  // long as the buttons do. The panel hangs under the manager's own object, which ties the two
  // together.
  MakeButton(card, "RateStore", "The game's page", Vec4(1.0f, 1.0f, 1.0f, 0.06f), {300, 100}, {0, -10})
      .onClick.Subscribe([&social] { social.UIRating(); });
  // The lower two buttons are 280 wide and their offsets are 310 apart (-155 to 155), which leaves
  // a gap of 30 units between them. Widening one means moving both.
  MakeButton(card, "RateClose", "Not now", Vec4(1.0f, 1.0f, 1.0f, 0.1f), {280, 100}, {-155, -150})
      .onClick.Subscribe([&social] { social.DoCloseRating(); });
  MakeButton(card, "RateNow", "Rate now", kEmber, {280, 100}, {155, -150}).onClick.Subscribe([&social] {
    social.DoRating();
  });
  // Switched off last, once the whole tree is built; switching the root covers the backdrop and
  // the card beneath it.
  root.SetActive(false);
  return root;
}

}  // namespace

void BuildServices() {
  engine::CreateObject("AdMob Initiator").AddComponent<Pelk::AdMobInitiator>();
  engine::CreateObject("Zobu Ads Initiator").AddComponent<Pelk::ZobuAdsInitiator>();
  auto& banner = engine::CreateObject("Zobu Banner Ads").AddComponent<ZobuBannerAds>();
  banner.gameIDAndroid = "4200917";
  banner.gameIDiOS = "4200916";

  engine::CreateObject("House Ads").AddComponent<Pelk::HouseAdsView>();
  engine::CreateObject("Notifications").AddComponent<Pelk::NotificationToast>();

  engine::SceneObject& socialObject = engine::CreateObject("Social Manager");
  auto& social = socialObject.AddComponent<Pelk::SocialManager>();
  social.notificationTitle = "Dark Sums";
  social.notificationContent = "The house has gone quiet. Grandma has not. Come back and find the way out.";
  // The manager's object is passed as the owner, so the panel becomes its child.
  social.rating = &BuildRatingPanel(socialObject, social);
}

}  // namespace app::scenes
