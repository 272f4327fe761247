/*
 * Builds a row or column of tabs from a list of titles and keeps one of them selected. Fresh
 * returns the old tab objects to a shared pool, fetches one per title, fills in its texts,
 * pictures and toggle listener, sets up the grid and selects the default tab. Selection arrives
 * either from code through SetIndexSelected or from the user through OnToggleChange. Both move the
 * offset objects, store CurSelected and raise OnTabChange, in that order.
 */
#include "ui/lists/OrvTab.h"

#include "platform/Log.h"
#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "utils/SceneObjectPoolManager.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(OrvTab);
PLAT_REGISTER_COMPONENT(OrvTabElement);

using namespace plat;

// Shared by all tab bars; each takes the next number at its first Fresh.
int OrvTab::curTabIndex = 0;

// One title converter for every tab bar, returned by reference so that it can be assigned. While
// it is empty, titles are shown as given.
std::function<std::string(const std::string&)>& OrvTab::GetTitleTxt() {
  static std::function<std::string(const std::string&)> fn;
  return fn;
}

// Gives nullptr for an index outside the tabs, so callers can pass -1 or a stale selection.
OrvTabElement* OrvTab::Element(int i) const {
  if (i < 0 || i >= static_cast<int>(tgs.size())) return nullptr;
  return tgs[i].get();
}

void OrvTab::SetDataAndFresh(const std::vector<std::string>& list) {
  titles = list;
  Fresh();
}

void OrvTab::Fresh() {
  GameObject* src = elementSrc.get();
  if (src) src->SetActive(false);
  if (!group) {
    group = gameObject()->GetComponent<ToggleGroup>();
    if (!group) group = gameObject()->AddComponent<ToggleGroup>();
  }
  // The resting position is read once from the source element, before any tab is shifted. Without
  // a source, this waits for a later Fresh.
  if (!isSetPosOrigin && src) {
    if (auto* e = src->GetComponent<OrvTabElement>())
      if (GameObject* off = e->offsetObject.get()) posOrigin = off->transform().localPosition;
    isSetPosOrigin = true;
  }
  // Kept for later calls, so the elements go back to the same pool they came from.
  if (tabindex == -1) tabindex = curTabIndex++;
  const std::string key = PoolKey();
  auto* pool = SceneObjectPoolManager::inst();
  // Old tabs must go back before new ones are fetched, so that they can be reused.
  pool->ReturnAllObjes(key);
  tgs.clear();

  for (int i = 0; i < static_cast<int>(titles.size()); ++i) {
    GameObject* go = pool->GetSceneObjectFromPool(src, key, gameObject());
    if (!go) continue;
    // Puts the objects in title order, whatever order the pool hands them out in.
    go->SetAsLastSibling();
    auto* e = go->GetComponent<OrvTabElement>();
    if (!e) e = go->AddComponent<OrvTabElement>();
    e->index = i;
    // Runs before the texts and pictures are filled, so the handler may change the element's
    // references or colours, but sprites it sets on bg or forward are replaced below.
    UtilsEvent::Excute(OnSetElement, i, e);
    std::string text = GetTitleTxt() ? GetTitleTxt()(titles[i]) : titles[i];
    if (Text* t = e->txt.get()) t->text(text);
    if (Text* t = e->txt2.get()) t->text(text);
    if (Image* b = e->bg.get()) {
      b->sprite = commonBg;
      if (e->useColor) b->color = e->color;
    }
    if (Image* f = e->forward.get()) {
      f->sprite = commonForward;
      if (e->useColor) f->color = e->colorForward;
    }
    if (SetIconLogic) {
      if (Image* ic = e->icon.get()) SetIconLogic(i, ic);
      if (Image* ic = e->icon2.get()) SetIconLogic(i, ic);
    }
    if (Toggle* tg = e->toggle.get()) {
      // A pooled toggle still carries the listener of its earlier use, possibly with another
      // index. It goes before the toggle is switched off, and the switch itself is silent, so a
      // rebuild reports no false change.
      tg->onValueChanged.RemoveAllListeners();
      tg->group(nullptr);  // off outside the group, which would otherwise keep one of its toggles on
      tg->SetIsOnWithoutNotify(false);
      tg->group(group.get());
      Ref<OrvTab> self(this);
      // Captures this round's index and a Ref, so a toggle that outlives the tab bar reports to
      // nobody.
      tg->onValueChanged.AddListener([self, i](bool on) {
        if (OrvTab* t = self.get()) t->OnToggleChange(on, i);
      });
    } else {
      Debug::LogError("toggle == null");
    }
    tgs.emplace_back(e);
  }

  // Other layout groups on this object would arrange the same children as the grid, so they are
  // removed.
  for (auto* lg : gameObject()->GetComponents<LayoutGroup>())
    if (!dynamic_cast<GridLayoutGroup*>(lg)) GameObject::Destroy(static_cast<Component*>(lg));
  if (!glg) {
    glg = gameObject()->GetComponent<GridLayoutGroup>();
    if (!glg) glg = gameObject()->AddComponent<GridLayoutGroup>();
  }
  GridLayoutGroup* g = glg.get();
  g->cellSize = {static_cast<float>(elementWidth), static_cast<float>(elementHeight)};
  g->spacing = {static_cast<float>(space), static_cast<float>(space)};
  g->constraintCount = 1;
  // With a count of 1, horizontal means a single row and vertical a single column.
  g->constraint = dir == DirType::Horizontal ? GridLayoutGroup::Constraint::FixedRowCount
                                             : GridLayoutGroup::Constraint::FixedColumnCount;
  g->startAxis =
      dir == DirType::Horizontal ? GridLayoutGroup::StartAxis::Horizontal : GridLayoutGroup::StartAxis::Vertical;
  // Each Fresh returns to the default tab and raises OnTabChange, whatever was selected before.
  SetIndexSelected(defaultIndex);
}

