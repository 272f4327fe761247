/*
 * Exercises the UI layer through its singletons: the window stack, the slide transitions, the
 * pooled message boxes and tips, and the binding of screen children by path. The fixture resets
 * the engine and rebuilds the UI before each test. Test windows write their hook calls to one
 * shared log, so a test can check the order of calls across windows. Time moves only when a test
 * steps frames, which makes the animation and timeout checks independent of the real clock.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "tests/support/LogCapture.h"
#include "ui/pointer/OrvButton.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIBind.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTransform.h"
#include "utils/SceneObjectPoolManager.h"

using namespace plat;

namespace {
std::vector<std::string> g_log;

// Turns each hook call into a "tag.Hook" entry in the shared log, so calls on different windows
// form one ordered list that a test can compare as a whole.
class NamedWin : public Window {
  PLAT_COMPONENT(NamedWin)
 public:
  std::string tag;
  void DoTop() override { g_log.push_back(tag + ".DoTop"); }
  void DoShow() override { g_log.push_back(tag + ".DoShow"); }
  void DoHide() override { g_log.push_back(tag + ".DoHide"); }
};

class WindowSystemTest : public ::testing::Test {
 protected:
  // The log is cleared last, so entries written while the UI is being reset or initialised cannot
  // reach a test that compares the log exactly.
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
    UIManager::inst().Reset();
    UIManager::inst().Init();
    g_log.clear();
  }
  // The tag is set after AddComponent, so a hook running during the add would log an empty tag.
  // The window is created but not shown; the caller decides when it enters the stack.
  NamedWin* Make(const std::string& tag) {
    auto* go = GameObject::Create(tag, WindowManager::inst().parent.get());
    auto* w = go->AddComponent<NamedWin>();
    w->tag = tag;
    return w;
  }
  // Runs n fixed steps of 1/60 s, so 9 frames are 0.15 s and 18 frames 0.3 s.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::inst().Step(1.0f / 60);
  }
};
}  // namespace

TEST_F(WindowSystemTest, RootHasItsContainersAndScreenSize) {
  auto& ui = UIManager::inst();
  ASSERT_TRUE(ui.root);
  EXPECT_NE(ui.root->FindChild("windows"), nullptr);
  EXPECT_NE(ui.root->FindChild("message"), nullptr);
  ASSERT_NE(ui.root->FindChild("top"), nullptr);
  EXPECT_FALSE(ui.root->FindChild("top")->activeSelf());
  EXPECT_EQ(WindowManager::inst().StartDepth, 100);
  EXPECT_FLOAT_EQ(ui.w, 1080);

  CanvasScaler s;
  s.referenceResolution = {1080, 1920};
  int w, h;
  // With match 0 the width is pinned to the reference: 1080 wide, and 1600 * 1080 / 720 = 2400
  // high.
  s.matchWidthOrHeight = 0;
  UIManager::ComputeScreenSize(&s, 720, 1600, w, h);
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 2400);
  // With match 1 the height is pinned to 1920, and the width follows as 1200 * 1920 / 1920 = 1200.
  s.matchWidthOrHeight = 1;
  UIManager::ComputeScreenSize(&s, 1200, 1920, w, h);
  EXPECT_EQ(h, 1920);
  EXPECT_EQ(w, 1200);
  // Without a scaler the width comes back unscaled.
  UIManager::ComputeScreenSize(nullptr, 540, 960, w, h);
  EXPECT_EQ(w, 540);
}

TEST_F(WindowSystemTest, StackRules) {
  auto& wm = WindowManager::inst();
  NamedWin* a = Make("a");
  NamedWin* b = Make("b");
  a->Show();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.DoTop", "a.DoShow"})) << "DoTop before DoShow";
  b->Show();
  a->Show();  // already on the stack: moves to the top, no duplicate
  EXPECT_EQ(wm.WindowCount(), 2);
  EXPECT_EQ(wm.topWindow(), a);
  // Only a and b sit under this parent, so index 1 is the last sibling: the object order follows
  // the stack order.
  EXPECT_EQ(a->gameObject()->GetSiblingIndex(), 1);
  EXPECT_TRUE(wm.IsWindowTop<NamedWin>());

  g_log.clear();
  a->Hide();
  EXPECT_EQ(g_log, (std::vector<std::string>{"b.DoTop", "a.DoHide"})) << "the new top hears first";
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(wm.topWindow(), b);

  g_log.clear();
  // The stack holds only b here. Showing a logs a.DoTop and a.DoShow; hiding b from below then
  // logs a.DoTop again, before b.DoHide.
  a->Show();
  b->Hide();  // not on top: the top is still re-notified
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.DoTop", "a.DoShow", "a.DoTop", "b.DoHide"}));
  EXPECT_EQ(wm.GetWindow(5), nullptr);
  // Null is ignored by both calls, so the count stays at the one window left, a.
  wm.AddWindow(nullptr);
  wm.RemoveWindow(nullptr);
  EXPECT_EQ(wm.WindowCount(), 1);
}

TEST_F(WindowSystemTest, SlideInBlocksInputUntilItEnds) {
  NamedWin* a = Make("a");
  NamedWin* b = Make("b");
  GameObject* top = UIManager::inst().root->FindChild("top");
  int ended = 0;
  // The stack is empty, so there is nothing to slide over: the callback runs inside the call and
  // the "top" object stays inactive.
  b->ShowByTransform([&] { ++ended; }, static_cast<int>(TransformType::LeftToRight));
  EXPECT_EQ(ended, 1) << "nothing shown before: no animation";
  EXPECT_FALSE(top->activeSelf());

  // Leaves a as the only shown window, so the next transition has a window to slide over.
  b->Hide();
  a->Show();
  b->ShowByTransform([&] { ++ended; }, static_cast<int>(TransformType::LeftToRight));
  EXPECT_TRUE(top->activeSelf());
  EXPECT_EQ(WindowManager::inst().topWindow(), a) << "the previous top still covers the entering window";
  // The change of top window happens on the first stepped frame, not in the call. That frame also
  // places b at its start, -540, half of the 1080 width.
  Frames(1);
  EXPECT_EQ(WindowManager::inst().topWindow(), b);
  EXPECT_FLOAT_EQ(b->PanelTransform().localPosition.x, -540);
  Frames(9);  // 0.15 s
  EXPECT_NEAR(b->PanelTransform().localPosition.x, -270, 1);
  EXPECT_EQ(ended, 1);
  // Completes 18 frames after the start position, 0.3 s in all. Only then does the callback run
  // and the "top" object go inactive again.
  Frames(9);
  EXPECT_FLOAT_EQ(b->PanelTransform().localPosition.x, 0);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(top->activeSelf());
}

TEST_F(WindowSystemTest, HideByTransformSlidesTheLowerWindowInOrHidesAtOnce) {
  NamedWin* a = Make("a");
  NamedWin* b = Make("b");
  a->Show();
  b->Show();
  bool done = false;
  // b covers a, so there is nothing to animate: a is hidden and the callback has run before the
  // call returns.
  a->HideByTransform([&] { done = true; }, 0);  // not on top
  EXPECT_TRUE(done);
  EXPECT_FALSE(a->isShowing);

  // Puts a back above b, so this time hiding it reveals a window that can slide in.
  a->Show();
  done = false;
  a->HideByTransform([&] { done = true; }, static_cast<int>(TransformType::RightToLeft));
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_FLOAT_EQ(b->PanelTransform().localPosition.x, 540);
  // With the first frame this makes 21 frames, or 0.35 s, past the end of a 0.3 s slide, so the
  // test does not depend on the exact last frame.
  Frames(20);
  EXPECT_TRUE(done);
  EXPECT_FALSE(a->isShowing);
  EXPECT_EQ(WindowManager::inst().topWindow(), b);
}

TEST_F(WindowSystemTest, MessageBoxesComeFromThePoolAndGoBack) {
  auto& mb = MessageBoxManager::inst();
  int left = 0, right = 0;
  // Each box gets a callback for one button and null for the other, so the two counters show that
  // every click reached its own box.
  mb.ShowMessageBox(
      "first?", [&] { ++left; }, nullptr);
  mb.ShowMessageBox("second?", nullptr, [&] { ++right; });
  EXPECT_TRUE(mb.isShowingMsgBox());
  auto boxes = mb.parent->GetComponentsInChildren<MessageBox>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->contentTxt->text(), "first?");
  EXPECT_FALSE(boxes[0]->txt1->text().empty()) << "the yes/no texts come from the language table";
  // A click runs the callback and also sends the box back to the pool, which is why both boxes
  // count as pooled afterwards.
  boxes[0]->btn1->OnClick(boxes[0]->btn1->gameObject());
  boxes[1]->btn2->OnClick(boxes[1]->btn2->gameObject());
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
  EXPECT_FALSE(mb.isShowingMsgBox());
  EXPECT_EQ(SceneObjectPoolManager::inst()->PooledCount("messageBox"), 2);
  mb.ShowMessageBox("again");
  EXPECT_EQ(SceneObjectPoolManager::inst()->PooledCount("messageBox"), 1) << "reused, not rebuilt";
}

TEST_F(WindowSystemTest, MessageTipHidesItselfAfterItsTime) {
  auto& mb = MessageBoxManager::inst();
  // 0.1 s is 6 frames. The checks at 4 and 8 frames leave two frames of margin on each side, so
  // float rounding of the step cannot decide the result.
  mb.ShowMessageTip("saved", 0.1f);
  auto tips = mb.parent->GetComponentsInChildren<MessageTip>();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]->txt->text(), "saved");
  Frames(4);
  EXPECT_TRUE(tips[0]->gameObject()->activeSelf());
  Frames(4);
  // The tip goes back to the pool instead of being destroyed, so the pointer taken earlier can
  // still be read here.
  EXPECT_FALSE(tips[0]->gameObject()->activeSelf());
  EXPECT_EQ(SceneObjectPoolManager::inst()->PooledCount("messageTip"), 1);
}

// A screen's fields come from fixed paths; a template that lacks one leaves the field empty and says which
// screen and path, instead of failing silently or crashing later.
TEST_F(WindowSystemTest, BindingFindsChildrenAndNamesTheScreenAndPathOfWhatIsMissing) {
  LogCapture log;
  GameObject* screen = GameObject::Create("demoScreen", WindowManager::inst().parent.get());
  // The inner Create runs first and makes "top" under the screen, giving the path top/btnClose.
  GameObject* btn = GameObject::Create("btnClose", GameObject::Create("top", screen));
  btn->AddComponent<Image>();
  auto* button = btn->AddComponent<OrvButton>();

  EXPECT_EQ(ui_bind::Get<OrvButton>(screen, "top/btnClose"), button);
  EXPECT_EQ(ui_bind::Child(screen, "top"), screen->FindChild("top"));
  EXPECT_TRUE(log.Errors().empty());

  EXPECT_EQ(ui_bind::Get<OrvButton>(screen, "top/btnOk"), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "demoScreen")) << "the screen is named";
  EXPECT_TRUE(log.Has(LogType::Error, "top/btnOk")) << "the path is named";
  // Drops the errors of the missing path, so the next check counts only those of the missing
  // component.
  log.Clear();
  EXPECT_EQ(ui_bind::Get<Text>(screen, "top/btnClose"), nullptr) << "child there, component not";
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("demoScreen"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("top/btnClose"), std::string::npos);
  EXPECT_EQ(ui_bind::Get<OrvButton>(nullptr, "top/btnClose"), nullptr) << "no screen object: nothing to bind";
}
