#pragma once
// Draws what the house ads put on the AdScreen: banner strips over the game ("AdBanner"), and
// the full-screen video ("AdVideo") with its countdown ("AdCountdown") and close button
// ("AdClose"). While a video is up the game underneath stands still (the AdScreen holds it) and
// gets no input and no sound; the view alone keeps up with the ad then, on the ad screen's frame.
// It sits on a canvas above every screen of the game.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ManagerSingleton.h"

namespace Pelk {

class HouseAdsView : public ManagerSingleton<HouseAdsView> {
 public:
  static constexpr int kSortingOrder = 200;
  // Canvas units per density-independent pixel: the 720-unit canvas height is about 360 dp.
  static constexpr float kUnitsPerDp = 2.0f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  // Also here, so a video asked for in this frame's update covers the game before its next input.
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Refresh();
  void BuildVideo();
  void ShowBanners();
  void ShowVideo();
  // Blocks the game's input and mutes it while a video is up.
  void Cover(bool covered);

  engine::AdScreen* screen_ = nullptr;
  engine::SubscriptionId frames_ = 0;
  std::uint64_t shownRevision_ = 0;
  engine::Ref<engine::SceneObject> bannerRoot_;
  std::vector<engine::Ref<engine::SceneObject>> banners_;
  engine::Ref<engine::SceneObject> video_;
  engine::Ref<engine::Text> network_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Image> progress_;
  int shownSeconds_ = -1;
  bool covered_ = false;
  float gameVolume_ = 1.0f;
};

}  // namespace Pelk
