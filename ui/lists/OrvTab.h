// Tab bar built from a list of titles: elements come from the scene-object pool under the bar's own key, are
// laid out by a grid in one row or column, and share a toggle group so one is selected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Template.h"
#include "ui/lists/DirType.h"

class OrvTabElement : public plat::Component {
  PLAT_COMPONENT(OrvTabElement)
 public:
  plat::Ref<plat::Image> bg, forward;
  plat::Ref<plat::Text> txt, txt2;
  int index = 0;
  plat::Ref<plat::Toggle> toggle;
  plat::Ref<plat::Image> icon, icon2;
  // Added to the bar's rest position of offsetObject while selected.
  plat::Vec3 selectedPosOffset{};
  plat::Ref<plat::GameObject> offsetObject;
  bool useColor = false;
  plat::Color color = plat::Color::White();
  plat::Color colorForward = plat::Color::White();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};

class OrvTab : public plat::Component {
  PLAT_COMPONENT(OrvTab)
 public:
  // Translates titles when set.
  static std::function<std::string(const std::string&)>& GetTitleTxt();
  std::function<void(int, OrvTabElement*)> OnSetElement;
  std::function<void(int, plat::Image*)> SetIconLogic;
  std::function<void(int)> OnTabChange;
  // Numbers tab bars in the order of their first Fresh, so each has its own pool key.
  static int curTabIndex;
  int tabindex = -1;
  std::string commonBg, commonForward;
  int defaultIndex = 0;
  DirType dir = DirType::Horizontal;
  int elementWidth = 100, elementHeight = 50, space = 10;
  plat::Ref<plat::GameObject> elementSrc;
  std::vector<std::string> titles;
  plat::Ref<plat::ToggleGroup> group;
  std::vector<plat::Ref<OrvTabElement>> tgs;
  plat::Ref<plat::GridLayoutGroup> glg;
  bool isSetPosOrigin = false;
  plat::Vec3 posOrigin{};
  int CurSelected = 0;

  void SetDataAndFresh(const std::vector<std::string>& list);
  void Fresh();
  void SetIndexSelected(int index);
  // The pool key of this bar ("Tab" and its number); empty before the first Fresh.
  std::string PoolKey() const { return tabindex < 0 ? std::string() : "Tab" + std::to_string(tabindex); }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void OnToggleChange(bool on, int index);
  void MoveOffsets(int from, int to);
  OrvTabElement* Element(int i) const;
};
