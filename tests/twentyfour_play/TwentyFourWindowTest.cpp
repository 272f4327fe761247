// The 24 screen built from its template without a display, played with real pointer drags through the event
// system and with the keyboard: slot results, the final slot's gate, wins through fractions, the row's order,
// the loss and the pause panel's handlers.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ads/AdsWrap.h"
#include "ads/NetParamsExtends.h"
#include "framework/settings/NightModeMgr.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/Template.h"
#include "sudoku/play/LoseWindow.h"
#include "sudoku/play/StopPanel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenStage.h"
#include "tests/utils/TextContrast.h"
#include "twentyfour/TwentyFourMgr.h"
#include "twentyfour/play/TFScreenFit.h"
#include "twentyfour/play/TwentyFourWindow.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"

using plat::InputEvent;
using plat::Vec3;

namespace {

class TwentyFourWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("tf_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    oldData = plat::Application::persistentDataPath();
    oldRes = plat::Application::resourcesPath();
    plat::Application::persistentDataPath(root.string());
    plat::Application::resourcesPath(PUZZLE_TEST_RESOURCES);
    plat::PlayerPrefs::Reload();
    plat::Random::Seed(3);
    test_support::FreshScreenStage();
    // Interstitial requests are counted where the policy refuses them all.
    auto& row = NetParamsExtends::inst().data;
    if (!row) row = NetParamsExtends::DefaultRow();
    AdsWrap::interConditionType = InterAdConditionType::And;
    AdsWrap::ShowInterPerGameTimes = 1 << 30;
    AdsWrap::ShowInterPerSec = 1 << 30;
    AdsWrap::curInterTimes = 0;
    interToken = AdsWrap::OnNoShowInterOrUnForceVideo.Subscribe([this] { ++inters; });

    win = TwentyFourWindow::inst();
    ASSERT_NE(win, nullptr);
    g = win->gameComponents.get();
    ASSERT_NE(g, nullptr);
    win->SetDataAndShow(TFGameType::Endless, 0);
    Frames(40);
    inters = 0;
  }
  void TearDown() override {
    AdsWrap::OnNoShowInterOrUnForceVideo.Unsubscribe(interToken);
    plat::Engine::Reset();
    plat::Input::Clear();
    UIManager::inst().Reset();
    plat::Application::persistentDataPath(oldData);
    plat::Application::resourcesPath(oldRes);
    plat::PlayerPrefs::Reload();
    std::filesystem::remove_all(root);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60.0f);
  }
  static plat::Vec2 Px(const Vec3& world) { return plat::Screen::CanvasToPixel({world.x, world.y}); }
  static Vec3 Center(plat::Component* c) {
    plat::UICanvasRuntime::LayoutAll();
    plat::Vec2 p = plat::RectUtil::WorldCenter(c->transform());
    return {p.x, p.y, 0};
  }
  // Press on `from`, move in steps to `to`, release there; then let every slide finish.
  void Drag(plat::Component* from, const Vec3& to, bool release = true) {
    Vec3 a = Center(from);
    plat::Input::PushPointer(InputEvent::Type::PointerDown, Px(a));
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
      Vec3 p{a.x + (to.x - a.x) * i / 6.0f, a.y + (to.y - a.y) * i / 6.0f, 0};
      plat::Input::PushPointer(InputEvent::Type::PointerMove, Px(p));
      Frames(1);
    }
    if (!release) return;
    plat::Input::PushPointer(InputEvent::Type::PointerUp, Px(to));
    Frames(30);
  }
  void Drag(plat::Component* from, plat::Component* to) { Drag(from, Center(to)); }
  static void Tap(plat::Component* c) {
    ASSERT_NE(c, nullptr);
    plat::Vec2 px = Px(Center(c));
    plat::Input::PushPointer(InputEvent::Type::PointerDown, px);
    Frames(1);
    plat::Input::PushPointer(InputEvent::Type::PointerUp, px);
    Frames(40);
  }

  // Deals these four cards as if the dealer had, and lets them land.
  void Deal(std::vector<int> nums) {
    g->ResetStatus(TwentyFourData{std::move(nums)});
    Frames(40);
  }
  TFNumberDragComponent* RowCard(size_t k) const { return g->numberDragsCurrent.at(k).get(); }
  TFOpDragComponent* Tile(TFOpType op) const {
    for (auto& t : g->opDrags)
      if (t->type == op) return t.get();
    return nullptr;
  }
  OrvDropComponent* Place(int k) const { return g->numberDrops.at(static_cast<size_t>(k)).get(); }
  TFOpDrogComponent* OpPlace(int slot) const { return g->opDrops.at(static_cast<size_t>(slot)).get(); }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> out;
    for (auto& c : g->numberDragsCurrent) out.push_back(Shown(c->txt.get()));
    return out;
  }
  // What a number display shows: "n", "p/q" or "w p/q".
  static std::string Shown(FenShuComponent* f) {
    if (!f) return "<none>";
    if (f->goNum && f->goNum->activeSelf()) return f->txtZhengShu->text();
    std::string front = f->txtZhengShuF ? f->txtZhengShuF->text() : "";
    return (front.empty() ? "" : front + " ") + f->txtFenZi->text() + "/" + f->txtFenMu->text();
  }
  // One slot filled by drags: left card, operator, right card (row places at the moment of each drag).
  void FillSlot(int slot, size_t left, TFOpType op, size_t right) {
    Drag(RowCard(left), Place(slot * 2));
    Drag(Tile(op), OpPlace(slot));
    Drag(RowCard(right), Place(slot * 2 + 1));
  }
  static float Dist(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

  std::filesystem::path root;
  std::string oldData, oldRes;
  TwentyFourWindow* win = nullptr;
  TwentyFourComponents* g = nullptr;
  int inters = 0;
  int interToken = 0;
  LogCapture log;
};

}  // namespace

