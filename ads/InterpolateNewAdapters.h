// Sizing of the banner's area on devices whose screen is much longer than wide: once, on the first frame
// after the area is enabled. The side adapter scales the area and sets its height; the top adapter sets
// only the height.
#pragma once

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class InterNewUIAdapterBase : public plat::Component {
 public:
  const char* TypeName() const override { return "InterNewUIAdapterBase"; }
  // The device counts as normal when true (the default) or when short side / long side > 0.5.
  bool isOnlyIos = true;
  float normalRate = 1;
  float adpateRate = 0.9f;
  float adpateHeight = 80;
  float normalHeight = 0;
  float needAdapteWHRate = 0.5f;  // carried; not read

  bool IsNormalDevice() const;
  // Authoring help: a black background when the area has no picture, and the vertical pivot at the top.
  void AutoSet();
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnEnable() override { pending_ = true; }
  void Update() override;
  virtual void Adapt() = 0;

 private:
  bool pending_ = false;
};

class InterNewUISideAdapter : public InterNewUIAdapterBase {
  PLAT_COMPONENT(InterNewUISideAdapter)
 protected:
  void Adapt() override;
};

class InterNewUITopAdapter : public InterNewUIAdapterBase {
  PLAT_COMPONENT(InterNewUITopAdapter)
 protected:
  void Adapt() override;
};
