/*
 * Keeps the list of scheduled notifications in memory and writes the whole of it back after each
 * change. Due times are looked at just once, in the constructor, which moves what is due to
 * delivered_; TakeDelivered then hands that over. A notification that falls due while the game
 * runs therefore stays pending until the next start.
 */
#include "engine/services/NotificationFile.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

NotificationFile::Notification FromJson(const Json& entry) {
  // A missing key or a value of the wrong type throws here, and Read catches it.
  const std::optional<WallClock::time_point> fireAt = ParseUtc(entry.at("fireAt").get<std::string>());
  if (!fireAt) throw std::invalid_argument("fireAt is not a UTC time such as 2024-05-01T18:30:00Z");
  return {entry.at("title").get<std::string>(), entry.at("text").get<std::string>(), *fireAt};
}

}  // namespace

NotificationFile::NotificationFile() : file_(kFileName) {
  Read();
  const WallClock::time_point now = WallClock::now();
  // Later ones move to the front and keep their order; those due, including one due exactly now,
  // form the tail.
  const auto due =
      std::stable_partition(pending_.begin(), pending_.end(), [&](const Notification& n) { return n.fireAt > now; });
  // With nothing due the file is left untouched.
  if (due == pending_.end()) return;
  delivered_.assign(due, pending_.end());
  std::sort(delivered_.begin(), delivered_.end(),
            [](const Notification& a, const Notification& b) { return a.fireAt < b.fireAt; });
  pending_.erase(due, pending_.end());
  // Saved before anyone takes the delivered ones, so the next start doesn't deliver them again.
  Write();
  for (const Notification& n : delivered_) Log::Info("notification: " + n.title);
}

void NotificationFile::Read() {
  const std::optional<std::string> text = file_.Read();
  if (!text) return;
  try {
    const Json entries = Assets::ParseJson(*text);
    if (!entries.is_array()) throw std::invalid_argument("not a JSON array");
    for (const Json& entry : entries) pending_.push_back(FromJson(entry));
  } catch (const std::exception& e) {
    // One bad entry drops them all, including those read before it. The file itself keeps its
    // content until the next Write.
    pending_.clear();
    Log::Warning(file_.path().string() + ": " + Assets::Problem(e) + "; the notifications in it are dropped");
  }
}

void NotificationFile::Write() {
  Json entries = Json::array();
  for (const Notification& n : pending_)
    entries.push_back({{"title", n.title}, {"text", n.text}, {"fireAt", FormatUtc(n.fireAt)}});
  // Text that is not valid UTF-8 gets replacement characters; by default dump would throw on it.
  file_.Replace(entries.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void NotificationFile::CancelAll() {
  // Those already delivered are not affected and can still be taken.
  pending_.clear();
  Write();
}

void NotificationFile::Schedule(const NotificationRequest& request) {
  // The delay becomes a fixed moment: 90 minutes asked for at 18:00 UTC is stored as 19:30.
  pending_.push_back({request.title, request.text, WallClock::now() + request.delay});
  Write();
}

std::vector<NotificationFile::Notification> NotificationFile::TakeDelivered() { return std::exchange(delivered_, {}); }

}  // namespace engine