TEST_F(TwentyFourWindowTest, OpensWithADealtSolvablePuzzleAndCleanTemplate) {
  EXPECT_TRUE(win->isShowing);
  EXPECT_FALSE(win->btnNext->gameObject()->activeSelf());
  EXPECT_EQ(win->score->text(), "Endless");
  ASSERT_EQ(g->numberDragsCurrent.size(), 4u);
  std::string expr;
  const FenShu* f = g->fenshus.data();
  EXPECT_TRUE(TwentyFourMgr::inst().Try24(f[0].num, f[1].num, f[2].num, f[3].num, expr));
  for (size_t k = 0; k < 4; ++k) EXPECT_LT(Dist(RowCard(k)->transform().position(), g->poses[k]), 1) << k;
  EXPECT_FALSE(g->endDrop1->isEnabled());
  EXPECT_EQ(g->endDrop1->img->color, g->endDrop1->unEnableColor);
  EXPECT_EQ(plat::Templates::lastErrorCount(), 0);
  for (auto& e : log.Errors()) EXPECT_EQ(e.find("template"), std::string::npos) << e;
}

TEST_F(TwentyFourWindowTest, SlotResultsAreExactFractionsOrWholeNumbersAndJoinTheRowLast) {
  struct Case {
    std::vector<int> deal;
    std::string result;
    std::vector<std::string> row;
  };
  const Case cases[] = {
      {{8, 3, 5, 1}, "8/3", {"5", "1", "8/3"}},
      {{6, 3, 5, 1}, "2", {"5", "1", "2"}},
  };
  for (const Case& c : cases) {
    Deal(c.deal);
    FillSlot(0, 0, TFOpType::Div, 0);  // after the first card leaves, the second is first in the row
    EXPECT_TRUE(g->q1.isComplected);
    EXPECT_EQ(Shown(g->anwCom1->txt.get()), c.result);
    EXPECT_EQ(RowTexts(), c.row);
    EXPECT_LT(Dist(g->anwCom1->drager->transform().position(), g->poses[2]), 1) << "the result card slid in last";
    EXPECT_TRUE(g->anwCom1->drager->CanDrag);
    EXPECT_EQ(OpPlace(0)->txt->text(), "÷");
    EXPECT_LT(Dist(Tile(TFOpType::Div)->transform().position(), Tile(TFOpType::Div)->startPos), 1)
        << "the tile went home and can be used again";
  }
  const FenShu& r = g->fenshusAns[0];
  EXPECT_EQ(r.num, 2);
  EXPECT_EQ(r.fenzi, 0);
}

