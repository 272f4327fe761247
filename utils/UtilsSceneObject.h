// Null-tolerant scene operations: cloning, activation, re-parenting and positioning of scene objects.
#pragma once

#include "platform/Scene.h"

class UtilsSceneObject {
 public:
  // A copy under go's parent when sameParent and go has one, else at the scene root; nullptr for no go.
  static plat::GameObject* Clone(plat::GameObject* go, bool sameParent = true);
  static void SetEnabled(plat::Component* wid, bool flag);
  static void SetActive(plat::GameObject* go, bool isActive);
  static void SetActive(plat::Component* com, bool isActive);
  // Moves go under parent keeping its local position and scale values; with isResetTf the local position and
  // angles become 0 and the scale 1. The canvas has a single drawing layer, so isSameLayer has nothing to copy.
  static void SetParent(plat::GameObject* go, plat::GameObject* parent, bool isSameLayer = false,
                        bool isResetTf = false);
  static void SetPosition(plat::GameObject* go, const plat::Vec3& pos, bool isLocal);
  // The T on go, added when missing; nullptr for no go.
  template <typename T>
  static T* MayComponent(plat::GameObject* go) {
    if (!go) return nullptr;
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
  }
};
