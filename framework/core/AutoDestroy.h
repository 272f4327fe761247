// Timed destruction of scene objects: AutoDestroy (with completion callbacks) and AutoDestroyManager.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/GameElement.h"
#include "utils/SingerMonoObject.h"

class AutoDestroy : public GameElement {
  PLAT_COMPONENT(AutoDestroy)
 public:
  std::vector<plat::Ref<plat::GameObject>> list_auto_destroy_object;
  std::vector<float> list_cutdown_time;
  std::vector<std::function<void(plat::GameObject*)>> list_completed_event;

  static AutoDestroy* inst() { return instRef().get(); }
  // False (after updating time and callback) when go is already held.
  bool AddObject(plat::GameObject* go, float time, std::function<void(plat::GameObject*)> completeEvent = nullptr);
  bool RemoveObject(plat::GameObject* go);
  void Clear();

 protected:
  void Awake() override { instRef().Reset(this); }
  // Runs whatever the game state: the fixed step is overridden directly.
  void FixedUpdate() override;

 private:
  static plat::Ref<AutoDestroy>& instRef() {
    static plat::Ref<AutoDestroy> r;
    return r;
  }
  int IndexOf(plat::GameObject* go) const;
};

class AutoDestroyManager : public SingerMonoObject<AutoDestroyManager> {
  PLAT_COMPONENT(AutoDestroyManager)
 public:
  std::vector<plat::Ref<plat::GameObject>> go_dic;
  std::vector<float> sec_dic;
  std::vector<int> waitToAutoDestroy;
  plat::Ref<OrvGame> gameEngine;

  void Add(float second, plat::GameObject* go);
  void Add(float second, plat::Component* component);

 protected:
  void FixedUpdate() override;
};
