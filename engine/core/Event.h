#pragma once
// Multicast callbacks. Subscribing and unsubscribing are safe from any thread. Raising calls the
// subscribers in the order they subscribed: one that subscribes during a raise is first called by
// the next one, and one unsubscribed during a raise (by itself or by another) is not called after.
// An exception out of a callback is logged and ends that callback only; the line names the event's
// owner (a button and its object, for its onClick) and the subscriber's label when they are given.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

using SubscriptionId = std::uint64_t;

namespace detail {
// Logs a failed callback of the event `event` of `owner` (either may be empty) from `label`.
void LogCallbackFailure(const Component* owner, std::string_view event, std::string_view label, const char* what);
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  // An event that belongs to a component, such as a button's onClick.
  Event(const Component& owner, std::string name) : owner_(&owner), name_(std::move(name)) {}

  // `label` names the subscriber in the log line of a failure ("Player footsteps").
  SubscriptionId Subscribe(Callback callback, std::string label = {}) {
    auto entry = std::make_shared<Entry>(std::move(callback), std::move(label));
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    entry->id = ++lastId_;
    next->push_back(entry);
    list_ = std::move(next);
    return entry->id;
  }

  void Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>();
    for (const auto& entry : *list_)
      if (entry->id == id)
        entry->subscribed = false;
      else
        next->push_back(entry);
    list_ = std::move(next);
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    for (const auto& entry : *list_) entry->subscribed = false;
    list_ = std::make_shared<List>();
  }

  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return list_->size();
  }

  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = list_;
    }
    for (const auto& entry : *snapshot) {
      if (!entry->callback || !entry->subscribed) continue;
      try {
        entry->callback(args...);
      } catch (const std::exception& e) {
        detail::LogCallbackFailure(owner_, name_, entry->label, e.what());
      } catch (...) {
        detail::LogCallbackFailure(owner_, name_, entry->label, "unknown exception");
      }
    }
  }

  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Entry(Callback c, std::string l) : callback(std::move(c)), label(std::move(l)) {}
    SubscriptionId id = 0;
    Callback callback;
    std::string label;
    std::atomic<bool> subscribed = true;  // cleared by Unsubscribe, for a raise under way
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  const Component* owner_ = nullptr;
  std::string name_;
  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_ = std::make_shared<List>();
  SubscriptionId lastId_ = 0;
};

}  // namespace engine
