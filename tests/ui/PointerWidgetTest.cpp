/*
 * Drives the pointer widgets without a real input device: the tests build small object trees, call
 * handlers such as OnPointerClick or OnDrag directly with invented positions, and check callbacks,
 * transforms and sounds. Animations and pending destruction move on through Engine::inst().Step,
 * so a test steps frames before it looks at their results. Click, drag and drop, joystick,
 * listener and outline widgets each have their own tests, and the drag tests wire items and
 * targets together through a DragDropManager on the stack. The engine, the click sound sink and
 * the click clock are shared by the whole process, so the fixture sets up or restores them around
 * every test.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"
#include "tests/support/LogCapture.h"
#include "ui/helpers/UtilsUGUI.h"
#include "ui/pointer/ClickSound.h"
#include "ui/pointer/DragDropManager.h"
#include "ui/pointer/OrvButton.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/pointer/OrvDragComponent.h"
#include "ui/pointer/OrvDropComponent.h"
#include "ui/pointer/OrvJoy.h"
#include "ui/pointer/UGUIColliderShow.h"
#include "utils/UtilsTime.h"

using namespace plat;

namespace {

// Turns click sounds into strings in the sounds vector, so a test can check which sound was played
// and in what order relative to callbacks.
class PointerWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
    // A click with its own clip is recorded by the clip's path; without one the sound type is
    // recorded as a number, for example "type0". The lambda captures this, so TearDown has to
    // clear the sink before the fixture is gone.
    ClickSound::TestSink() = [this](const std::shared_ptr<AudioClip>& ac, SoundClassify::SeType t) {
      sounds.push_back(ac ? ac->path : "type" + std::to_string(static_cast<int>(t)));
    };
  }
  void TearDown() override {
    ClickSound::TestSink() = nullptr;
    // The cool-down test installs a clock that refers to a local variable. Putting the real clock
    // back keeps later tests from calling into a dead stack frame.
    OrvClickComponent::Clock() = [] { return UtilsTime::GetNowMilSecond(); };
    Engine::Reset();
  }
  static PointerEventData At(float x, float y) {
    PointerEventData e;
    e.position = {x, y};
    return e;
  }
  std::vector<std::string> sounds;
};

// Time is a plain number here, so no test run depends on real delays. Taps at 10000, 10250 and
// 10500 count and the one at 10150 is dropped, which gives 3; a gap of exactly 250 ms is already
// enough.
TEST_F(PointerWidgetTest, ClickCoolDownDropsTapsInsideTheWindow) {
  int64_t now = 10000;
  OrvClickComponent::Clock() = [&] { return now; };
  auto* go = GameObject::Create("tap");
  auto* c = go->AddComponent<OrvClickComponent>();
  int clicks = 0;
  c->OnClick = [&](GameObject* g) {
    EXPECT_EQ(g, go);
    ++clicks;
  };
  auto e = At(0, 0);
  c->OnPointerClick(e);
  now += 150;
  c->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds.size(), 1u);  // a dropped tap plays nothing either
  now += 100;                    // 250 ms after the first accepted tap
  c->OnPointerClick(e);
  now += 250;
  c->OnPointerClick(e);
  EXPECT_EQ(clicks, 3);
  // Without a cool-down two taps at the same clock reading both count, so the total goes from 3 to
  // 5.
  c->cd = 0;
  c->OnPointerClick(e);
  c->OnPointerClick(e);
  EXPECT_EQ(clicks, 5);
  c->ac = std::make_shared<AudioClip>();
  c->ac->path = "se/pop";
  c->OnPointerClick(e);
  EXPECT_EQ(sounds.back(), "se/pop");
  // The first tap came before a clip was set, so its entry is the sound type. Setting ac later
  // affects only the taps after it.
  EXPECT_EQ(sounds.front(), "type0");
}

TEST_F(PointerWidgetTest, ClickComponentPressesInAndOutOnlyWhilePressed) {
  auto* go = GameObject::Create("tap");
  auto* c = go->AddComponent<OrvClickComponent>();
  int downs = 0, ups = 0;
  c->OnDown = [&](GameObject*) { ++downs; };
  c->OnUp = [&](GameObject*) { ++ups; };
  auto e = At(0, 0);
  // Leaving without a press must not count as a release, otherwise a mouse crossing the widget
  // would raise OnUp.
  c->OnPointerExit(e);  // a mouse passing over without a press
  EXPECT_EQ(ups, 0);
  c->OnPointerDown(e);
  // Ten steps are 0.2 s, long enough for the press animation to settle at 0.9.
  for (int i = 0; i < 10; ++i) Engine::inst().Step(0.02f);
  EXPECT_NEAR(go->transform().localScale.x, 0.9f, 1e-5f);
  // The exit already ends the press, so the release that follows finds nothing pressed. Two events
  // therefore raise OnUp once.
  c->OnPointerExit(e);
  c->OnPointerUp(e);
  for (int i = 0; i < 10; ++i) Engine::inst().Step(0.02f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);

  // Calling this twice must leave a single label child, so repeated use does not stack texts.
  c->AddText_Editor();
  c->AddText_Editor();
  ASSERT_EQ(go->childCount(), 1);
  auto* txt = go->GetChild(0)->GetComponent<Text>();
  EXPECT_EQ(txt->text(), "Button");
  EXPECT_EQ(txt->alignment, TextAnchor::MiddleCenter);
}

TEST_F(PointerWidgetTest, OrvButtonScalesAndPlaysBeforeOnClick) {
  auto* go = GameObject::Create("btn");
  go->AddComponent<Image>();
  auto* b = go->AddComponent<OrvButton>();
  EXPECT_EQ(b->transition, Selectable::Transition::None);
  std::vector<std::string> order;
  // The callback looks at the recorded sounds while it runs, so the entry "click" proves that the
  // sound came first. Comparing the two lists afterwards could not show that order.
  b->OnClick = [&](GameObject* g) { order.push_back(sounds.empty() ? "click-before-sound" : "click"); };
  auto e = At(0, 0);
  b->OnPointerDown(e);
  for (int i = 0; i < 8; ++i) Engine::inst().Step(0.02f);  // 0.16 s > 0.12 s
  EXPECT_NEAR(go->transform().localScale.x, 0.9f, 1e-5f);
  b->OnPointerUp(e);
  b->OnPointerClick(e);
  for (int i = 0; i < 8; ++i) Engine::inst().Step(0.02f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"click"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"type0"}));

  // A copy raises its own callback only.
  auto* copy = GameObject::Instantiate(go)->GetComponent<OrvButton>();
  // The callback is not carried over to the copy, so its click leaves order at one entry. It still
  // plays its sound, which raises sounds to two.
  EXPECT_FALSE(copy->OnClick);
  copy->OnPointerClick(e);
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(sounds.size(), 2u);
}

// Sets up one draggable item and its manager. The components are given the address of mgr, so the
// fixture must stay alive while they are used. The item keeps its default position at the origin,
// which makes a target's x value its distance from the item.
struct DropFixture {
  DragDropManager mgr;
  GameObject* item;
  OrvDragComponent* drag;
  explicit DropFixture(int group) {
    item = GameObject::Create("item");
    drag = item->AddComponent<OrvDragComponent>();
    drag->FillGroup = group;
    drag->SetManager(&mgr);
  }
  OrvDropComponent* Target(const char* name, Vec3 pos, int group) {
    auto* g = GameObject::Create(name);
    g->transform().localPosition = pos;
    auto* d = g->AddComponent<OrvDropComponent>();
    d->FillGroup = group;
    d->SetManager(&mgr);
    return d;
  }
};

TEST_F(PointerWidgetTest, DropTestByFillGroupDistanceAndOrder) {
  struct Case {
    int itemGroup, targetGroup;
    float distance;
    bool dropped;
  };
  // Read a row as item group, target group, distance and result. Group 2 is refused by a target of
  // group 1 even at 50, while a target with -1 takes it. The reach of 100 is inclusive: 100 drops
  // and 101 misses.
  const Case cases[] = {
      {2, 1, 50, false}, {2, -1, 50, true}, {2, 2, 100, true}, {2, 2, 101, false}, {0, 0, 0, true},
  };
  for (const auto& c : cases) {
    // Clears the objects of the previous row, whose manager has already gone out of scope.
    Engine::Reset();
    DropFixture f(c.itemGroup);
    auto* t = f.Target("t", {c.distance, 0, 0}, c.targetGroup);
    std::vector<std::string> order;
    t->OnFill = [&](OrvDragComponent* d) {
      EXPECT_EQ(d, f.drag);
      order.push_back("fill");
    };
    f.drag->OnDragEndEvent = [&](Vec2, bool dropped) { order.push_back(dropped ? "dropped" : "missed"); };
    auto e = At(0, 0);
    // A hit must run the target's OnFill before the item's end event, so the end handler can rely
    // on the target being filled. A miss raises the end event alone, with false.
    f.drag->OnEndDrag(e);
    std::vector<std::string> expected =
        c.dropped ? std::vector<std::string>{"fill", "dropped"} : std::vector<std::string>{"missed"};
    EXPECT_EQ(order, expected) << c.itemGroup << "->" << c.targetGroup << " at " << c.distance;
  }

  Engine::Reset();
  DropFixture f(1);
  auto* first = f.Target("a", {30, 0, 0}, 1);
  auto* second = f.Target("b", {10, 0, 0}, -1);  // nearer, but registered later
  int a = 0, b = 0;
  first->OnFill = [&](OrvDragComponent*) { ++a; };
  second->OnFill = [&](OrvDragComponent*) { ++b; };
  // Registration order decides, not distance: the target at 30 is filled and the one at 10 is not
  // asked. One drop fills one target.
  EXPECT_TRUE(f.mgr.CheckDropMulti(f.drag));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // A target with CanFill false is passed over, so the second one becomes the current dropper.
  first->CanFill = false;
  EXPECT_EQ(f.mgr.CheckCurrentDropper(f.drag), second);
  second->FillGroup = 5;  // CheckCurrentDropper ignores the kind
  EXPECT_EQ(f.mgr.CheckCurrentDropper(f.drag), second);
  // The first target is closed and the second now has group 5 against the item's group 1, so
  // nothing is left to take the drop.
  EXPECT_FALSE(f.mgr.CheckDropMulti(f.drag));
  // Opens closed targets again for another round without registering them anew.
  f.mgr.CleanStatus();
  EXPECT_TRUE(first->CanFill);
  GameObject::Destroy(first->gameObject());
  // The step lets the destruction take effect before the manager walks its targets again.
  Engine::inst().Step(0.02f);
  second->FillGroup = -1;
  EXPECT_TRUE(f.mgr.CheckDropMulti(f.drag));  // a destroyed target is passed over
  EXPECT_EQ(b, 1);
  // After this the manager has no targets left, so the item that was just accepted finds none. A
  // null item is answered with false as well.
  f.mgr.CleanAllDrops();
  EXPECT_FALSE(f.mgr.CheckDropMulti(f.drag));
  EXPECT_FALSE(f.mgr.CheckDropMulti(nullptr));
  f.drag->manager = nullptr;
  // Starts as true so that the final false shows the end event really ran, even though the item
  // has no manager to ask.
  bool reported = true;
  f.drag->OnDragEndEvent = [&](Vec2, bool dropped) { reported = dropped; };
  auto e = At(0, 0);
  f.drag->OnEndDrag(e);
  EXPECT_FALSE(reported);
}

TEST_F(PointerWidgetTest, DragFollowsPointerAndDropsWhileDragging) {
  DropFixture f(0);
  auto* t = f.Target("t", {300, 300, 0}, -1);
  int fills = 0, steps = 0, ends = 0;
  t->OnFill = [&](OrvDragComponent*) { ++fills; };
  // With this flag the drop test also runs during OnDrag, so the item can land before the pointer
  // is released.
  f.drag->IsDragingCheck = true;
  f.drag->OnDragEvent = [&](Vec2) { ++steps; };
  f.drag->OnDragEndEvent = [&](Vec2, bool dropped) {
    EXPECT_TRUE(dropped);
    ++ends;
  };
  auto e0 = At(0, 0);
  f.drag->OnBeginDrag(e0);
  // Item and pointer both start at the origin, so the item must end up exactly at the pointer. At
  // (100, 50) it is still about 320 away from the target, too far to drop.
  auto e1 = At(100, 50);
  f.drag->OnDrag(e1);
  EXPECT_NEAR(f.item->transform().position().x, 100, 1e-3f);
  EXPECT_NEAR(f.item->transform().position().y, 50, 1e-3f);
  EXPECT_EQ(steps, 1);
  // (290, 310) is about 14 away from the target at (300, 300), so this move drops the item, raises
  // the end event and clears CanDrag. It raises no OnDragEvent, which is why steps stays at 1 to
  // the end.
  auto e2 = At(290, 310);
  f.drag->OnDrag(e2);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(f.drag->CanDrag);
  auto e3 = At(0, 0);
  f.drag->OnDrag(e3);  // undraggable until the screen allows it again
  f.drag->OnEndDrag(e3);
  EXPECT_NEAR(f.item->transform().position().x, 290, 1e-3f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps, 1);
}

TEST_F(PointerWidgetTest, CloneDragUsesACopyAndReplacesAnOldOne) {
  LogCapture log;
  DragDropManager mgr;
  auto* row = GameObject::Create("row");
  auto* item = GameObject::Create("card", row);
  item->transform().localPosition = {10, 20, 0};
  item->AddComponent<Image>();
  auto* drag = item->AddComponent<OrvDragCloneComponent>();
  drag->SetManager(&mgr);
  auto e0 = At(10, 20);
  // No parent for the copy has been set, so the component warns and puts the copy beside the item,
  // under row.
  drag->OnBeginDrag(e0);
  EXPECT_TRUE(log.Has(LogType::Warning, "clonerParent == null"));
  GameObject* copy1 = drag->cloner.get();
  ASSERT_NE(copy1, nullptr);
  EXPECT_EQ(copy1->parent(), row);
  // The drag component is gone from the copy once a frame has passed.
  Engine::inst().Step(0.02f);
  EXPECT_EQ(copy1->GetComponent<OrvDragCloneComponent>(), nullptr);  // the copy is not draggable itself

  auto e1 = At(200, 200);
  drag->OnDrag(e1);
  EXPECT_NEAR(copy1->transform().position().x, 200, 1e-3f);
  EXPECT_NEAR(item->transform().position().x, 10, 1e-3f);  // the item stays in place
  // GetPosition follows the copy while one exists. The drop below depends on this: the slot is 20
  // away from the copy but about 277 away from the item.
  EXPECT_NEAR(drag->GetPosition().x, 200, 1e-3f);

  // A drop target near the copy, not near the item.
  auto* tg = GameObject::Create("slot");
  tg->transform().localPosition = {220, 200, 0};
  auto* slot = tg->AddComponent<OrvDropComponent>();
  slot->SetManager(&mgr);
  bool dropped = false;
  drag->OnDragEndEvent = [&](Vec2, bool d) { dropped = d; };
  drag->OnEndDrag(e1);
  EXPECT_TRUE(dropped);

  // A second drag while the first copy still exists destroys it first.
  Ref<GameObject> old(copy1);
  auto* parent2 = GameObject::Create("layer");
  drag->SetClonerParent(parent2);
  // This time the copy keeps its drag component. That component must point back to the original
  // through cloneSrc and must not inherit the original's cloner reference, or it would take itself
  // for its own copy.
  drag->clonerNoDragCom = false;
  drag->OnBeginDrag(e0);
  Engine::inst().Step(0.02f);
  EXPECT_FALSE(old);
  GameObject* copy2 = drag->cloner.get();
  ASSERT_NE(copy2, nullptr);
  EXPECT_EQ(copy2->parent(), parent2);
  auto* cdc = copy2->GetComponent<OrvDragCloneComponent>();
  ASSERT_NE(cdc, nullptr);
  EXPECT_EQ(cdc->cloneSrc.get(), drag);
  EXPECT_FALSE(cdc->cloner);

  // Sliding back: the copy ends on the item, the callback runs, the copy goes.
  drag->OnDrag(e1);
  int back = 0;
  drag->ClonerBackAni(0.1f, [&] { ++back; });
  Ref<GameObject> r2(copy2);
  // Six steps are 0.12 s, just past the 0.1 s slide, and also leave time for the copy to be
  // destroyed.
  for (int i = 0; i < 6; ++i) Engine::inst().Step(0.02f);
  EXPECT_EQ(back, 1);
  EXPECT_FALSE(r2);
  EXPECT_FALSE(drag->cloner);
  drag->ClonerBackAni(0.1f, [&] { ++back; });  // no copy: nothing
  EXPECT_EQ(back, 1);

  drag->OnBeginDrag(e0);
  Ref<GameObject> r3(drag->cloner.get());
  // Passing false only lets go of the copy. The separate reference r3 shows that the object itself
  // lives on, so whoever calls this takes over its clean-up.
  drag->SetCloneNull(false);
  EXPECT_FALSE(drag->cloner);
  Engine::inst().Step(0.02f);
  EXPECT_TRUE(r3);  // forgotten, not destroyed
}

TEST_F(PointerWidgetTest, JoystickReportsUnitDirection) {
  auto* joy = GameObject::Create("joy");
  joy->transform().sizeDelta = {300, 300};
  auto* knob = GameObject::Create("knob", joy);
  knob->transform().sizeDelta = {100, 100};
  auto* j = joy->AddComponent<OrvJoy>();
  j->content = knob;
  // Unrestricted movement without inertia leaves the joystick's own circle as the one limit on the
  // knob.
  j->movementType = ScrollRect::MovementType::Unrestricted;
  j->inertia = false;
  std::vector<Vec2> dirs;
  j->onDrag = [&](Vec2 d) { dirs.push_back(d); };
  // The radius is read after a frame has run. The knob limits below are measured against this
  // value of 70.
  Engine::inst().Step(0.02f);
  EXPECT_FLOAT_EQ(j->_mRadius, 70);
  auto e0 = At(0, 0);
  j->OnBeginDrag(e0);
  // (600, 800) has length 1000, so the reported direction is (0.6, 0.8). The knob is held on the
  // circle of radius 70, at about (42, 56).
  auto e1 = At(600, 800);
  j->OnDrag(e1);
  ASSERT_EQ(dirs.size(), 1u);
  EXPECT_NEAR(dirs[0].x, 0.6f, 1e-4f);
  EXPECT_NEAR(dirs[0].y, 0.8f, 1e-4f);
  Vec2 p = knob->transform().anchoredPosition();
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 70, 1e-3f);
  // A pull of 30 stays inside the circle, yet the reported direction is still the full unit vector
  // (0, 1) and not a fraction of it.
  auto e2 = At(0, 30);
  j->OnDrag(e2);
  EXPECT_NEAR(dirs[1].x, 0, 1e-5f);
  EXPECT_NEAR(dirs[1].y, 1, 1e-5f);
  EXPECT_NEAR(knob->transform().anchoredPosition().y, 30, 1e-3f);  // inside the circle: left where it is
}

// Set replaces what was there and Add appends to it. The second SetOnClick removes callback 1, and
// the two later additions run after callback 2 in the order they were added.
TEST_F(PointerWidgetTest, ListenerCallbacksSetAndAdd) {
  auto* go = GameObject::Create("x");
  std::vector<int> calls;
  UtilsUGUI::SetOnClick(go, [&](GameObject*) { calls.push_back(1); });
  UtilsUGUI::SetOnClick(go, [&](GameObject*) { calls.push_back(2); });
  auto e = At(0, 0);
  UIEventTriggerListener::Get(go)->OnPointerClick(e);
  EXPECT_EQ(calls, (std::vector<int>{2}));
  calls.clear();
  UtilsUGUI::AddOnClick(go, [&](GameObject*) { calls.push_back(3); });
  UtilsUGUI::AddOnClick(go, [&](GameObject*) { calls.push_back(4); });
  UIEventTriggerListener::Get(go)->OnPointerClick(e);
  EXPECT_EQ(calls, (std::vector<int>{2, 3, 4}));
  // Repeated calls must find the existing listener and not attach another, otherwise one click
  // would be handled several times.
  EXPECT_EQ(go->GetComponents<UIEventTriggerListener>().size(), 1u);

  Vec2 got{};
  UtilsUGUI::SetOnDrag(go, [&](GameObject*, Vec2 d) { got = d; });
  e.delta = {3, 4};
  UIEventTriggerListener::Get(go)->OnDrag(e);
  EXPECT_FLOAT_EQ(got.y, 4);
  // A null object has to be tolerated; getting past this line is the whole check.
  UtilsUGUI::SetOnClick(static_cast<GameObject*>(nullptr), [&](GameObject*) {});

  // Passing events on to a handler above.
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent);
  int parentClicks = 0;
  UtilsUGUI::SetOnClick(parent, [&](GameObject*) { ++parentClicks; });
  UtilsUGUI::SetOnClick(child, [&](GameObject*) {});
  UIEventTriggerListener::Get(child)->OnPointerClick(e);
  EXPECT_EQ(parentClicks, 0);
  // By default the child keeps the click to itself. With the flag set, its listener also hands the
  // event to the handler on the parent.
  UIEventTriggerListener::Get(child)->isPassEvent = true;
  UIEventTriggerListener::Get(child)->OnPointerClick(e);
  EXPECT_EQ(parentClicks, 1);
}

TEST_F(PointerWidgetTest, ColliderShowOutlinesRaycastTargets) {
  auto* a = GameObject::Create("a");
  a->transform().sizeDelta = {100, 50};
  a->AddComponent<Image>();
  auto* b = GameObject::Create("b");
  b->AddComponent<Image>()->raycastTarget = false;
  auto* show = GameObject::Create("dbg")->AddComponent<UGUIColliderShow>();
  // Only the image that accepts raycasts is outlined, so the four lines are the edges of a. Its
  // 100 by 50 rectangle is centred on the origin, which puts corner 2 at (50, 25).
  show->Collect();
  ASSERT_EQ(show->Lines().size(), 4u);
  EXPECT_EQ(show->Lines()[0].color, (Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(show->poses[2].x, 50);
  EXPECT_FLOAT_EQ(show->poses[2].y, 25);
}

}  // namespace
