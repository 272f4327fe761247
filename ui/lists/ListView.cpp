/*
 * Fills a list with one item per data element and reports clicks on them. SetData hides the
 * current items into a pool, takes items back out of it or clones the template, then shows each
 * with its data and refreshes the layout once. A click goes from the item's button to ClickItem on
 * the list, which updates the selection and raises OnClickEvent. Each item gets DoInit once from
 * the list, when it is cloned; a pooled item returns with its listener and references intact.
 */
#include "ui/lists/ListView.h"

#include <algorithm>

#include "platform/ui/Template.h"
#include "ui/helpers/CloneRefs.h"
#include "utils/UtilsEvent.h"

PLAT_REGISTER_COMPONENT(ListView);
PLAT_REGISTER_COMPONENT(ListItem);

using namespace plat;

// ---- ListItem ----

void ListItem::DoInit(ListView* v) {
  view = v;
  if (beSelected) beSelected->SetActive(false);
  if (!clickObj) {
    clickObj = gameObject()->GetComponent<Button>();
    if (!clickObj) clickObj = gameObject()->AddComponent<Button>();
  }
  if (Button* b = clickObj.get()) {
    // Removes the listener of an earlier DoInit, so one click still leads to one ClickItem.
    if (Button* old = clickHooked_.get()) old->onClick.RemoveListener(clickToken_);
    clickHooked_ = b;
    clickToken_ = b->onClick.AddListener([this] {
      if (ListView* lv = view.get()) lv->ClickItem(this);
    });
  } else {
    Debug::LogError("错误：缺少clickObj");
  }
  // The list's display handler is looked up on each display, so it may be assigned after the items
  // exist. OnInitItemEvent is copied below instead, and has to be set before the item is created.
  OnDisplayEvent = [](ListItem* item, const std::any& d) {
    if (ListView* lv = item->view.get()) UtilsEvent::Excute(lv->OnDisplayItemEvent, item, d);
  };
  OnInitEvent = v ? v->OnInitItemEvent : nullptr;
  UtilsEvent::Excute(OnInitEvent, this);
}

void ListItem::OnDisplay(const std::any& d) {
  // Stored before the event, so a handler can already call GetData on the item.
  data = d;
  UtilsEvent::Excute(OnDisplayEvent, this, data);
}

void ListItem::SetBeSelected(bool flag) {
  if (beSelected) beSelected->SetActive(flag);
}

// Points the references at the copy's own objects and drops what belonged to the source.
// clickHooked_ is cleared as well; otherwise DoInit on the copy would remove a listener from the
// source's button.
void ListItem::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  clone_refs::Remap(beSelected, mapObject);
  clone_refs::Remap(clickObj, mapObject);
  OnDisplayEvent = nullptr;
  OnInitEvent = nullptr;
  view.Reset();
  clickHooked_.Reset();
  clickToken_ = 0;
  data.reset();
}

void ListItem::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.ReadRef(props, "beSelected", beSelected);
  ctx.ReadRef(props, "clickObj", clickObj);
}

// ---- ListView ----

void ListView::InitList() {
  // Awake and SetData both come here, and whichever is first does the work. References that are
  // already set are kept; only empty ones are searched for.
  if (isInit) return;
  isInit = true;
  GameObject* self = gameObject();
  if (!sv) sv = self->GetComponentInChildren<ScrollRect>(true);
  if (!grid) grid = self->GetComponentInChildren<LayoutGroup>(true);
  if (!orvGrid) orvGrid = self->GetComponentInChildren<OrvGrid>(true);
  if (!itemSources) itemSources = self->GetComponentInChildren<ListItem>(true);
  if (ListItem* src = itemSources.get()) src->gameObject()->SetActive(false);
  if (!itemParent) {
    if (LayoutGroup* g = grid.get())
      itemParent = g->gameObject();
    else if (ListItem* src = itemSources.get())
      itemParent = src->gameObject()->parent();
  }
}

