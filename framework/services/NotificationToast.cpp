/*
 * OnCreate builds a single hidden panel with a title and a text; OnStart takes the delivered
 * notifications from the running service and hands them to the ShowAll routine. ShowAll reuses
 * that panel for each of them in turn: fill in, show, wait, hide. Lengths are counted in code
 * points, not bytes.
 */
#include "framework/services/NotificationToast.h"

#include "engine/core/Log.h"
#include "engine/services/RunningService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "framework/core/String.h"

namespace Pelk {
namespace {

using engine::UIBuilder;
using engine::Vec4;

// The part of `text` a toast has room for; whether it had to be cut is told in `cut`.
std::string Fitted(const std::string& text, std::size_t most, bool& cut) {
  const std::string_view fits = String::FirstCodePoints(text, most);
  if (fits.size() == text.size()) return text;
  // The flag is raised here but never cleared, so one flag can serve the title and the text of the
  // same notification.
  cut = true;
  return std::string(fits);
}

}  // namespace

void NotificationToast::OnCreate() {
  ManagerSingleton::OnCreate();
  if (sceneObject().destroyed()) return;
  sceneObject().AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  engine::Image& panel = UIBuilder::MakeImage(sceneObject(), "NotificationToast", Vec4(0.09f, 0.08f, 0.08f, 0.94f));
  panel.raycastTarget = false;  // it never stands in the way of a touch
  UIBuilder::Place(panel, {0.5f, 1.0f}, {760, 120}, {0, -130});
  toast_ = &panel.sceneObject();
  title_ = &UIBuilder::MakeText(*toast_, "Title", "", 28.0f, engine::TextAnchor::UpperLeft);
  title_->color = Vec4(0.86f, 0.82f, 0.72f, 1.0f);
  UIBuilder::Place(*title_, {0.5f, 1.0f}, {712, 40}, {0, -16});
  text_ = &UIBuilder::MakeText(*toast_, "Text", "", 22.0f, engine::TextAnchor::UpperLeft);
  text_->color = Vec4(0.86f, 0.82f, 0.72f, 0.7f);
  UIBuilder::Place(*text_, {0.5f, 1.0f}, {712, 56}, {0, -60});
  toast_->SetActive(false);
}

void NotificationToast::OnStart() {
  auto* notifications = engine::RunningService<engine::NotificationFile>();
  if (!notifications) return;
  std::vector<engine::NotificationFile::Notification> due = notifications->TakeDelivered();
  // The list is moved into the routine's own parameter, because the routine goes on running after
  // OnStart has returned and its local list is gone.
  if (!due.empty()) StartRoutine(ShowAll(std::move(due)));
}

engine::Routine NotificationToast::ShowAll(std::vector<engine::NotificationFile::Notification> notifications) {
  for (const auto& notification : notifications) {
    bool cut = false;
    title_->text = Fitted(notification.title, kTitleLength, cut);
    text_->text = Fitted(notification.text, kTextLength, cut);
    if (cut)
      engine::Log::Warning("notification: a reminder of " + std::to_string(String::CodePoints(notification.title)) +
                           " and " + std::to_string(String::CodePoints(notification.text)) +
                           " characters is cut to the " + std::to_string(kTitleLength) + " and " +
                           std::to_string(kTextLength) + " a toast shows");
    toast_->SetActive(true);
    // Real seconds pass even while the game's time scale is 0, as it is during the rating request.
    // With the default of 4, three reminders take about 12 seconds.
    co_await engine::WaitRealSeconds{seconds};
    toast_->SetActive(false);
  }
}

}  // namespace Pelk