TEST_F(TwentyFourWindowTest, FinalSlotRefusesCardsAndOperatorsUntilBothStepsAreComplete) {
  Deal({1, 2, 3, 4});
  auto final_is_refused = [&] {
    TFNumberDragComponent* c = RowCard(0);
    Drag(c, Place(4));
    EXPECT_FALSE(g->q3.card1.has_value());
    EXPECT_EQ(g->numberDragsCurrent.back().get(), c) << "a refused card goes to the end of the row";
    Drag(Tile(TFOpType::Add), OpPlace(2));
    EXPECT_EQ(g->q3.ops, -1);
    EXPECT_FALSE(OpPlace(2)->draggerGo->activeSelf());
    EXPECT_EQ(g->endDrop1->img->color, g->endDrop1->unEnableColor);
    EXPECT_EQ(g->endOpDrop->img->color, g->endOpDrop->unEnableColor);
  };
  final_is_refused();
  FillSlot(0, 0, TFOpType::Add, 0);
  final_is_refused();
  // Slot 2 with the operator last: the gate opens on the step that completes it.
  Drag(RowCard(0), Place(2));
  Drag(RowCard(0), Place(3));
  EXPECT_FALSE(g->endDrop2->isEnabled());
  Drag(Tile(TFOpType::Mul), OpPlace(1));
  EXPECT_TRUE(g->endDrop1->isEnabled());
  EXPECT_TRUE(g->endDrop2->isEnabled());
  EXPECT_TRUE(g->endOpDrop->isEnabled());
  EXPECT_EQ(g->endDrop1->img->color, g->endDrop1->enableColor);
  EXPECT_NE(g->endDrop1->enableColor, g->endDrop1->unEnableColor);
  Drag(RowCard(0), Place(4));
  EXPECT_TRUE(g->q3.card1.has_value());
}

// 3, 3, 8, 8 is never dealt (its only way passes through fractions) but the screen must still take it:
// 8 / 3, then 3 - 8/3 with the result card (the ((a o b) o c) o d shape), then 8 / (1/3).
TEST_F(TwentyFourWindowTest, ExactlyTwentyFourThroughFractionsWinsAndDealsTheNextPuzzleAtOnce) {
  Deal({3, 3, 8, 8});
  int wins = 0;
  auto onWin = g->OnWin;
  g->OnWin = [&] {
    ++wins;
    onWin();
  };
  FillSlot(0, 2, TFOpType::Div, 0);  // 8 / 3; row: 3 8 8/3
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"3", "8", "8/3"}));
  FillSlot(1, 0, TFOpType::Sub, 1);  // 3 - 8/3; row: 8 1/3
  EXPECT_EQ(Shown(g->anwCom2->txt.get()), "1/3");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"8", "1/3"}));
  EXPECT_EQ(inters, 0);
  const int lvl = win->lvl;
  FillSlot(2, 0, TFOpType::Div, 0);  // 8 / (1/3)
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(win->lvl, lvl + 1);
  EXPECT_EQ(inters, 1) << "the win asks for one interstitial";
  EXPECT_FALSE(WindowInst<LoseWindow>::exists() && LoseWindow::inst()->isShowing);
  // A fresh, solvable deal with every slot empty and every piece back in play.
  EXPECT_FALSE(g->q1.isComplected || g->q2.isComplected || g->q3.isComplected);
  EXPECT_FALSE(g->endDrop1->isEnabled());
  ASSERT_EQ(g->numberDragsCurrent.size(), 4u);
  std::string expr;
  EXPECT_TRUE(
      TwentyFourMgr::inst().Try24(g->fenshus[0].num, g->fenshus[1].num, g->fenshus[2].num, g->fenshus[3].num, expr));
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(RowCard(k)->CanDrag) << k;
    EXPECT_LT(Dist(RowCard(k)->transform().position(), g->poses[k]), 1) << k;
  }
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(Place(k)->CanFill || k >= 4) << k;
  EXPECT_EQ(Shown(g->anwCom1->txt.get()), "?");
  EXPECT_FALSE(g->anwCom1->drager->CanDrag);
}

