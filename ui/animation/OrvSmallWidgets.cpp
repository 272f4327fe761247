/*
 * Small widgets driven by a few values. The two tall-screen adapters turn the screen's shape into
 * a 0..1 share with TallScreenShare and blend between two design values by it. The dropdown
 * wrapper and the dot row do their setup on first use, so callers can go straight to SetDatas or
 * SetValue.
 */
#include "ui/animation/OrvSmallWidgets.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(OrvPopList);
PLAT_REGISTER_COMPONENT(OrvSizeHSetter);
PLAT_REGISTER_COMPONENT(OrvSizePosSetter);
PLAT_REGISTER_COMPONENT(PointBarOther);
PLAT_REGISTER_COMPONENT(OrvPanel);
PLAT_REGISTER_COMPONENT(OrvUIElement);

using namespace plat;

// ---- OrvPopList ----

void OrvPopList::Init() {
  if (isInit) return;
  isInit = true;
  dropDown = gameObject()->GetComponent<Dropdown>();
}

void OrvPopList::SetDatas(const std::vector<std::string>& list, int startIndex) {
  Init();
  Dropdown* dd = dropDown.get();
  if (!dd) return;
  dd->ClearOptions();
  dd->AddOptions(list);
  // An empty list leaves the dropdown cleared; list.front() below needs at least one entry.
  if (list.empty()) return;
  dd->value(startIndex);
  if (GameObject* tpl = dd->templateNode.get())
    if (auto* itemText = tpl->GetComponentInChildren<Text>(true)) itemText->text(list.front());
}

void OrvPopList::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  clone_refs::Remap(dropDown, mapObject);
}

// ---- tall screens ----

float TallScreenShare(float screenWidth, float screenHeight) {
  if (screenWidth <= 0) return 0;
  // A 1440 x 2960 screen scales to 1080 x 2220, and (2220 - 1920) / (2339 - 1920) gives about
  // 0.72. Shapes outside the two design heights are clamped to 0 or 1.
  float k = (OrvSizeHSetter::w / screenWidth * screenHeight - OrvSizeHSetter::minH) /
            (OrvSizeHSetter::maxH - OrvSizeHSetter::minH);
  return std::clamp(k, 0.0f, 1.0f);
}

void OrvSizeHSetter::Apply(float k) {
  float h = v2_1920.y + k * (v2_2339.y - v2_1920.y);
  RectUtil::SetSizeWithCurrentAnchors(transform(), Axis::Vertical, h);
}

void OrvSizeHSetter::Start() {
  Apply(TallScreenShare(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void OrvSizeHSetter::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "v2_1920", v2_1920);
  ctx.Read(props, "v2_2339", v2_2339);
}

void OrvSizePosSetter::Apply(float k) {
  // The z of both design positions is ignored and set to 0.
  transform().localPosition = {v3_1920.x + k * (v3_2339.x - v3_1920.x), v3_1920.y + k * (v3_2339.y - v3_1920.y), 0};
}

void OrvSizePosSetter::Awake() {
  Apply(TallScreenShare(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void OrvSizePosSetter::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "v3_1920", v3_1920);
  ctx.Read(props, "v3_2339", v3_2339);
}

// ---- PointBarOther ----

void PointBarOther::SetValue(int v) {
  GameObject* tpl = item.get();
  if (!inited_) {
    inited_ = true;
    if (LayoutGroup* g = group.get())
      par = g->gameObject();
    else if (tpl)
      par = tpl->parent();
    // The template is hidden rather than used as a dot; its copies are switched on below.
    if (tpl) tpl->SetActive(false);
  }
  // Dots are added up to max and not removed again; if max later falls, the extra ones are hidden
  // instead.
  while (tpl && static_cast<int>(backs.size()) < max) {
    GameObject* dot = GameObject::Instantiate(tpl, par.get());
    if (!dot) break;
    backs.emplace_back(dot);
    // One light entry goes in per dot, so both lists share an index.
    lights.emplace_back(dot->GetChild(0));
  }
  // With max 5 and v 2 the third dot is lit; a v outside 0..max-1 leaves no visible dot lit.
  for (int k = 0; k < static_cast<int>(backs.size()); ++k) {
    if (GameObject* b = backs[k].get()) b->SetActive(k < max);
    if (k < static_cast<int>(lights.size()))
      if (GameObject* l = lights[k].get()) l->SetActive(k == v);
  }
  value = v;
}

void PointBarOther::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  clone_refs::Remap(item, mapObject);
  clone_refs::Remap(group, mapObject);
  clone_refs::Remap(par, mapObject);
  for (auto& r : backs) clone_refs::Remap(r, mapObject);
  for (auto& r : lights) clone_refs::Remap(r, mapObject);
}

void PointBarOther::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.ReadRef(props, "item", item);
  ctx.ReadRef(props, "group", group);
  ctx.Read(props, "max", max);
}

void OrvUIElement::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "ComponentClassName", ComponentClassName);
  ctx.Read(props, "ComponentName", ComponentName);
}
