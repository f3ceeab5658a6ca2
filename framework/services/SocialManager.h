#pragma once
// Asks the player, once an installation, to rate the game in the app store, and keeps a return
// reminder: each time the game goes to the background one local notification is scheduled 23
// hours ahead, and each time it comes back every pending one is cancelled. The prompt is the
// `rating` panel of the scene, whose buttons call the operations below; the outcome is kept in
// the record Pelk.SocialManager+Data.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ManagerSingleton.h"
#include "framework/persistence/RecordJson.h"
#include "framework/persistence/Serializable.h"

namespace Pelk {

class SocialManager : public ManagerSingleton<SocialManager> {
 public:
  class Data : public Serializable<Data> {
   public:
    static constexpr std::string_view fullName = "Pelk.SocialManager+Data";
    bool isUserRated = false;        // the player chose to rate
    bool isRequestedRating = false;  // the prompt has been shown
    PELK_RECORD_FIELDS(Data, isUserRated, isRequestedRating)
  };

  engine::Ref<engine::SceneObject> rating;
  std::string notificationTitle;
  std::string notificationContent;
  // The app store's address; the game's page is under it.
  std::string storeHost = "https://play.google.com";

  static constexpr std::int32_t notificationTime = 1380;  // minutes: 23 hours

  // The game's page: storeHost + "/store/apps/details?id=" + the application's identifier.
  std::string storeLink() const;

  // Shows the prompt and stops the game clock, unless it was shown before.
  void RequestRating();
  // The prompt's buttons: rate now, rate from the main menu, not now, and the game's page.
  void DoRating();
  void DoMenuRating();
  void DoCloseRating();
  void UIRating();

 protected:
  void OnPause(bool paused) override;
};

}  // namespace Pelk