TEST_F(TwentyFourWindowTest, ACardReleasedOutsideAnyPlaceGoesLastAndTheRowClosesTheGapAtDragStart) {
  Deal({1, 2, 3, 4});
  TFNumberDragComponent* first = RowCard(0);
  Vec3 away{540, 1000, 0};  // between the slots and the row, near no place
  Drag(first, away, false);
  ASSERT_TRUE(first->isDraging);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"2", "3", "4"}));
  Frames(20);
  for (size_t k = 0; k < 3; ++k)
    EXPECT_LT(Dist(RowCard(k)->transform().position(), g->poses[k]), 1) << "closed while still dragging: " << k;
  plat::Input::PushPointer(InputEvent::Type::PointerUp, Px(away));
  Frames(30);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"2", "3", "4", "1"}));
  EXPECT_EQ(first->pos, 3);
  EXPECT_LT(Dist(first->transform().position(), g->poses[3]), 1);
  EXPECT_TRUE(first->CanDrag);
  EXPECT_EQ(first->gameObject()->parent(), first->parent.get()) << "back under its own parent";
}

TEST_F(TwentyFourWindowTest, ALossOpensTheLoseWindowWhoseReplayDealsAFreshPuzzle) {
  Deal({1, 1, 1, 2});  // nothing makes 24
  const int shakes = plat::Device::VibrateCount();
  FillSlot(0, 0, TFOpType::Add, 0);
  FillSlot(1, 0, TFOpType::Add, 0);
  FillSlot(2, 0, TFOpType::Add, 0);
  ASSERT_TRUE(WindowInst<LoseWindow>::exists());
  LoseWindow* lose = LoseWindow::inst();
  EXPECT_TRUE(lose->isShowing);
  EXPECT_EQ(plat::Device::VibrateCount(), shakes + 1);
  EXPECT_TRUE(g->q3.isComplected) << "the board keeps its last state behind the lose window";
  const int lvl = win->lvl;
  Tap(lose->btn_restart.get());
  Frames(20);
  EXPECT_FALSE(lose->isShowing);
  EXPECT_EQ(inters, 1);
  EXPECT_EQ(win->lvl, lvl);
  EXPECT_FALSE(g->q1.isComplected);
  std::vector<int> dealt;
  for (auto& f : g->fenshus) dealt.push_back(f.num);
  EXPECT_NE(dealt, (std::vector<int>{1, 1, 1, 2})) << "a freshly drawn puzzle, never the lost one";

  // Lost again, the lose window's close leaves the screen after one interstitial request.
  Deal({1, 1, 1, 2});
  FillSlot(0, 0, TFOpType::Add, 0);
  FillSlot(1, 0, TFOpType::Add, 0);
  FillSlot(2, 0, TFOpType::Add, 0);
  ASSERT_TRUE(lose->isShowing);
  Tap(lose->btn_close.get());
  Frames(60);
  EXPECT_FALSE(lose->isShowing);
  EXPECT_FALSE(win->isShowing);
  EXPECT_EQ(inters, 2);
}

TEST_F(TwentyFourWindowTest, PausePanelReplayDealsANewPuzzleAndBackHomeClosesWithoutItsOwnInterstitial) {
  Deal({1, 2, 3, 4});
  Drag(RowCard(0), Place(0));
  ASSERT_TRUE(g->q1.card1.has_value());
  Tap(win->btnClose.get());
  ASSERT_TRUE(StopPanel::inst()->isShowing) << "the close button pauses rather than closes";
  EXPECT_TRUE(win->isShowing);
  const int lvl = win->lvl;
  StopPanel::DoReplay();
  EXPECT_EQ(win->lvl, lvl + 1);
  EXPECT_EQ(inters, 0);
  EXPECT_FALSE(g->q1.card1.has_value()) << "a new deal empties the slots";
  EXPECT_EQ(g->numberDragsCurrent.size(), 4u);
  int bannerHides = 0;
  AdsWrap::OnHideBanner = [&] { ++bannerHides; };
  StopPanel::DoBackHome();
  Frames(60);
  AdsWrap::OnHideBanner = nullptr;
  EXPECT_FALSE(win->isShowing);
  EXPECT_EQ(inters, 0);
  EXPECT_EQ(bannerHides, 1) << "the banner goes with the screen";
}

