// Multicast event of the ad layer: many subscribers, removed by token or by owner key. Subscribing and taking a
// snapshot are locked, because the ad package's thread snapshots the adapter's events while the main loop
// subscribes.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

template <typename... Args>
class AdsEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AdsEvent() = default;
  AdsEvent(const AdsEvent&) = delete;
  AdsEvent& operator=(const AdsEvent&) = delete;

  // Returns a token for Unsubscribe; an empty handler is not added (token 0).
  int Subscribe(Handler h, const void* owner = nullptr) {
    if (!h) return 0;
    std::lock_guard lk(mu_);
    int token = ++next_;
    subs_.push_back({token, owner, std::make_shared<Handler>(std::move(h))});
    return token;
  }
  void Unsubscribe(int token) {
    std::lock_guard lk(mu_);
    std::erase_if(subs_, [token](const Sub& s) { return s.token == token; });
  }
  // Removes every handler subscribed with this owner key.
  void UnsubscribeOwner(const void* owner) {
    if (!owner) return;
    std::lock_guard lk(mu_);
    std::erase_if(subs_, [owner](const Sub& s) { return s.owner == owner; });
  }
  void Clear() {
    std::lock_guard lk(mu_);
    subs_.clear();
  }
  bool empty() const {
    std::lock_guard lk(mu_);
    return subs_.empty();
  }
  size_t size() const {
    std::lock_guard lk(mu_);
    return subs_.size();
  }

  // The current subscribers as one callable, or an empty function when there are none (so a queue can skip
  // it). Later subscription changes do not affect the snapshot.
  Handler Snapshot() const {
    std::vector<std::shared_ptr<Handler>> list;
    {
      std::lock_guard lk(mu_);
      if (subs_.empty()) return nullptr;
      for (auto& s : subs_) list.push_back(s.fn);
    }
    return [list = std::move(list)](Args... args) {
      for (auto& f : list) (*f)(args...);
    };
  }

  // Raises the event for the subscribers present now; handlers may subscribe or unsubscribe while it runs.
  void Invoke(Args... args) const {
    if (auto h = Snapshot()) h(args...);
  }

 private:
  struct Sub {
    int token;
    const void* owner;
    std::shared_ptr<Handler> fn;
  };
  mutable std::mutex mu_;
  std::vector<Sub> subs_;
  int next_ = 0;
};
