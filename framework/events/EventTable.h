// The string-keyed listener table shared by both broadcasters (EventBroader, EventDispatcher).
//
// Callbacks take one argument, the announcement's payload (an empty std::any when there is none).
// std::function cannot be compared, so a subscription's identity is either an owner key (the subscriber's
// address plus an optional tag, for a subscriber with several handlers under one key) or a token handed
// out by the anonymous form. A subscription is never registered twice under one key.
//
// Every operation holds a re-entrant lock for its whole duration, announcements included: a callback may
// add, remove or announce again on the same thread. An announcement calls the callbacks registered when it
// began, in the order they were added; changes made by callbacks apply from the next announcement.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using EventCallback = std::function<void(const std::any& param)>;

// Identifies an anonymous subscription; false when nothing was registered.
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EventToken&) const = default;
};

class EventTable {
 public:
  virtual ~EventTable() = default;

  // Registers `eve` under `key` with an identity of its own. Nothing for an empty key or callback.
  EventToken AddEvent(const std::string& key, EventCallback eve);
  // Registers `eve` under `key` as (owner, tag); ignored (false) when that identity is already there, or
  // when the key, owner or callback is missing.
  bool AddEvent(const std::string& key, const void* owner, EventCallback eve, const std::string& tag = "");

  // Unregisters one subscription; the key's list stays even when it becomes empty.
  void RemoveEvent(const std::string& key, EventToken token);
  void RemoveEvent(const std::string& key, const void* owner, const std::string& tag = "");
  // Unregisters every subscription of `owner` under every key (for a subscriber being destroyed).
  void RemoveAllOf(const void* owner);

  // Drops the key and its list.
  void ClearEvent(const std::string& key);
  // Drops every key.
  void CleanEvent();

  // Number of callbacks under key (0 when the key has no list).
  int CountOf(const std::string& key) const;
  bool HasKey(const std::string& key) const;

 protected:
  // Calls the callbacks under key with param. An exception thrown by a callback is logged and the rest
  // are still called.
  void Announce(const std::string& key, const std::any& param);

 private:
  struct Entry {
    const void* owner = nullptr;
    std::string tag;
    uint64_t token = 0;
    EventCallback fn;
  };
  using EntryList = std::vector<std::shared_ptr<const Entry>>;

  std::map<std::string, EntryList> events;
  mutable std::recursive_mutex locker;
  uint64_t nextToken_ = 1;
};