TEST_F(TwentyFourWindowTest, KeysPickCardsAndOperatorsIntoTheFirstIncompleteSlotAndSolveAPuzzle) {
  Deal({3, 3, 8, 8});
  auto key = [](plat::Key k) {
    plat::Input::PushKey(k, true);
    Frames(1);
    plat::Input::PushKey(k, false);
    Frames(20);
  };
  auto type = [](const char* s) {
    plat::Input::PushText(s);
    Frames(20);
  };
  const int lvl = win->lvl;
  key(plat::Key::Alpha3);  // 8 -> slot 1 left
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"3", "3", "8"}));
  key(plat::Key::Backspace);  // no undo
  EXPECT_TRUE(g->q1.card1.has_value());
  type("/");
  key(plat::Key::Alpha1);  // 3 -> slot 1 right: 8/3
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"3", "8", "8/3"}));
  key(plat::Key::Alpha4);  // no fourth card: nothing
  EXPECT_EQ(g->numberDragsCurrent.size(), 3u);
  key(plat::Key::Alpha1);  // 3 -> slot 2 left
  key(plat::Key::Alpha2);  // 8/3 -> slot 2 right (left is taken)
  EXPECT_FALSE(g->q3.card1.has_value());
  type("x");  // slot 2's operator place is the open one; the final slot is still shut
  EXPECT_EQ(g->q2.ops, static_cast<int>(TFOpType::Mul));
  EXPECT_EQ(Shown(g->anwCom2->txt.get()), "8");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"8", "8"}));
  type("-");
  key(plat::Key::Alpha1);
  key(plat::Key::Alpha1);  // 8 - 8 = 0: a loss, not a win
  EXPECT_EQ(win->lvl, lvl);
  ASSERT_TRUE(WindowInst<LoseWindow>::exists());
  EXPECT_TRUE(LoseWindow::inst()->isShowing);
  key(plat::Key::Alpha1);  // the lose window is on top: keys do nothing to the board
  EXPECT_TRUE(g->numberDragsCurrent.empty());

  Tap(LoseWindow::inst()->btn_restart.get());
  Frames(20);
  Deal({3, 3, 8, 8});
  for (const char* step : {"3", "/", "1", "1", "-", "2", "1", "/", "1"}) {
    if (*step >= '0' && *step <= '9')
      key(static_cast<plat::Key>(static_cast<int>(plat::Key::Alpha0) + (*step - '0')));
    else
      type(step);
  }
  EXPECT_EQ(win->lvl, lvl + 1) << "8 / (3 - 8/3) by keys wins";
}

TEST(TFScreenFitTest, TheLayoutShrinksToFitShortAndNarrowScreensOnly) {
  const plat::Vec2 design{1080, 1770};
  struct Case {
    plat::Vec2 screen;
    float scale;
  };
  const Case cases[] = {
      {{1080, 1920}, 1.0f},                  // the design screen: the banner's 150 units stay free
      {{1080, 2400}, 1.0f},                  // taller: never enlarged
      {{1080, 607}, (607.0f - 150) / 1770},  // a wide window
      {{900, 1920}, 900.0f / 1080},          // narrower than the design
  };
  for (const Case& c : cases) EXPECT_NEAR(TFScreenFit::ScaleFor(c.screen, design, 150), c.scale, 1e-4) << c.screen.y;
}

namespace {
// The 24 screen at night, drawn offscreen: every text readable against what lies under it. The faint "?" in an
// empty slot only marks where a card goes (like the mark of an inactive control) and is left out.
TEST_F(TwentyFourWindowTest, EveryTextIsReadableAtNight) {
  plat::render::HeadlessRenderer renderer({1080, 1920});
  ASSERT_TRUE(renderer.Ok()) << renderer.Error();
  plat::UIRenderBridge::Attach(&renderer);
  for (plat::Text* t : win->gameObject()->GetComponentsInChildren<plat::Text>())
    if (t->gameObject()->name() == "hint" && t->text() == "?") t->enabled(false);
  NightModeMgr::inst().IsOpen(true);
  const auto faults = text_contrast::LowContrastTexts(renderer, win->gameObject(), Frames, "twentyfour");
  NightModeMgr::inst().IsOpen(false);
  plat::UIRenderBridge::Attach(nullptr);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}
}  // namespace
