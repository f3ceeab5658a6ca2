#pragma once
// Multicast callbacks. Subscribing and unsubscribing are safe from any thread; raising calls a
// snapshot of the subscribers in the order they subscribed, so a callback may change the list.
// An exception out of a callback is logged and ends that callback only.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  SubscriptionId Subscribe(Callback callback) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    const SubscriptionId id = ++lastId_;
    next->push_back({id, std::move(callback)});
    list_ = std::move(next);
    return id;
  }

  void Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>();
    for (const Entry& entry : *list_)
      if (entry.id != id) next->push_back(entry);
    list_ = std::move(next);
  }

  void Clear() {
    std::lock_guard lock(mutex_);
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
    for (const Entry& entry : *snapshot) {
      if (!entry.callback) continue;
      try {
        entry.callback(args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("exception in an event callback: ") + e.what());
      } catch (...) {
        Log::Error("unknown exception in an event callback");
      }
    }
  }

  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    SubscriptionId id;
    Callback callback;
  };
  using List = std::vector<Entry>;

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_ = std::make_shared<List>();
  SubscriptionId lastId_ = 0;
};

}  // namespace engine
