// Small screen widgets: the dropdown wrapper, the tall-screen size and position adapters, the page dots and
// two marker components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Template.h"

class OrvPopList : public plat::Component {
  PLAT_COMPONENT(OrvPopList)
 public:
  plat::Ref<plat::Dropdown> dropDown;
  bool isInit = false;
  void Init();
  // One option per string; selects startIndex and shows the first string in the item text.
  void SetDatas(const std::vector<std::string>& list, int startIndex);

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};

// The share (0..1) by which a screen, scaled to a width of 1080, is taller than 1920, up to 2339.
float TallScreenShare(float screenWidth, float screenHeight);

// Sets its height for the screen's share between the two design heights (at the start notification).
class OrvSizeHSetter : public plat::Component {
  PLAT_COMPONENT(OrvSizeHSetter)
 public:
  static constexpr float minH = 1920, maxH = 2339, w = 1080;
  plat::Vec2 v2_1920{};
  plat::Vec2 v2_2339{};
  void Apply(float share);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Start() override;
};

// Sets its local position for the screen's share between the two design heights (at creation).
class OrvSizePosSetter : public plat::Component {
  PLAT_COMPONENT(OrvSizePosSetter)
 public:
  static constexpr float minH = 1920, maxH = 2339, w = 1080;
  plat::Vec3 v3_1920{};
  plat::Vec3 v3_2339{};
  void Apply(float share);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
};

// A row of page dots; the dot at the current page is lit.
class PointBarOther : public plat::Component {
  PLAT_COMPONENT(PointBarOther)
 public:
  // Dot template; its first child is the light.
  plat::Ref<plat::GameObject> item;
  plat::Ref<plat::LayoutGroup> group;
  int32_t max = 5;
  std::vector<plat::Ref<plat::GameObject>> backs, lights;
  plat::Ref<plat::GameObject> par;
  int32_t value = 0;
  void SetValue(int v);
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  bool inited_ = false;
};

// Marks a window's content panel.
class OrvPanel : public plat::Component {
  PLAT_COMPONENT(OrvPanel)
};

// Names the field the screen binding generator makes for its object; no behaviour.
class OrvUIElement : public plat::Component {
  PLAT_COMPONENT(OrvUIElement)
 public:
  std::string ComponentClassName = "GameObject";
  std::string ComponentName;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
};
