#pragma once
// Local notifications: the application schedules them ahead and can cancel all it scheduled.
// The service shows each with the application's icon as its large icon.

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/services/RunningService.h"

namespace engine {

// The small icons the service offers.
enum class NotificationIcon : std::uint8_t { Coin };

struct NotificationRequest {
  std::string title;
  std::string text;
  std::chrono::minutes delay{0};
  NotificationIcon smallIcon = NotificationIcon::Coin;
  Vec4 smallIconColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool sound = true;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // The running engine's service, or nullptr.
  static LocalNotifications* current() { return RunningService<LocalNotifications>(); }

  virtual void CancelAll() = 0;
  virtual void Schedule(const NotificationRequest& request) = 0;
};

}  // namespace engine