ListItem* ListView::GetNewItem() {
  ListItem* src = itemSources.get();
  if (!src) return nullptr;
  // Takes the oldest pooled item first and removes each entry it looks at.
  while (!pools.empty()) {
    ListItem* item = pools.front().get();
    pools.erase(pools.begin());
    if (item) return item;  // destroyed ones are dropped
  }
  GameObject* parent = itemParent.get();
  GameObject* copy = GameObject::Instantiate(src->gameObject(), parent);
  ListItem* item = copy ? copy->GetComponent<ListItem>() : nullptr;
  // The copy has no ListItem: it is destroyed and SetData skips the element, so later items sit at
  // a lower index than their data.
  if (!item) {
    Debug::LogError(src->name() + "/" + (parent ? parent->name() : std::string()));
    if (copy) GameObject::Destroy(copy);
    return nullptr;
  }
  item->DoInit(this);
  return item;
}

void ListView::AddItem(ListItem* item, bool needFresh) {
  if (!item) return;
  items.emplace_back(item);
  item->gameObject()->SetActive(true);
  item->gameObject()->SetAsLastSibling();  // drawn and laid out in data order
  if (needFresh) Fresh();
}

void ListView::ReturnPool(ListItem* item) {
  if (!item) return;
  // An item listed twice in the pool would later be handed out for two rows at once.
  if (std::none_of(pools.begin(), pools.end(), [&](const Ref<ListItem>& r) { return r.get() == item; }))
    pools.emplace_back(item);
  items.erase(std::remove_if(items.begin(), items.end(), [&](const Ref<ListItem>& r) { return r.get() == item; }),
              items.end());
  item->gameObject()->SetActive(false);
}

void ListView::RemoveItem(ListItem* item, bool needFresh) {
  ReturnPool(item);
  if (needFresh) Fresh();
}

void ListView::ReturnPools() {
  // ReturnPool erases from items, so the loop runs over a copy. With A, B, C shown and an empty
  // pool, two new elements reuse A and B while C stays hidden; the next round then starts with C,
  // so an item does not keep its row.
  auto shown = items;
  for (auto& r : shown)
    if (ListItem* item = r.get()) ReturnPool(item);
  items.clear();
}

void ListView::Fresh() {
  // The layout is rebuilt first, on the scroll content or, without one, on the scroll view itself;
  // then the grid is sized for the items shown. Callers adding many items pass needFresh as false
  // and call this once at the end.
  if (ScrollRect* s = sv.get()) {
    GameObject* root = s->content ? s->content.get() : s->gameObject();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  }
  if (OrvGrid* og = orvGrid.get()) og->Refresh(grid.get(), static_cast<int>(items.size()));
}

int ListView::GetItemIndex(ListItem* item) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == item) return static_cast<int>(i);
  return -1;
}

ListItem* ListView::GetListItem(int index) const {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[index].get();
}

// An index that matches no item, such as -1, deselects all of them. No click event is raised from
// here.
void ListView::SetSelected(int index) {
  curIndex = index;
  for (size_t i = 0; i < items.size(); ++i)
    if (ListItem* item = items[i].get()) item->SetBeSelected(static_cast<int>(i) == curIndex);
}

void ListView::ClickItem(ListItem* item) {
  int index = GetItemIndex(item);
  // Selection changes before the event, so the handler already sees the new curIndex.
  SetSelected(index);
  UtilsEvent::Excute(OnClickEvent, index);
}

void ListView::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  clone_refs::Remap(sv, mapObject);
  clone_refs::Remap(grid, mapObject);
  clone_refs::Remap(orvGrid, mapObject);
  clone_refs::Remap(itemSources, mapObject);
  clone_refs::Remap(itemParent, mapObject);
  for (auto& r : items) clone_refs::Remap(r, mapObject);
  for (auto& r : pools) clone_refs::Remap(r, mapObject);
  OnClickEvent = nullptr;
  OnInitItemEvent = nullptr;
  OnDisplayItemEvent = nullptr;
}

void ListView::ReadTemplate(const Json& props, TemplateContext& ctx) {
  ctx.ReadRef(props, "sv", sv);
  ctx.ReadRef(props, "grid", grid);
  ctx.ReadRef(props, "orvGrid", orvGrid);
  ctx.ReadRef(props, "itemSources", itemSources);
  ctx.ReadRef(props, "itemParent", itemParent);
}
