/*
 * Checks the pointers before forwarding each scene operation to the platform object, so a null
 * object turns the call into a no-op and Clone into nullptr.
 */
#include "utils/UtilsSceneObject.h"

plat::GameObject* UtilsSceneObject::Clone(plat::GameObject* go, bool sameParent) {
  if (!go) return nullptr;
  plat::GameObject* parent = sameParent ? go->parent() : nullptr;
  return plat::GameObject::Instantiate(go, parent);
}

void UtilsSceneObject::SetEnabled(plat::Component* wid, bool flag) {
  if (wid) wid->enabled(flag);
}

void UtilsSceneObject::SetActive(plat::GameObject* go, bool isActive) {
  if (go) go->SetActive(isActive);
}

void UtilsSceneObject::SetActive(plat::Component* com, bool isActive) {
  // A component without an object is skipped as well.
  if (com && com->gameObject()) com->gameObject()->SetActive(isActive);
}

void UtilsSceneObject::SetParent(plat::GameObject* go, plat::GameObject* parent, bool isSameLayer, bool isResetTf) {
  if (!go || !parent) return;
  // Scale and position are read before the move and written back after it, so re-parenting cannot
  // change them. The angles are not saved, only zeroed under isResetTf.
  plat::Vec3 scale = go->transform().localScale;
  plat::Vec3 pos = go->transform().localPosition;
  go->SetParent(parent, false);
  go->transform().localScale = scale;
  go->transform().localPosition = pos;
  if (isResetTf) {
    go->transform().localScale = {1, 1, 1};
    go->transform().localPosition = {0, 0, 0};
    go->transform().localEulerAngles = {0, 0, 0};
  }
}

void UtilsSceneObject::SetPosition(plat::GameObject* go, const plat::Vec3& pos, bool isLocal) {
  if (!go) return;
  if (isLocal)
    go->transform().localPosition = pos;
  else
    go->transform().position(pos);
}
