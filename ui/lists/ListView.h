// Data-driven lists: ListView fills itself from a data list, cloning ListItem objects from a template and
// reusing hidden ones; ListItem is the component on the item template (screens derive their own items).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Template.h"
#include "ui/lists/OrvGrid.h"

class ListView;

class ListItem : public plat::Component {
  PLAT_COMPONENT(ListItem)
 public:
  std::function<void(ListItem*, const std::any&)> OnDisplayEvent;
  std::function<void(ListItem*)> OnInitEvent;
  // Shown while the item is selected.
  plat::Ref<plat::GameObject> beSelected;
  // The button that selects the item; the one on the item itself (added when missing) when not set.
  plat::Ref<plat::Button> clickObj;
  std::any data;
  plat::Ref<ListView> view;
  // The screen's own per-item references.
  std::map<std::string, std::any> customObjs;

  virtual void DoInit(ListView* view);
  virtual void OnDisplay(const std::any& data);
  void SetBeSelected(bool flag);
  // The data as T; T{} when there is none, and a logged error when it is of another type.
  template <typename T>
  T GetData() const {
    if (!data.has_value()) return T{};
    if (const T* v = std::any_cast<T>(&data)) return *v;
    plat::Debug::LogError(std::string("ListItem data is not of the asked type: ") + name());
    return T{};
  }
  void AddCustomObj(const std::string& key, std::any obj) { customObjs[key] = std::move(obj); }
  void RemoveCustomObj(const std::string& key) { customObjs.erase(key); }
  // The object under key as T; T{} when absent or of another type.
  template <typename T>
  T GetCustomObj(const std::string& key) const {
    auto it = customObjs.find(key);
    if (it == customObjs.end()) return T{};
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    return T{};
  }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  int clickToken_ = 0;
  plat::Ref<plat::Button> clickHooked_;
};

class ListView : public plat::Component {
  PLAT_COMPONENT(ListView)
 public:
  std::function<void(int)> OnClickEvent;
  std::function<void(ListItem*)> OnInitItemEvent;
  std::function<void(ListItem*, const std::any&)> OnDisplayItemEvent;
  plat::Ref<plat::ScrollRect> sv;
  plat::Ref<plat::LayoutGroup> grid;
  plat::Ref<OrvGrid> orvGrid;
  // The item template (kept hidden).
  plat::Ref<ListItem> itemSources;
  plat::Ref<plat::GameObject> itemParent;
  std::vector<plat::Ref<ListItem>> items;
  std::vector<plat::Ref<ListItem>> pools;
  int curIndex = -1;
  bool isInit = false;

  // Shows one item per element, in order, reusing pooled items before cloning new ones.
  template <typename T>
  void SetData(const std::vector<T>& list) {
    InitList();
    ReturnPools();
    for (const T& e : list) {
      ListItem* item = GetNewItem();
      if (!item) continue;
      AddItem(item, false);
      item->OnDisplay(std::any(e));
    }
    Fresh();
  }
  void SetSelected(int index);
  int GetItemIndex(ListItem* item) const;
  ListItem* GetListItem(int index) const;
  template <typename T>
  T* GetItem(int index) const {
    return dynamic_cast<T*>(GetListItem(index));
  }
  // Rebuilds the scroll view's layout and fits the grid to the items.
  void Fresh();
  void AddItem(ListItem* item, bool needFresh);
  void RemoveItem(ListItem* item, bool needFresh);
  void ReturnPools();
  void ReturnPool(ListItem* item);
  // A pooled item, or a new copy of the template under itemParent; nullptr without a template.
  ListItem* GetNewItem();
  void ClickItem(ListItem* item);
  void InitList();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override { InitList(); }
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
