/*
 * Runs the rating request and the reminder notification. RequestRating stops the game's time and
 * shows the rating panel; the three Do methods start time again and hide it, and two of them also
 * mark the user as rated and open the store page. OnPause replaces the pending reminder when the
 * game is paused and removes it when the game resumes.
 */
#include "framework/services/SocialManager.h"

#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Url.h"
#include "engine/services/LocalNotifications.h"

namespace Pelk {
namespace {

// hours:minutes:seconds
std::string Clock(std::chrono::minutes delay) {
  // Hours do not wrap at a day: 1510 minutes gives 25:10:00.
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d:00", static_cast<int>(delay.count() / 60),
                static_cast<int>(delay.count() % 60));
  return text;
}

}  // namespace

std::string SocialManager::storeLink() const {
  return storeHost + "/store/apps/details?id=" + std::string(engine::App::identifier);
}

void SocialManager::RequestRating() {
  Data& data = Data::instance();
  // Either flag is enough, so a user who closed the panel without rating is not asked again.
  if (data.isUserRated || data.isRequestedRating) {
    engine::Log::Info("User is rated, not showing again.");
    return;
  }
  data.isRequestedRating = true;
  // Each way out of the panel has to set the scale back to 1, or the game would stay frozen.
  engine::Time::scale(0.0f);
  rating->SetActive(true);
}

void SocialManager::DoRating() {
  engine::Time::scale(1.0f);
  rating->SetActive(false);
  // Going to the store counts as having rated; the outcome there is not checked.
  Data::instance().isUserRated = true;
  engine::Url::Open(storeLink());
}

void SocialManager::DoMenuRating() {
  engine::Time::scale(1.0f);
  Data::instance().isUserRated = true;
  engine::Url::Open(storeLink());
  rating->SetActive(false);
}

void SocialManager::DoCloseRating() {
  engine::Time::scale(1.0f);
  rating->SetActive(false);
}

void SocialManager::UIRating() { engine::Url::Open(storeLink()); }

void SocialManager::OnPause(bool paused) {
  engine::LocalNotifications* notifications = engine::LocalNotifications::current();
  // Cancelling on pause as well as on resume means that each pause replaces the earlier reminder
  // instead of adding another.
  if (notifications) notifications->CancelAll();
  if (!paused) {
    engine::Log::Info("Cancel all notifications");
    return;
  }
  const engine::NotificationRequest reminder{.title = notificationTitle,
                                             .text = notificationContent,
                                             .delay = std::chrono::minutes(notificationTime),
                                             .smallIcon = engine::NotificationIcon::Coin,
                                             .smallIconColor = engine::Vec4(0.0f, 0.0f, 0.0f, 1.0f),
                                             .sound = true};
  if (notifications) notifications->Schedule(reminder);
  engine::Log::Info("Notification start: " + Clock(reminder.delay));
}

}  // namespace Pelk
