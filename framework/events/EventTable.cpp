/*
 * Keeps a list of callbacks for each key and calls them when that key is announced. Entries are
 * found again by token or by owner and tag, and the two kinds share the same lists. One lock
 * guards the map and the token counter, and it stays held while callbacks run, so a slow callback
 * holds up other threads using the table.
 */
#include "framework/events/EventTable.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

EventToken EventTable::AddEvent(const std::string& key, EventCallback eve) {
  if (key.empty() || !eve) return {};
  std::lock_guard lk(locker);
  auto entry = std::make_shared<Entry>();
  // Numbering starts at 1, which leaves 0 to mean that nothing was registered.
  entry->token = nextToken_++;
  entry->fn = std::move(eve);
  events[key].push_back(std::move(entry));
  // The entry was moved into the list, so its token is read back from there.
  return EventToken{events[key].back()->token};
}

bool EventTable::AddEvent(const std::string& key, const void* owner, EventCallback eve, const std::string& tag) {
  if (key.empty() || !owner || !eve) return false;
  std::lock_guard lk(locker);
  EntryList& list = events[key];
  for (const auto& e : list)
    if (e->owner == owner && e->tag == tag) return false;
  auto entry = std::make_shared<Entry>();
  entry->owner = owner;
  entry->tag = tag;
  entry->fn = std::move(eve);
  list.push_back(std::move(entry));
  return true;
}

void EventTable::RemoveEvent(const std::string& key, EventToken token) {
  if (key.empty() || !token) return;
  std::lock_guard lk(locker);
  auto it = events.find(key);
  if (it == events.end()) return;
  // Owned entries keep token 0, and the owner test limits this form to anonymous ones.
  std::erase_if(it->second, [&](const auto& e) { return e->owner == nullptr && e->token == token.id; });
}

void EventTable::RemoveEvent(const std::string& key, const void* owner, const std::string& tag) {
  if (key.empty() || !owner) return;
  std::lock_guard lk(locker);
  auto it = events.find(key);
  if (it == events.end()) return;
  std::erase_if(it->second, [&](const auto& e) { return e->owner == owner && e->tag == tag; });
}

void EventTable::RemoveAllOf(const void* owner) {
  if (!owner) return;
  std::lock_guard lk(locker);
  for (auto& [key, list] : events) std::erase_if(list, [&](const auto& e) { return e->owner == owner; });
}

void EventTable::ClearEvent(const std::string& key) {
  std::lock_guard lk(locker);
  events.erase(key);
}

void EventTable::CleanEvent() {
  std::lock_guard lk(locker);
  events.clear();
}

int EventTable::CountOf(const std::string& key) const {
  std::lock_guard lk(locker);
  auto it = events.find(key);
  return it == events.end() ? 0 : static_cast<int>(it->second.size());
}

bool EventTable::HasKey(const std::string& key) const {
  std::lock_guard lk(locker);
  // Still true after the last callback is removed with RemoveEvent, when CountOf gives 0;
  // ClearEvent makes it false.
  return events.count(key) > 0;
}

void EventTable::Announce(const std::string& key, const std::any& param) {
  if (key.empty()) return;
  std::lock_guard lk(locker);
  auto it = events.find(key);
  if (it == events.end()) return;
  // The entries are shared, so a callback removed during the announcement stays alive until it ends.
  const EntryList snapshot = it->second;
  // Looping over the copy keeps the iterators valid when a callback adds to or removes from the
  // live list.
  for (const auto& e : snapshot) {
    try {
      e->fn(param);
    } catch (const std::exception& ex) {
      plat::Debug::LogException(ex.what());
    } catch (...) {
      plat::Debug::LogException("event callback threw under key " + key);
    }
  }
}
