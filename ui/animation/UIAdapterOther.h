// Screen-shape adapters: on the first frame after being enabled they fit a UI rectangle once, one way on a
// normal screen and another on a narrow one (short side ÷ long side at most 0.5).
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"

namespace ui_adapter {
// True when the screen counts as normal: isOnlyIos set (this is never the phone system those adapters
// target), or short side ÷ long side above 0.5.
bool IsNormalScreen(bool isOnlyIos, int width, int height);
// The top offset of a rectangle: its top edge's distance above the top anchor. Setting it keeps the bottom edge.
float TopOffset(const plat::Transform& t);
void TopOffset(plat::Transform& t, float offset);
// Authoring helper: a black background picture when the node has no graphic, and the vertical pivot at the top.
void AutoSet(plat::GameObject* go);
}  // namespace ui_adapter

class UIPosAdapterOther : public plat::Component {
  PLAT_COMPONENT(UIPosAdapterOther)
 public:
  bool isOnlyIos = true;
  float normalTop = 0;
  float adpateTop = 80;
  float needAdapteWHRate = 0.5f;       // carried, not read
  plat::Ref<plat::GameObject> target;  // this object when not set
  bool isSeted = false;

  // Applies the top offset for the current screen.
  void Apply();
  void AutoSet() { ui_adapter::AutoSet(gameObject()); }
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnEnable() override { isSeted = false; }
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};

class UITopAdapterOther : public plat::Component {
  PLAT_COMPONENT(UITopAdapterOther)
 public:
  bool isOnlyIos = true;
  float normalHeight = 0;
  float adpateHeight = 80;
  float needAdapteWHRate = 0.5f;  // carried, not read
  plat::Ref<plat::GameObject> target;
  bool isSeted = false;

  // Applies the height for the current screen, keeping the width.
  void Apply();
  void AutoSet() { ui_adapter::AutoSet(gameObject()); }
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnEnable() override { isSeted = false; }
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
