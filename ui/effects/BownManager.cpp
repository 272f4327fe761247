/*
 * Hands out effect instances by number and recycles them through the scene-object pool. GetBown
 * records the number in ids, uses a pooled copy or a prototype to copy from, then places the
 * instance and stamps its id. ReturnPool builds the pool key from that stamp, and
 * ReturnEffectsToPool goes through ids. Init sets the parent for new instances, so call it before
 * the first GetBown.
 */
#include "ui/effects/BownManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/ui/Template.h"
#include "utils/SceneObjectPoolManager.h"
#include "utils/UtilsSceneObject.h"

PLAT_REGISTER_COMPONENT(BownEffect);

void BownEffect::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) { ctx.Read(props, "id", id); }

void BownManager::Init(plat::GameObject* p, int32_t depth) {
  parent.Reset(p);
  effDepth = depth;
}

plat::GameObject* BownManager::Prototype(int32_t id) {
  // An entry whose object is gone fails the ref test, and the prototype is then built again.
  for (auto& [pid, ref] : protos_)
    if (pid == id && ref) return ref.get();
  const std::string res = path + std::to_string(id);
  // Checked first so a missing effect is reported once, in this manager's words.
  if (plat::Resources::Resolve(res).empty()) return nullptr;
  if (!holder_) {
    holder_.Reset(plat::GameObject::Create("BownPrototypes"));
    holder_->SetActive(false);  // prototypes never wake; the pool's copies do
    holder_->dontDestroyOnLoad = true;
  }
  plat::GameObject* g = plat::Templates::Instantiate(res, holder_.get());
  if (!g) return nullptr;
  // Dropping the old entry for this id, along with any dead ones, keeps at most one entry per id.
  protos_.erase(
      std::remove_if(protos_.begin(), protos_.end(), [id](const auto& e) { return e.first == id || !e.second; }),
      protos_.end());
  protos_.emplace_back(id, plat::Ref<plat::GameObject>(g));
  return g;
}

BownEffect* BownManager::GetBown(int32_t id, const plat::Vec3& pos, bool isLocal) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  auto* pool = SceneObjectPoolManager::inst();
  const std::string key = PoolKey(id);
  // The resource is needed only when the pool has no copy waiting, so src may be null here without
  // being an error.
  plat::GameObject* src = pool->PooledCount(key) > 0 ? nullptr : Prototype(id);
  plat::GameObject* go =
      (src || pool->PooledCount(key) > 0) ? pool->GetSceneObjectFromPool(src, key, parent.get()) : nullptr;
  if (!go) {
    plat::Debug::LogError("没有对应ID的爆炸效果");
    return nullptr;
  }
  UtilsSceneObject::SetParent(go, parent.get(), true, false);
  UtilsSceneObject::SetPosition(go, pos, isLocal);
  auto* eff = UtilsSceneObject::MayComponent<BownEffect>(go);
  // The stamp must match the key the instance was taken under: id 7 goes back to "bown7".
  eff->id = id;
  return eff;
}

void BownManager::ReturnPool(BownEffect* effect) {
  if (!effect || !effect->gameObject()) return;
  SceneObjectPoolManager::inst()->ReturnSceneObjectPool(effect->gameObject(), PoolKey(effect->id));
}

void BownManager::ReturnEffectsToPool() {
  auto* pool = SceneObjectPoolManager::inst();
  // ids is kept afterwards, so the same numbers are covered by the next call too.
  for (int32_t id : ids) pool->ReturnAllObjes(PoolKey(id));
}
