/*
 * Builds small object trees for the list, grid, tab bar, snapping scroll, screen-size setters and
 * page dots, drives them through their public calls and checks sizes, positions, callbacks and
 * reuse of objects. The fixtures keep a tree inactive where a component reads its surroundings on
 * activation, and are created inside the test body, after the engine has been reset. Much of the
 * checking concerns pooling: refreshed data should reuse existing children, and new copies should
 * appear only when the pool is empty. Tweened movement is given 20 steps of 0.02 s to settle
 * before its result is read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/LogCapture.h"
#include "ui/animation/OrvSmallWidgets.h"
#include "ui/lists/ListView.h"
#include "ui/lists/OrvGrid.h"
#include "ui/lists/OrvGridCenterOnChildOther.h"
#include "ui/lists/OrvTab.h"
#include "utils/SceneObjectPoolManager.h"

using namespace plat;

namespace {

class ListTabGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
  }
  void TearDown() override { Engine::Reset(); }
  static void Steps(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) Engine::inst().Step(dt);
  }
};

// A list view whose content holds a grid and the item template (with a selection mark).
struct ListFixture {
  GameObject* root;
  GameObject* content;
  ListView* view;
  int inits = 0;
  std::vector<std::pair<ListItem*, int>> shown;
  // The tree is built under an inactive root so that the view finds grid, template and content
  // complete when it wakes. The callbacks capture this, so the fixture must stay where it is for
  // as long as the view can call them.
  ListFixture() {
    root = GameObject::Create("list");
    root->SetActive(false);
    content = GameObject::Create("content", root);
    content->AddComponent<GridLayoutGroup>();
    content->AddComponent<OrvGrid>()->columnLimit = 3;
    auto* tpl = GameObject::Create("item", content);
    tpl->AddComponent<Image>();
    auto* li = tpl->AddComponent<ListItem>();
    li->beSelected = GameObject::Create("sel", tpl);
    view = root->AddComponent<ListView>();
    root->SetActive(true);
    view->OnInitItemEvent = [this](ListItem*) { ++inits; };
    // Records each item with its value in display order. The cast throws if the list is given
    // anything but ints, so tests using this fixture must pass int data.
    view->OnDisplayItemEvent = [this](ListItem* it, const std::any& d) {
      shown.emplace_back(it, std::any_cast<int>(d));
    };
  }
  // Counts direct children of the content that are active and carry a ListItem. The hidden
  // template and pooled items are inactive and so fall out of the count.
  int ActiveItems() const {
    int n = 0;
    for (int i = 0; i < content->childCount(); ++i)
      if (content->GetChild(i)->activeSelf() && content->GetChild(i)->GetComponent<ListItem>()) ++n;
    return n;
  }
};

TEST_F(ListTabGridTest, ListReusesPooledItemsBeforeCloning) {
  ListFixture f;
  EXPECT_FALSE(f.view->itemSources->gameObject()->activeSelf());  // the template stays hidden
  EXPECT_EQ(f.view->itemParent.get(), f.content);
  f.view->SetData(std::vector<int>{10, 20, 30});
  EXPECT_EQ(f.inits, 3);
  EXPECT_EQ(f.ActiveItems(), 3);
  ListItem* first = f.view->GetListItem(0);
  // The pool works first in, first out. Items A, B and C go back in that order, A is taken again
  // for the value 40, and B and C stay, so pools[0] is B.
  f.view->SetData(std::vector<int>{40});
  EXPECT_EQ(f.view->items.size(), 1u);
  EXPECT_EQ(f.view->pools.size(), 2u);
  EXPECT_EQ(f.ActiveItems(), 1);
  ListItem* second = f.view->pools[0].get();
  // The shown item goes back to the pool first, so all three are reused and nothing is cloned.
  f.view->SetData(std::vector<int>{1, 2, 3});
  EXPECT_EQ(f.inits, 3);
  EXPECT_EQ(f.view->pools.size(), 0u);
  // A joined the pool behind B and C, so the new order is B, C, A: the former pools[0] comes first
  // and the original first item comes last.
  EXPECT_EQ(f.view->GetListItem(0), second);
  EXPECT_EQ(f.view->GetListItem(2), first);
  f.view->SetData(std::vector<int>{1, 2, 3, 4});
  EXPECT_EQ(f.inits, 4);  // the pool ran dry: one new copy
  EXPECT_EQ(f.view->GetListItem(2)->GetData<int>(), 3);
  EXPECT_EQ(f.view->GetListItem(3)->GetData<int>(), 4);
  ASSERT_GE(f.shown.size(), 3u);
  EXPECT_EQ(f.shown.back().second, 4);
  // Items are children in data order (after the hidden template).
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.view->GetItemIndex(f.view->GetListItem(i)), i);
  EXPECT_LT(f.view->GetListItem(0)->gameObject()->GetSiblingIndex(),
            f.view->GetListItem(2)->gameObject()->GetSiblingIndex());
  // An index past the end or below zero gives null instead of reading outside the list.
  EXPECT_EQ(f.view->GetListItem(4), nullptr);
  EXPECT_EQ(f.view->GetItem<ListItem>(-1), nullptr);

  LogCapture log;
  // The item holds an int. Asking for another type yields an empty value and logs an error instead
  // of throwing.
  EXPECT_EQ(f.view->GetListItem(0)->GetData<std::string>(), "");
  EXPECT_FALSE(log.Errors().empty());
}

TEST_F(ListTabGridTest, ClickSelectsOneItem) {
  ListFixture f;
  // Starts at −2, which is no valid item index, so a click that reports nothing can't pass for one
  // that does.
  int clicked = -2;
  f.view->OnClickEvent = [&](int i) { clicked = i; };
  f.view->SetData(std::vector<int>{1, 2, 3});
  ListItem* second = f.view->GetListItem(1);
  ASSERT_TRUE(second->clickObj);
  // Invoking the event directly stands in for a pointer click, so no canvas or input is needed.
  second->clickObj->onClick.Invoke();
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(f.view->curIndex, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.view->GetListItem(i)->beSelected->activeSelf(), i == 1) << i;
  // Removing an item pools it; the rest keep working.
  f.view->RemoveItem(f.view->GetListItem(0), true);
  EXPECT_EQ(f.view->items.size(), 2u);
  // With item 0 gone, the same object has moved from index 1 to 0, and the click reports 0: the
  // index is looked up at the time of the click, not fixed when the item was made.
  second->clickObj->onClick.Invoke();
  EXPECT_EQ(clicked, 0);
}

// With no template to copy, setting data leaves the list empty and a request for a new item
// returns null.
TEST_F(ListTabGridTest, ListWithoutTemplateShowsNothing) {
  auto* root = GameObject::Create("empty");
  auto* view = root->AddComponent<ListView>();
  view->SetData(std::vector<int>{1, 2});
  EXPECT_TRUE(view->items.empty());
  EXPECT_EQ(view->GetNewItem(), nullptr);
}

TEST_F(ListTabGridTest, GridAndListSizing) {
  auto* g = GameObject::Create("grid");
  auto* glg = g->AddComponent<GridLayoutGroup>();
  glg->cellSize = {100, 100};
  glg->spacing = {10, 10};
  auto* og = g->AddComponent<OrvGrid>();
  og->columnLimit = 3;
  struct Case {
    int count;
    float w, h;
  };
  // A cell takes 100 + 10 = 110, trailing gap included, and the width is 3 × 110 = 330 whatever
  // the count. Rows round up: 7 and 9 items need 3 rows, 10 need 4, or 440. A count of 0 still
  // keeps one row of 110.
  for (auto c : {Case{7, 330, 330}, Case{1, 330, 110}, Case{0, 330, 110}, Case{9, 330, 330}, Case{10, 330, 440}}) {
    og->Refresh(glg, c.count);
    EXPECT_FLOAT_EQ(g->transform().sizeDelta.x, c.w) << c.count;
    EXPECT_FLOAT_EQ(g->transform().sizeDelta.y, c.h) << c.count;
  }
  glg->startAxis = GridLayoutGroup::StartAxis::Vertical;
  og->Refresh(glg, 7);
  EXPECT_FLOAT_EQ(g->transform().sizeDelta.x, 330);  // rows × cell height
  // A column limit of 0 must still give a finite size: the width comes out at 110, one cell and
  // its gap.
  og->columnLimit = 0;
  og->Refresh(glg, 7);
  EXPECT_FLOAT_EQ(g->transform().sizeDelta.x, 110);

  auto* row = GameObject::Create("row");
  row->transform().sizeDelta = {10, 77};
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  for (int i = 0; i < 4; ++i) GameObject::Create("it", row)->AddComponent<LayoutElement>()->minWidth_ = 100;
  auto* og2 = row->AddComponent<OrvGrid>();
  og2->Refresh(h, 4);
  // Unlike the grid, a row counts only the gaps between items: 4 × 100 + 3 × 10 = 430. Its height
  // of 77 is left as it was.
  EXPECT_FLOAT_EQ(row->transform().sizeDelta.x, 430);
  EXPECT_FLOAT_EQ(row->transform().sizeDelta.y, 77);
  // An empty row is 0 wide, not −10 as the gap count of −1 would make it.
  og2->Refresh(h, 0);
  EXPECT_FLOAT_EQ(row->transform().sizeDelta.x, 0);
  og2->Refresh(nullptr, 3);  // nothing
}

// A tab bar whose element template has a toggle, a caption and an offset object resting at y = 5.
// Selection adds 20, so 25 marks the selected tab and 5 the others.
struct TabFixture {
  GameObject* bar;
  OrvTab* tab;
  TabFixture(const char* name) {
    bar = GameObject::Create(name);
    auto* src = GameObject::Create("el", bar);
    src->AddComponent<Image>();
    auto* e = src->AddComponent<OrvTabElement>();
    e->toggle = src->AddComponent<Toggle>();
    auto* t = GameObject::Create("t", src);
    e->txt = t->AddComponent<Text>();
    auto* off = GameObject::Create("off", src);
    off->transform().localPosition = {0, 5, 0};
    e->offsetObject = off;
    e->selectedPosOffset = {0, 20, 0};
    tab = bar->AddComponent<OrvTab>();
    tab->elementSrc = src;
  }
  int Children() const { return bar->childCount(); }
};

TEST_F(ListTabGridTest, TabBarsKeepTheirOwnPools) {
  // The counter is static and numbers the pool keys as bars come into use. Resetting it makes the
  // keys Tab0 and Tab1 whatever tests ran earlier.
  OrvTab::curTabIndex = 0;
  TabFixture a("barA"), b("barB");
  std::vector<int> changes;
  a.tab->OnTabChange = [&](int i) { changes.push_back(i); };
  a.tab->defaultIndex = 1;
  a.tab->SetDataAndFresh({"x", "y", "z"});
  EXPECT_EQ(a.tab->PoolKey(), "Tab0");
  ASSERT_EQ(a.tab->tgs.size(), 3u);
  EXPECT_EQ(a.tab->tgs[2]->txt->text(), "z");
  EXPECT_EQ(a.tab->CurSelected, 1);
  EXPECT_TRUE(a.tab->tgs[1]->toggle->isOn());
  EXPECT_FALSE(a.tab->tgs[0]->toggle->isOn());
  EXPECT_FLOAT_EQ(a.tab->tgs[1]->offsetObject->transform().localPosition.y, 25);
  // At least one report is required and the last must be the default index; how many come during
  // set-up is left open.
  EXPECT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), 1);
  EXPECT_EQ(a.Children(), 4);  // template + 3

  b.tab->SetDataAndFresh({"p"});
  EXPECT_EQ(b.tab->PoolKey(), "Tab1");

  // Refreshing with the same titles must bring back the same object in the same place, and keep
  // the selection.
  GameObject* firstEl = a.tab->tgs[0]->gameObject();
  a.tab->Fresh();
  EXPECT_EQ(a.Children(), 4);  // reused through its pool, nothing new
  EXPECT_EQ(a.tab->tgs[0]->gameObject(), firstEl);
  EXPECT_EQ(a.tab->CurSelected, 1);
  EXPECT_TRUE(a.tab->tgs[1]->toggle->isOn());
  EXPECT_EQ(SceneObjectPoolManager::inst()->UsedCount("Tab0"), 3);
  // Each bar counts under its own key, so refreshing the first leaves the second bar's single
  // element in use.
  EXPECT_EQ(SceneObjectPoolManager::inst()->UsedCount("Tab1"), 1);

  a.tab->SetDataAndFresh({"x", "y"});
  EXPECT_EQ(SceneObjectPoolManager::inst()->PooledCount("Tab0"), 1);
  // The pooled element stays a child of the bar: template, two in use and one pooled still make 4.
  EXPECT_EQ(a.Children(), 4);

  // Choosing another tab by its toggle moves the offsets and reports it.
  changes.clear();
  a.tab->tgs[0]->toggle->isOn(true);
  EXPECT_EQ(a.tab->CurSelected, 0);
  EXPECT_EQ(changes, (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(a.tab->tgs[0]->offsetObject->transform().localPosition.y, 25);
  EXPECT_FLOAT_EQ(a.tab->tgs[1]->offsetObject->transform().localPosition.y, 5);
  EXPECT_FALSE(a.tab->tgs[1]->toggle->isOn());

  // The fixture adds no layout group, so the tab component must have created this one itself.
  auto* glg = a.bar->GetComponent<GridLayoutGroup>();
  ASSERT_NE(glg, nullptr);
  EXPECT_EQ(glg->constraint, GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_FLOAT_EQ(glg->cellSize.x, 100);
}

TEST_F(ListTabGridTest, TabElementWithoutToggleIsLogged) {
  LogCapture log;
  auto* bar = GameObject::Create("bar");
  auto* src = GameObject::Create("el", bar);
  auto* tab = bar->AddComponent<OrvTab>();
  tab->elementSrc = src;
  // The title converter is shared by all tab bars through a static accessor. It is cleared right
  // after use, ahead of the checks, so that it can't alter titles in other tests.
  OrvTab::GetTitleTxt() = [](const std::string& s) { return "T:" + s; };
  int set = 0;
  tab->OnSetElement = [&](int, OrvTabElement*) { ++set; };
  tab->SetDataAndFresh({"a", "b"});
  OrvTab::GetTitleTxt() = nullptr;
  // A missing toggle is reported but doesn't stop the build: both elements are set up and kept.
  EXPECT_EQ(set, 2);
  EXPECT_TRUE(log.Has(LogType::Error, "toggle == null"));
  EXPECT_EQ(tab->tgs.size(), 2u);
}

// Five children of 100 with gaps of 20 sit 120 apart in a 200-wide view. The component is added
// while the view is inactive and its direction is set before activation, as it sets itself up
// then.
struct SnapFixture {
  GameObject* sv;
  GameObject* grid;
  OrvGridCenterOnChildOther* snap;
  explicit SnapFixture(DirType dir = DirType::Horizontal) {
    sv = GameObject::Create("sv");
    sv->SetActive(false);
    sv->transform().sizeDelta = {200, 200};
    grid = GameObject::Create("grid", sv);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {20, 20};
    for (int i = 0; i < 5; ++i) GameObject::Create("c", grid);
    auto* sr = sv->AddComponent<ScrollRect>();
    sr->content = grid;
    snap = sv->AddComponent<OrvGridCenterOnChildOther>();
    snap->dir = dir;
    sv->SetActive(true);
  }
};

TEST_F(ListTabGridTest, SnappingScrollByDragOffset) {
  SnapFixture f;
  EXPECT_EQ(f.sv->GetComponent<ScrollRect>()->movementType, ScrollRect::MovementType::Unrestricted);
  EXPECT_FLOAT_EQ(f.snap->size, 120);
  // Centring a 100-wide child in a 200-wide view takes an offset of (200 − 100) / 2 = 50.
  EXPECT_FLOAT_EQ(f.snap->centerV2.x, 50);
  Steps(20);  // start notification: snap to child 0
  EXPECT_NEAR(f.grid->transform().localPosition.x, 50, 1e-3f);
  std::vector<int> centred, ended;
  f.snap->OnGridCeneterEvent = [&](int i) { centred.push_back(i); };
  f.snap->OnDragEndEvent = [&](int i) { ended.push_back(i); };
  f.snap->MoveTo(2);
  Steps(20);
  // Child 2 lies 2 × 120 = 240 along, so the grid moves to −240 + 50 = −190.
  EXPECT_NEAR(f.grid->transform().localPosition.x, -240 + 50, 1e-3f);

  struct Case {
    float dx;
    int expected;
  };
  // The cases build on one another, starting from index 2. A drag of 60 to the right steps back to
  // 1, while 40 is too short and stays there. Leftward drags of 60, 51 and 60 step on to 2, 3 and
  // 4, and the last one is held at 4, the final child.
  for (auto c : {Case{60, 1}, Case{40, 1}, Case{-60, 2}, Case{-51, 3}, Case{-60, 4}, Case{-60, 4}}) {
    PointerEventData down, up;
    down.position = {500, 500};
    up.position = {500 + c.dx, 500};
    f.snap->OnBeginDrag(down);
    f.snap->OnDrag(up);
    f.snap->OnEndDrag(up);
    Steps(20);
    EXPECT_EQ(f.snap->CurIndex, c.expected) << c.dx;
    EXPECT_EQ(ended.back(), c.expected);
    EXPECT_EQ(centred.back(), c.expected);
  }
  // A drag step stops a running snap without its end callback.
  size_t before = centred.size();
  f.snap->MoveTo(0);
  Steps(2);
  PointerEventData e;
  f.snap->OnDrag(e);
  Steps(20);
  EXPECT_EQ(centred.size(), before);
}

TEST_F(ListTabGridTest, SnappingScrollVerticalDefaultIndex) {
  SnapFixture f(DirType::Vertical);
  // Here the index comes from where the grid ended up rather than from the drag distance: 250 /
  // 120 is about 2.08, so child 2 is chosen. Forward placement adds no centring offset, so it
  // rests at 2 × 120 = 240.
  f.snap->checkIndexType = OrvGridCenterOnChildOther::CheckIndexType::Default;
  f.snap->posType = OrvGridCenterOnChildOther::PosType::Forward;
  Steps(20);
  f.grid->transform().localPosition = {0, 250, 0};  // dragged two and a bit children along
  PointerEventData e;
  f.snap->OnEndDrag(e);
  Steps(20);
  EXPECT_EQ(f.snap->CurIndex, 2);
  EXPECT_NEAR(f.grid->transform().localPosition.y, 240, 1e-3f);
}

TEST_F(ListTabGridTest, SnappingScrollSetUpFailuresAreLogged) {
  LogCapture log;
  GameObject::Create("plain")->AddComponent<OrvGridCenterOnChildOther>();
  auto* sv = GameObject::Create("sv");
  sv->AddComponent<ScrollRect>();
  auto* s = sv->AddComponent<OrvGridCenterOnChildOther>();
  // One error for the object that has no ScrollRect, and one for the ScrollRect that has no
  // content.
  EXPECT_EQ(log.Errors().size(), 2u);
  PointerEventData e;
  s->OnEndDrag(e);  // no tween: nothing
  Steps(2);
}

TEST_F(ListTabGridTest, TallScreenShareAndAdapters) {
  struct Case {
    float w, h, k;
  };
  // Height is judged at a width of 1080: 1920 gives 0, 2339 gives 1, and values outside are
  // clamped. 540 × 1064.75 scales to a height of 2129.5, and (2129.5 − 1920) / 419 = 0.5. A width
  // of 0 gives 0 rather than a division by zero.
  for (auto c : {Case{1080, 2339, 1}, Case{1080, 1920, 0}, Case{1440, 1080, 0}, Case{540, 1064.75f, 0.5f},
                 Case{1080, 3000, 1}, Case{0, 100, 0}})
    EXPECT_NEAR(TallScreenShare(c.w, c.h), c.k, 1e-4f) << c.w << "x" << c.h;
  auto* go = GameObject::Create("panel");
  auto* hs = go->AddComponent<OrvSizeHSetter>();
  go->transform().sizeDelta = {300, 0};
  hs->v2_1920 = {0, 1000};
  hs->v2_2339 = {0, 1400};
  hs->Apply(0.5f);
  // Half-way between 1000 and 1400. Only the height is written; the width keeps its 300 although
  // both presets have 0 there.
  EXPECT_FLOAT_EQ(go->transform().sizeDelta.y, 1200);
  EXPECT_FLOAT_EQ(go->transform().sizeDelta.x, 300);
  auto* ps = go->AddComponent<OrvSizePosSetter>();
  ps->v3_1920 = {0, -100, 5};
  ps->v3_2339 = {0, -300, 5};
  ps->Apply(1);
  EXPECT_FLOAT_EQ(go->transform().localPosition.y, -300);
  // The z of 5 in the presets is not applied.
  EXPECT_FLOAT_EQ(go->transform().localPosition.z, 0);
}

TEST_F(ListTabGridTest, PageDotsLightOneDot) {
  auto* bar = GameObject::Create("points");
  auto* tpl = GameObject::Create("dot", bar);
  GameObject::Create("light", tpl);
  auto* pb = bar->AddComponent<PointBarOther>();
  pb->item = tpl;
  pb->max = 3;
  pb->SetValue(1);
  EXPECT_FALSE(tpl->activeSelf());
  // The template is hidden and copied, so the three dots are separate children of the bar, each
  // with its own light.
  ASSERT_EQ(pb->backs.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(pb->backs[k]->activeSelf());
    EXPECT_EQ(pb->lights[k]->activeSelf(), k == 1);
    EXPECT_EQ(pb->backs[k]->parent(), bar);
  }
  pb->SetValue(2);
  EXPECT_EQ(pb->backs.size(), 3u);
  EXPECT_TRUE(pb->lights[2]->activeSelf());
  EXPECT_FALSE(pb->lights[1]->activeSelf());
  // Lowering the maximum hides the surplus dot but keeps it in the list.
  pb->max = 2;
  pb->SetValue(0);
  EXPECT_FALSE(pb->backs[2]->activeSelf());
}

}  // namespace
