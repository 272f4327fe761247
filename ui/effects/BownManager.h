// Explosion effects by number: instances of the resources "Bowns/bown" + id, taken from and returned to the
// scene-object pool under the key "bown" + id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "utils/SingerObject.h"

// Marks an effect instance with its number, so it can go back to its own pool.
class BownEffect : public plat::Component {
  PLAT_COMPONENT(BownEffect)
 public:
  int32_t id = 0;
  void Play(int32_t depth) {}
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
};

class BownManager : public SingerObject<BownManager> {
 public:
  std::string path = "Bowns/bown";
  std::vector<int32_t> ids;  // effect numbers requested so far
  plat::Ref<plat::GameObject> parent;
  int32_t effDepth = 0;  // stored only

  void Init(plat::GameObject* p, int32_t depth);
  // An instance of effect id under parent at pos (local when isLocal), or nullptr (logged) when the effect's
  // resource does not exist.
  BownEffect* GetBown(int32_t id, const plat::Vec3& pos, bool isLocal);
  void ReturnPool(BownEffect* effect);
  // Takes back every handed-out instance of every effect number requested so far.
  void ReturnEffectsToPool();

  static std::string PoolKey(int32_t id) { return "bown" + std::to_string(id); }

 private:
  friend class SingerObject<BownManager>;
  BownManager() = default;
  // The inactive prototype of effect id, built once from its resource; nullptr when there is none.
  plat::GameObject* Prototype(int32_t id);
  plat::Ref<plat::GameObject> holder_;
  std::vector<std::pair<int32_t, plat::Ref<plat::GameObject>>> protos_;
};
