// Hit-testing order and clipping, and the pointer event sequences of clicks and drags.
#include "UiKitFixture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace plat;

namespace {
// Records every pointer event it receives as "name:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
  PLAT_COMPONENT(Recorder)
 public:
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& e) {
    if (log) log->push_back(name() + ":" + e);
  }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData& e) override {
    Add("begin");
    // Let the pointer reach what lies under the dragged item.
    gameObject()->GetComponent<Graphic>()->raycastTarget = false;
  }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
  void OnDrop(PointerEventData& e) override { Add("drop from " + e.pointerDrag->name()); }
};

GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  auto* g = UiKitTest::Node(name, parent, pos, size);
  g->AddComponent<Image>();
  return g;
}

std::string HitName(Vec2 p) {
  GameObject* g = EventSystem::inst().Raycast(p);
  return g ? g->name() : "";
}
}  // namespace

TEST_F(UiKitTest, RaycastFindsTopmostTargetInsideMasksAndGroups) {
  auto* canvas = MakeCanvas();
  Box("back", canvas, {0, 0}, {400, 400});
  Box("front", canvas, {100, 0}, {400, 400});  // later sibling: drawn above
  auto* ghost = Box("ghost", canvas, {0, 0}, {100, 100});
  ghost->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(HitName({540, 960}), "front");  // ghost lets the pointer through
  EXPECT_EQ(HitName({360, 960}), "back");
  EXPECT_EQ(HitName({10, 10}), "");
  auto all = EventSystem::inst().RaycastAll({540, 960});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].gameObject->name(), "back");

  // A child sticking out of a clipping parent is hit only inside the parent's rectangle.
  auto* view = Box("view", canvas, {0, 600}, {200, 200});
  view->AddComponent<RectMask2D>();
  Box("long", view, {0, 0}, {600, 100});
  EXPECT_EQ(HitName({540, 1560}), "long");
  EXPECT_EQ(HitName({700, 1560}), "");

  // A canvas group that blocks no raycasts hides its subtree from the pointer.
  auto* group = Node("group", canvas, {0, -600}, {300, 300});
  group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Box("inGroup", group, {0, 0}, {300, 300});
  Box("under", canvas, {0, -600}, {300, 300});
  group->SetAsLastSibling();
  EXPECT_EQ(HitName({540, 360}), "under");

  // A nested canvas with its own sorting draws and takes input above later siblings.
  auto* popup = Node("popup", canvas, {0, 0}, {100, 100});
  popup->SetAsFirstSibling();
  popup->AddComponent<Canvas>()->overrideSorting = true;
  popup->AddComponent<Image>();
  EXPECT_EQ(HitName({540, 960}), "popup");
}

TEST_F(UiKitTest, ClickAndDragEventSequences) {
  std::vector<std::string> log;
  auto* canvas = MakeCanvas();
  auto* item = Box("item", canvas, {-300, 0}, {200, 200});
  auto* target = Box("target", canvas, {300, 0}, {200, 200});
  item->AddComponent<Recorder>()->log = &log;
  target->AddComponent<Recorder>()->log = &log;

  Tap(240, 960);
  EXPECT_EQ(log, (std::vector<std::string>{"item:enter", "item:down", "item:up", "item:click"}));

  // Press, move past the threshold, release over the target: no click; drop reaches the target first.
  log.clear();
  Pointer(InputEvent::Type::PointerDown, 240, 960);
  Frame();
  Pointer(InputEvent::Type::PointerMove, 245, 960);  // under the threshold: nothing yet
  Frame();
  Pointer(InputEvent::Type::PointerMove, 540, 960);
  Pointer(InputEvent::Type::PointerMove, 840, 960);
  Frame();
  Pointer(InputEvent::Type::PointerUp, 840, 960);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"item:down", "item:exit", "item:begin", "item:drag", "target:enter",
                                           "item:drag", "item:up", "target:drop from item", "item:end"}));
  const PointerEventData* p = EventSystem::inst().Pointer(-1);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->dragging);
  EXPECT_FALSE(p->pointerDrag);
}

TEST_F(UiKitTest, DragOnButtonInScrollViewScrollsInsteadOfClicking) {
  auto* canvas = MakeCanvas();
  auto* view = Box("view", canvas, {0, 0}, {400, 400});
  view->AddComponent<RectMask2D>();
  auto* content = Node("content", view, {0, 0}, {400, 1200}, {0.5f, 1}, {0.5f, 1});
  auto* sr = view->AddComponent<ScrollRect>();
  sr->content = content;
  sr->horizontal = false;
  sr->inertia = false;
  sr->movementType = ScrollRect::MovementType::Clamped;
  auto* btn = Box("btn", content, {0, -100}, {300, 100});
  btn->transform().anchorMin = btn->transform().anchorMax = {0.5f, 1};
  int clicks = 0;
  btn->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

  Tap(540, 1060);
  EXPECT_EQ(clicks, 1);

  Pointer(InputEvent::Type::PointerDown, 540, 1060);
  Frame();
  for (int i = 1; i <= 5; ++i) {
    Pointer(InputEvent::Type::PointerMove, 540, 1060 + 40.0f * i);
    Frame();
  }
  Pointer(InputEvent::Type::PointerUp, 540, 1260);
  Frame();
  EXPECT_EQ(clicks, 1);
  // The drag starts where the threshold was crossed (1100), so the content moved 160.
  EXPECT_NEAR(content->transform().anchoredPosition().y, 160, 0.01f);
  EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.8f, 0.001f);

  // Clamped: dragging far past the end stops at the last row.
  Pointer(InputEvent::Type::PointerDown, 540, 900);
  Frame();
  Pointer(InputEvent::Type::PointerMove, 540, 910);
  Frame();
  Pointer(InputEvent::Type::PointerMove, 540, 1900);
  Frame();
  Pointer(InputEvent::Type::PointerUp, 540, 1900);
  Frame();
  EXPECT_NEAR(content->transform().anchoredPosition().y, 800, 0.01f);
}

TEST_F(UiKitTest, TogglesInAGroupAndSliderFollowThePointer) {
  auto* canvas = MakeCanvas();
  auto* groupObj = Node("group", canvas, {0, 0}, {10, 10});
  auto* group = groupObj->AddComponent<ToggleGroup>();
  std::vector<Toggle*> ts;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    auto* g = Box("t" + std::to_string(i), canvas, {-300.0f + 300 * i, 500}, {200, 100});
    auto* t = g->AddComponent<Toggle>();
    t->group(group);
    t->onValueChanged.AddListener([&changes, i](bool) { changes[i]++; });
    ts.push_back(t);
  }
  Frame();  // the group turns its first toggle on when none is
  EXPECT_TRUE(ts[0]->isOn());
  Tap(840, 1460);
  EXPECT_FALSE(ts[0]->isOn());
  EXPECT_TRUE(ts[2]->isOn());
  Tap(840, 1460);  // tapping the one that is on does not turn the group off
  EXPECT_TRUE(ts[2]->isOn());
  EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));

  auto* sl = Box("slider", canvas, {0, -500}, {1000, 60});
  auto* s = sl->AddComponent<Slider>();
  s->minValue = 0;
  s->maxValue = 10;
  s->wholeNumbers = true;
  float seen = -1;
  s->onValueChanged.AddListener([&](float v) { seen = v; });
  Tap(40 + 730, 460);
  EXPECT_EQ(s->value(), 7);
  EXPECT_EQ(seen, 7);
}
