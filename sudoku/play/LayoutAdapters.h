// Tall-screen adapters of the menus: a bar's height or a block's top offset chosen once per enabling by the
// screen's shape, and a height that follows the distance between two elements.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/animation/UIAdapterOther.h"

// Height of a top bar: normalHeight on a normal screen, adpateHeight on a narrow one.
class UITopAdapter : public UITopAdapterOther {
  PLAT_COMPONENT(UITopAdapter)
};

// Height of a bottom bar, by the same rule.
class UIBottomAdapter : public UITopAdapterOther {
  PLAT_COMPONENT(UIBottomAdapter)
};

// Top offset of a block: -normalTop on a normal screen, -adpateTop on a narrow one.
class UIPosAdapter : public UIPosAdapterOther {
  PLAT_COMPONENT(UIPosAdapter)
};

// Gives matchEle the height from startEle's position down to calEle's bottom edge, plus makeUpY, every
// frame while both ends are set.
class AutoCalHeight : public plat::Component {
  PLAT_COMPONENT(AutoCalHeight)
 public:
  plat::Ref<plat::GameObject> matchEle, startEle, calEle;
  // A spare node used to measure calEle's position in startEle's space.
  plat::Ref<plat::GameObject> empty;
  float makeUpY = 20;

  // The height the rule gives now (0 without both ends).
  float Measure();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
