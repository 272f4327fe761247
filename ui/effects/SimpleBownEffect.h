// A burst of coloured sparks: copies of a template spark fly outward, shrink and fade over bownTime.
#pragma once

#include <functional>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/tween/OrvTweenBase.h"

class SimpleBownEffect : public plat::Component {
  PLAT_COMPONENT(SimpleBownEffect)
 public:
  int effCount = 30;
  int radius = 30;
  plat::Vec2 range{0.5f, 1.5f};       // scale of the copies
  plat::Vec2 moveDistance{100, 200};  // how far a spark flies
  float bownTime = 0.5f;
  plat::Vec3 minScale{0.3f, 0.3f, 0.3f};
  plat::Ref<plat::GameObject> eff;  // the template spark, a child
  std::function<void()> OnPlayEnd;
  std::vector<plat::Ref<OrvTweenBase>> effs;  // every tween made by the set-up

  // Places the burst at a world position and plays it from the start.
  void PlayEff(const plat::Vec3& pos);
  void Hide();
  // Sparks in all (the template and its copies).
  int SparkCount() const { return static_cast<int>(sparks_.size()); }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  std::function<void()> EndCallback();
  void AddTweeners(plat::GameObject* spark, const plat::Vec3& from, const plat::Vec3& to);
  std::vector<plat::Ref<plat::GameObject>> sparks_;
  bool setUp_ = false;
};
