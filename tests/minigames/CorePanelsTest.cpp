// The panels around a game: the revive offer, the game-over panel and the two-player panel.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ads/AdsWrap.h"
#include "minigames/core/CalOtherGameOverPanel.h"
#include "minigames/core/ContinuePanel.h"
#include "minigames/core/OtherGame2Panel.h"
#include "minigames/core/OtherGameMainWindow.h"
#include "minigames/core/OtherGamePanel.h"
#include "platform/PlayerPrefs.h"
#include "platform/render/HeadlessRenderer.h"
#include "tests/minigames/QuizFixture.h"
#include "utils/ObjectPoolManager.h"

namespace {

// Plays games to their end through the real panels and checks which panel opens next and what it
// shows. Answers go straight to the game with OnAnswerEvent, time passes by frames, and video
// results are sent by calling the ad callbacks. The two-player fixture does the same with a game
// for each side, and the drawing test walks through the same screens with a renderer attached.
// Timings build on each other: a wrong answer pauses for 3 s before the game is lost, and only
// then does the 9 s revive offer start.
class CorePanelsTest : public QuizFixture {
 protected:
  // Loads into the shared panel, so a second Start replaces the game of the first. The pointer is
  // read from the panel after two frames; fetch it anew after each Start.
  BaseGameUI* Start(CalGameModeType mode, int hard = 1) {
    panel = OtherGamePanel::inst();
    panel->SetDataAndShow(0, static_cast<int>(mode), hard);
    Frames(2);
    return panel->gameUI.get();
  }
  // Loses an endless game by a wrong answer after `rights` right ones.
  void LoseEndless(BaseGameUI* g, int rights) {
    // In this quiz the right button of question n is n % 4, and a right answer moves qIndex, so
    // both are read again in each round. With rights = 2, questions 0 and 1 get buttons 0 and 1,
    // then question 2 gets button 3, which is wrong. The 3.1 s outlast the pause after a wrong
    // answer.
    for (int i = 0; i < rights; ++i) g->OnAnswerEvent(g->questionMgr->GetAns(g->qIndex), g->qIndex % 4);
    g->OnAnswerEvent(g->questionMgr->GetAns(g->qIndex), (g->qIndex + 1) % 4);
    Seconds(3.1f);
  }
  // Calls what is hooked to the reward event, as a finished video would. A failed ASSERT leaves
  // only this helper, not the calling test.
  static void WatchVideo(int type) {
    auto reward = AdsWrap::OnLookVideo.Snapshot();
    ASSERT_TRUE(reward);
    reward(type);
  }
  OtherGamePanel* panel = nullptr;
};

TEST_F(CorePanelsTest, ALostEndlessGameIsOfferedARevive) {
  // Has to be set before the game is lost, as the ready video decides between the offer and the
  // game-over panel.
  videoReady = true;
  BaseGameUI* g = Start(CalGameModeType::Endless);
  LoseEndless(g, 2);
  ContinuePanel* offer = ContinuePanel::inst();
  ASSERT_TRUE(offer->isShowing);
  EXPECT_FALSE(CalOtherGameOverPanel::inst()->isShowing);
  EXPECT_FALSE(On(offer->btnSkip->gameObject()));
  // About 0.1 s of the offer already ran inside LoseEndless, so some 2.2 of its 9 s are gone; a
  // bar that empties evenly stands near 0.76.
  Seconds(2.1f);
  EXPECT_TRUE(On(offer->btnSkip->gameObject())) << "skip shows after 2 s";
  EXPECT_LT(offer->bar->fillAmount, 0.8f);

  // A video for another reward type does nothing; type 1 revives: new questions, score and time kept.
  WatchVideo(0);
  EXPECT_TRUE(offer->isShowing);
  const float used = g->useTime;
  WatchVideo(ContinuePanel::ReviveVideoType);
  EXPECT_FALSE(offer->isShowing);
  EXPECT_FALSE(g->isStop);
  EXPECT_EQ(g->rightCount, 2);
  EXPECT_EQ(g->qIndex, 0);
  EXPECT_GE(g->useTime, used);

  // Lost again, the offer left to run out: the game-over panel after 9 s.
  LoseEndless(g, 1);
  ASSERT_TRUE(offer->isShowing);
  // With the 0.1 s from LoseEndless this comes to 8.6 s, just short of 9; the next 0.6 s bring it
  // to 9.2.
  Seconds(8.5f);
  EXPECT_TRUE(offer->isShowing);
  Seconds(0.6f);
  EXPECT_FALSE(offer->isShowing);
  auto* over = CalOtherGameOverPanel::inst();
  ASSERT_TRUE(over->isShowing);
  // Two right answers before the revive and one after it.
  EXPECT_EQ(TextOf(over->score.get()), "3");

  // A video completed while the offer is hidden revives nothing.
  WatchVideo(ContinuePanel::ReviveVideoType);
  EXPECT_TRUE(g->isStop);
  EXPECT_TRUE(over->isShowing);
}

TEST_F(CorePanelsTest, TheOfferWaitsWhileTheReviveVideoPlays) {
  videoReady = true;
  BaseGameUI* g = Start(CalGameModeType::Endless);
  LoseEndless(g, 1);
  ContinuePanel* offer = ContinuePanel::inst();
  ASSERT_TRUE(offer->isShowing);
  Seconds(5.0f);
  TapNode(offer->btnRevive->gameObject());
  // 5 s before the tap and 12 s after it are well over 9 s, so the offer stays only if the tap
  // stopped the countdown.
  Seconds(12.0f);
  EXPECT_TRUE(offer->isShowing) << "a long video does not run the offer out";
  WatchVideo(ContinuePanel::ReviveVideoType);
  EXPECT_FALSE(g->isStop);
  EXPECT_EQ(g->rightCount, 1);

  // A skipped video: the countdown goes on from where it stood.
  LoseEndless(g, 0);
  ASSERT_TRUE(offer->isShowing);
  TapNode(offer->btnRevive->gameObject());
  Seconds(20.0f);
  EXPECT_TRUE(offer->isShowing);
  auto skipped = AdsWrap::OnLookVideoFailOrSkip.Snapshot();
  ASSERT_TRUE(skipped);
  skipped(ContinuePanel::ReviveVideoType);
  // Only about 0.1 s had run before the tap, so some 8.9 s are left once the video is skipped.
  Seconds(9.2f);
  EXPECT_FALSE(offer->isShowing);
  EXPECT_TRUE(CalOtherGameOverPanel::inst()->isShowing);
}

TEST_F(CorePanelsTest, WithoutAVideoOrInTimerModeTheGameOverPanelOpens) {
  struct Case {
    CalGameModeType mode;
    bool video;
  };
  // The Timer case has a video ready, which shows that the mode alone rules the offer out there.
  for (Case c : {Case{CalGameModeType::Endless, false}, Case{CalGameModeType::Timer, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    videoReady = c.video;
    BaseGameUI* g = Start(c.mode);
    if (c.mode == CalGameModeType::Endless)
      LoseEndless(g, 0);
    else
      Seconds(121.0f);
    EXPECT_FALSE(ContinuePanel::inst()->isShowing);
    auto* over = CalOtherGameOverPanel::inst();
    ASSERT_TRUE(over->isShowing);
    EXPECT_EQ(TextOf(over->titleBig.get()), Txt("游戏结束"));
    EXPECT_FALSE(On(over->eff->gameObject())) << "no burst for 0";
    EXPECT_FALSE(plat::PlayerPrefs::HasKey(CalGameExt::getBestKey(0, static_cast<int>(c.mode), 1)))
        << "a first best of 0 is not stored";
    // A panel left open would let the next case's isShowing check pass on the old result.
    over->Hide();
  }
}

TEST_F(CorePanelsTest, LoadingTheNextGameReturnsTheLastOnesQuestionsToThePool) {
  auto& pool = ObjectPoolManager::inst();
  const std::string key = ObjectPoolManager::KeyOf<CalGameData>();
  BaseGameUI* g = Start(CalGameModeType::Extrain);
  for (int i = 0; i < 30; ++i) g->OnAnswerEvent(g->questionMgr->GetAns(g->qIndex), g->qIndex % 4);
  // Answered questions stay in use while their game is loaded; it is the next Start that hands
  // them back.
  EXPECT_GE(pool.UsedCount(key), 30u);
  Start(CalGameModeType::Extrain);
  EXPECT_LE(pool.UsedCount(key), 2u) << "only the new game's first questions";
}

TEST_F(CorePanelsTest, TheGameOverPanelRaisesTheBestBeforeShowingIt) {
  CalGameExt::SetBestScore(0, 2, 1, 3);
  BaseGameUI* g = Start(CalGameModeType::Extrain);
  for (int i = 0; i < 5; ++i) g->OnAnswerEvent(g->questionMgr->GetAns(g->qIndex), g->qIndex % 4);
  // Practice does not end by itself, so toOver is called by hand. 64.6 s must show as 01:05: the
  // time is rounded, not cut to 01:04.
  Seconds(64.6f);
  g->toOver();
  auto* over = CalOtherGameOverPanel::inst();
  ASSERT_TRUE(over->isShowing);
  EXPECT_EQ(TextOf(over->score.get()), "5");
  EXPECT_EQ(TextOf(over->best.get()), "5");
  EXPECT_EQ(CalGameExt::GetBestScore(0, 2, 1), 5);
  EXPECT_EQ(TextOf(over->txtTime.get()), "01:05");
  EXPECT_EQ(TextOf(over->title.get()), Txt("练习模式"));
  EXPECT_EQ(TextOf(over->titleSub.get()), Txt("Normal"));
  EXPECT_TRUE(On(over->eff->gameObject()));

  // Replay: a fresh game on the same panel; home: both panels close.
  TapNode(over->btnReplay->gameObject());
  EXPECT_FALSE(over->isShowing);
  EXPECT_EQ(g->rightCount, 0);
  EXPECT_FALSE(g->isStop);
  g->toOver();
  TapNode(over->btnHome->gameObject());
  EXPECT_FALSE(over->isShowing);
  EXPECT_FALSE(panel->isShowing);
}

class CoreTwoPlayerTest : public QuizFixture {
 protected:
  // The base SetUp comes first because it sets up the paths and the fresh stage that the panel is
  // opened on.
  void SetUp() override {
    QuizFixture::SetUp();
    two = OtherGame2Panel::inst();
    two->SetDataAndShow(0);
    Frames(2);
  }
  void Score(BaseGameUI* g, int n) {
    for (int i = 0; i < n; ++i) g->OnAnswerEvent(g->questionMgr->GetAns(g->qIndex), g->qIndex % 4);
  }
  OtherGame2Panel* two = nullptr;
};

TEST_F(CoreTwoPlayerTest, BothPickThenPlayAndTheWinnersDifficultyKeepsTheBest) {
  EXPECT_TRUE(On(two->hardSelect.get()));
  EXPECT_FALSE(On(two->flagAndTs.get()));
  // Player 1 changes their mind before player 2 picks; the game waits for both.
  TapNode(two->hardbtns1->btns[0]->gameObject());
  TapNode(two->hardbtns1->btns[2]->gameObject());
  EXPECT_EQ(two->hardType1, 2);
  EXPECT_TRUE(On(two->hardbtns1->selected.get()));
  EXPECT_TRUE(On(two->hardSelect.get()));
  Key(plat::Key::Alpha8);  // player 2's second button
  EXPECT_EQ(two->hardType2, 1);
  EXPECT_FALSE(On(two->hardSelect.get()));
  EXPECT_TRUE(On(two->flagAndTs.get()));

  BaseGameUI* g1 = two->gameUI1.get();
  BaseGameUI* g2 = two->gameUI2.get();
  ASSERT_TRUE(g1 && g2);
  EXPECT_EQ(g1->hardType, 2);
  EXPECT_EQ(g2->hardType, 1);
  // Keys: 1-4 for the lower player, 7-0 for the upper one.
  Key(plat::Key::Alpha1);
  // Keys 7 and 8 are player 2's buttons 0 and 1, the right ones for questions 0 and 1. Player 1
  // has one point, player 2 two, and three after Score.
  Key(plat::Key::Alpha7);
  Key(plat::Key::Alpha8);
  EXPECT_EQ(g1->rightCount, 1);
  EXPECT_EQ(g2->rightCount, 2);
  EXPECT_EQ(TextOf(two->score2.get()), "2");
  Score(g2, 1);
  Seconds(121.0f);
  auto* over = CalOtherGameOverPanel::inst();
  ASSERT_TRUE(over->isShowing);
  EXPECT_EQ(TextOf(over->titleBig.get()), Txt("蓝方胜"));
  EXPECT_EQ(TextOf(over->score.get()), "3");
  EXPECT_EQ(TextOf(over->title.get()), "");
  EXPECT_EQ(CalGameExt::GetBestScore(0, 3, 1), 3) << "the winner's difficulty";
  // The loser's difficulty 2 gets no best from this match, so the draw below can be seen to raise
  // it from 0 to 2.
  EXPECT_EQ(CalGameExt::GetBestScore(0, 3, 2), 0);

  // Replay keeps both picks; a draw shows player 1's data.
  TapNode(over->btnReplay->gameObject());
  EXPECT_EQ(g1->rightCount, 0);
  EXPECT_EQ(g2->rightCount, 0);
  EXPECT_EQ(g1->hardType, 2);
  Score(g1, 2);
  Score(g2, 2);
  Seconds(121.0f);
  ASSERT_TRUE(over->isShowing);
  EXPECT_EQ(TextOf(over->titleBig.get()), Txt("不分胜负"));
  EXPECT_EQ(TextOf(over->titleSub.get()), Txt("Hard"));
  EXPECT_EQ(CalGameExt::GetBestScore(0, 3, 2), 2);
}

}  // namespace

namespace {

// Every panel in the day and the night look, drawn offscreen: the templates load cleanly and the frames draw.
// With MINIGAME_SHOTS=DIR the frames are kept as PNGs there for a person to look at.
class CoreDrawTest : public QuizFixture {};

TEST_F(CoreDrawTest, DrawsThePanelsByDayAndNightInTwoWindowShapes) {
  // Without the variable the frames are still drawn and only the saving is skipped.
  const char* dir = std::getenv("MINIGAME_SHOTS");
  videoReady = true;
  for (plat::Vec2 size : {plat::Vec2{540, 960}, plat::Vec2{1280, 720}}) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    plat::render::HeadlessRenderer renderer({w, h});
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    plat::Screen::SetSize(w, h);
    // The UI root is rebuilt after the screen size changes, so that the panels are laid out for
    // the new shape.
    UIManager::inst().Reset();
    UIManager::inst().Init();
    plat::UIRenderBridge::Attach(&renderer);
    const std::string shape = w > h ? "_wide" : "";
    auto shot = [&](const std::string& name, bool night) {
      Frames(2);
      if (!dir) return;
      std::filesystem::create_directories(dir);
      const std::string path = std::string(dir) + "/" + name + shape + (night ? "_night" : "_day") + ".png";
      EXPECT_TRUE(renderer.SavePNG(path)) << path;
    };
    for (bool night : {false, true}) {
      NightModeMgr::inst().IsOpen(night);
      OtherGameMainWindow::inst()->Show();
      shot("catalogue", night);
      OtherGamePanel* panel = OtherGamePanel::inst();
      panel->SetDataAndShow(0, static_cast<int>(CalGameModeType::Endless), 1);
      Frames(2);
      BaseGameUI* g = panel->gameUI.get();
      g->OnAnswerEvent(g->questionMgr->GetAns(0), 0);
      // Button 0 is right for question 0 but wrong for question 1, so this starts the pause.
      g->OnAnswerEvent(g->questionMgr->GetAns(1), 0);
      Seconds(1.0f);
      shot("endless_wrong", night);
      // 5.4 s after the wrong answer: 3 s of pause, then 2.4 s of offer, enough for the skip
      // button to show.
      Seconds(4.4f);
      shot("revive_offer", night);
      ContinuePanel::inst()->toOver();
      shot("game_over", night);
      CalOtherGameOverPanel::inst()->Hide();
      panel->Hide();
      OtherGame2Panel* two = OtherGame2Panel::inst();
      two->SetDataAndShow(0);
      two->hardbtns1->Select(1);
      shot("two_players_pick", night);
      two->hardbtns2->Select(2);
      two->gameUI1->OnAnswerEvent(two->gameUI1->questionMgr->GetAns(0), 0);
      shot("two_players_play", night);
      two->Hide();
      OtherGameMainWindow::inst()->Hide();
    }
    // The renderer dies at the end of this round, so the bridge must let go of it first.
    plat::UIRenderBridge::Attach(nullptr);
  }
  NightModeMgr::inst().IsOpen(false);
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
