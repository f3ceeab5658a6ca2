#pragma once
// Shows, as toasts one after another at the top of the screen ("NotificationToast"), the local
// notifications that came due while the game was away: a desktop has no tray for them.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/NotificationFile.h"
#include "engine/ui/Text.h"
#include "framework/core/ManagerSingleton.h"

namespace Pelk {

class NotificationToast : public ManagerSingleton<NotificationToast> {
 public:
  static constexpr int kSortingOrder = 250;
  // What a toast shows: its title on one line, its text on two; a longer one is cut, said once.
  static constexpr std::size_t kTitleLength = 48;
  static constexpr std::size_t kTextLength = 140;
  float seconds = 4.0f;  // real time each toast stays

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine ShowAll(std::vector<engine::NotificationFile::Notification> notifications);

  engine::Ref<engine::SceneObject> toast_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> text_;
};

}  // namespace Pelk
