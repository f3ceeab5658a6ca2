#pragma once
// Local notifications on a desktop. The pending ones live in notifications.json in the data
// folder, a JSON array of {"title", "text", "fireAt"} (UTC), so they outlive the process. When
// the game starts, those whose time has passed are taken out of the file and wait, as
// `delivered`, for the UI to show them; a desktop has no tray of its own. The stand-in has no
// icons and no sound.

#include <string>
#include <vector>

#include "engine/core/Server.h"
#include "engine/services/DataFile.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/UtcTime.h"

namespace engine {

class NotificationFile final : public Service, public LocalNotifications {
 public:
  static constexpr std::string_view kFileName = "notifications.json";

  struct Notification {
    std::string title;
    std::string text;
    WallClock::time_point fireAt;
  };

  // Reads the file; a damaged one is reported and counts as empty.
  NotificationFile();

  void CancelAll() override;
  void Schedule(const NotificationRequest& request) override;

  const std::vector<Notification>& pending() const { return pending_; }
  // The notifications that came due while the game was away, each handed out once.
  std::vector<Notification> TakeDelivered();

 private:
  void Read();
  void Write();

  DataFile file_;
  std::vector<Notification> pending_;
  std::vector<Notification> delivered_;
};

}  // namespace engine