// Positions are set from posOrigin instead of being added to, so repeating the call does not shift
// a tab further. The old tab is put back first; when from and to are equal, the tab therefore ends
// up shifted.
void OrvTab::MoveOffsets(int from, int to) {
  if (OrvTabElement* old = Element(from))
    if (GameObject* off = old->offsetObject.get()) off->transform().localPosition = posOrigin;
  if (OrvTabElement* cur = Element(to))
    if (GameObject* off = cur->offsetObject.get()) {
      const Vec3& d = cur->selectedPosOffset;
      off->transform().localPosition = {posOrigin.x + d.x, posOrigin.y + d.y, posOrigin.z + d.z};
    }
}

void OrvTab::SetIndexSelected(int index) {
  // Done while CurSelected still names the previous tab, which has to return to its resting
  // position.
  MoveOffsets(CurSelected, index);
  if (OrvTabElement* e = Element(index))
    if (Toggle* tg = e->toggle.get()) tg->isOn(true);  // its listener may report the change first
  CurSelected = index;
  UtilsEvent::Excute(OnTabChange, index);
}

void OrvTab::OnToggleChange(bool on, int index) {
  // When the selection changes, the tab going off reports too; only the one going on counts.
  if (!on) return;
  MoveOffsets(CurSelected, index);
  CurSelected = index;
  UtilsEvent::Excute(OnTabChange, index);
}

// Remaps the references to the copy's own objects. The tab list is emptied because its entries
// belong to the source; the copy's Fresh builds new ones.
void OrvTab::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  clone_refs::Remap(elementSrc, mapObject);
  clone_refs::Remap(group, mapObject);
  clone_refs::Remap(glg, mapObject);
  tgs.clear();
  tabindex = -1;  // a copy keeps its own pool
  OnSetElement = nullptr;
  SetIconLogic = nullptr;
  OnTabChange = nullptr;
}

void OrvTab::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.Read(props, "commonBg", commonBg);
  ctx.Read(props, "commonForward", commonForward);
  ctx.Read(props, "defaultIndex", defaultIndex);
  ctx.ReadEnum(props, "dir", dir, {"Horizontal", "Vertical"});
  ctx.Read(props, "elementWidth", elementWidth);
  ctx.Read(props, "elementHeight", elementHeight);
  ctx.Read(props, "space", space);
  ctx.ReadRef(props, "elementSrc", elementSrc);
  ctx.Read(props, "titles", titles);
  ctx.ReadRef(props, "group", group);
}

// A tab cloned from the source element must point at its own parts, or filling it would change the
// source's texts and pictures.
void OrvTabElement::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  clone_refs::Remap(bg, mapObject);
  clone_refs::Remap(forward, mapObject);
  clone_refs::Remap(txt, mapObject);
  clone_refs::Remap(txt2, mapObject);
  clone_refs::Remap(toggle, mapObject);
  clone_refs::Remap(icon, mapObject);
  clone_refs::Remap(icon2, mapObject);
  clone_refs::Remap(offsetObject, mapObject);
}

void OrvTabElement::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.ReadRef(props, "bg", bg);
  ctx.ReadRef(props, "forward", forward);
  ctx.ReadRef(props, "txt", txt);
  ctx.ReadRef(props, "txt2", txt2);
  ctx.Read(props, "index", index);
  ctx.ReadRef(props, "toggle", toggle);
  ctx.ReadRef(props, "icon", icon);
  ctx.ReadRef(props, "icon2", icon2);
  ctx.Read(props, "selectedPosOffset", selectedPosOffset);
  ctx.ReadRef(props, "offsetObject", offsetObject);
  ctx.Read(props, "useColor", useColor);
  ctx.Read(props, "color", color);
  ctx.Read(props, "colorForward", colorForward);
}
