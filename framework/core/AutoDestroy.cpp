/*
 * Counts down the time left for scene objects and destroys them when it runs out, one fixed step
 * at a time. Both classes keep their data in parallel vectors where one index means one entry, so
 * an insertion or removal must touch them all at the same position. AutoDestroy runs a completion
 * callback before destroying the object; AutoDestroyManager has none, but it can be paused through
 * its game.
 */
#include "framework/core/AutoDestroy.h"

#include "platform/Engine.h"

// Linear search by address; -1 means the object is not held.
int AutoDestroy::IndexOf(plat::GameObject* go) const {
  for (size_t i = 0; i < list_auto_destroy_object.size(); ++i)
    if (list_auto_destroy_object[i].get() == go) return static_cast<int>(i);
  return -1;
}

bool AutoDestroy::AddObject(plat::GameObject* go, float time, std::function<void(plat::GameObject*)> completeEvent) {
  int i = go ? IndexOf(go) : -1;
  if (i >= 0) {
    // A repeated add restarts the entry in place, and the old callback is replaced even when the
    // new one is empty.
    list_cutdown_time[i] = time;
    list_completed_event[i] = std::move(completeEvent);
    return false;
  }
  list_auto_destroy_object.emplace_back(go);
  list_cutdown_time.push_back(time);
  list_completed_event.push_back(std::move(completeEvent));
  return true;
}

bool AutoDestroy::RemoveObject(plat::GameObject* go) {
  int i = go ? IndexOf(go) : -1;
  if (i < 0) return false;
  list_auto_destroy_object.erase(list_auto_destroy_object.begin() + i);
  list_cutdown_time.erase(list_cutdown_time.begin() + i);
  list_completed_event.erase(list_completed_event.begin() + i);
  return true;
}

void AutoDestroy::Clear() {
  list_auto_destroy_object.clear();
  list_cutdown_time.clear();
  list_completed_event.clear();
}

void AutoDestroy::FixedUpdate() {
  const float step = plat::Time::fixedDeltaTime();
  // Runs backwards so that erasing entry i does not shift the ones still to be visited.
  for (int i = static_cast<int>(list_auto_destroy_object.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(list_cutdown_time.size())) continue;  // a callback shortened the lists
    list_cutdown_time[i] -= step;
    if (list_cutdown_time[i] > 0) continue;
    // The object is held here and its entry erased before the callback runs, so AddObject or
    // RemoveObject called from the callback works on lists that no longer contain this entry.
    plat::Ref<plat::GameObject> obj = list_auto_destroy_object[i];
    list_auto_destroy_object.erase(list_auto_destroy_object.begin() + i);
    list_cutdown_time.erase(list_cutdown_time.begin() + i);
    std::function<void(plat::GameObject*)> cb;
    if (i < static_cast<int>(list_completed_event.size())) {
      cb = std::move(list_completed_event[i]);
      list_completed_event.erase(list_completed_event.begin() + i);
    }
    if (cb && obj) cb(obj.get());
    if (obj) plat::GameObject::Destroy(obj.get());
  }
}

void AutoDestroyManager::Add(float second, plat::GameObject* go) {
  if (!go) return;
  for (size_t i = 0; i < go_dic.size(); ++i)
    if (go_dic[i].get() == go) {
      sec_dic[i] = second;
      return;
    }
  go_dic.emplace_back(go);
  sec_dic.push_back(second);
}

void AutoDestroyManager::Add(float second, plat::Component* component) {
  if (!component) return;
  Add(second, component->gameObject());
}

void AutoDestroyManager::FixedUpdate() {
  // Only the Stop status freezes the seconds; without a game, or in UnStart and Over, they keep
  // running.
  if (gameEngine && gameEngine->isStop()) return;
  const float step = plat::Time::fixedDeltaTime();
  waitToAutoDestroy.clear();
  for (size_t i = 0; i < sec_dic.size(); ++i) {
    sec_dic[i] -= step;
    if (sec_dic[i] <= 0) waitToAutoDestroy.push_back(static_cast<int>(i));
  }
  // Remove from the back so the remaining positions keep their own object and seconds.
  for (auto it = waitToAutoDestroy.rbegin(); it != waitToAutoDestroy.rend(); ++it) {
    int i = *it;
    plat::Ref<plat::GameObject> obj = go_dic[i];
    go_dic.erase(go_dic.begin() + i);
    sec_dic.erase(sec_dic.begin() + i);
    if (obj) plat::GameObject::Destroy(obj.get());
  }
  waitToAutoDestroy.clear();
}
