// The quiz engine on the single-player panel: answers, the wrong-answer pause by mode, the clocks, the
// per-question limit, the note sequence and the keys.
#include <gtest/gtest.h>

#include "minigames/core/CalOtherGameOverPanel.h"
#include "minigames/core/ContinuePanel.h"
#include "minigames/core/OtherGamePanel.h"
#include "sudoku/play/StopPanel.h"
#include "tests/minigames/QuizFixture.h"

// Plays the quiz as a user does, by tapping buttons and pressing keys, and checks score, question
// index, sounds and clocks after each step. Start loads a game and hooks its end, so tests can
// count how often it was over and with what score. The quiz is predictable: question n is answered
// by button n % 4. Time limits are tested from both sides, just before and just after they run
// out.
PLAT_REGISTER_COMPONENT(TestQuizUI);

namespace {

class CorePlayTest : public QuizFixture {
 protected:
  // Wraps the game's DoOver and still calls the old handler, so the panel reacts as usual while
  // the test counts. This relies on each load setting DoOver afresh; otherwise the wrappers would
  // pile up and one end would count twice.
  BaseGameUI* Start(CalGameModeType mode, int hard = 0) {
    panel = OtherGamePanel::inst();
    panel->SetDataAndShow(0, static_cast<int>(mode), hard);
    Frames(2);
    BaseGameUI* g = panel->gameUI.get();
    EXPECT_NE(g, nullptr);
    if (g)
      g->DoOver = [this, old = g->DoOver](int32_t id, int32_t right, float used) {
        ++overs;
        lastRight = right;
        if (old) old(id, right, used);
      };
    return g;
  }
  AskBtnInt* Btn(BaseGameUI* g, int i) { return dynamic_cast<AskBtnInt*>(g->anses.at(i).get()); }
  // Taps the right (or a wrong) answer of the current question.
  void Answer(BaseGameUI* g, bool right) {
    // The wrong choice is the next button, wrapping round: for question 3 the right one is 3 and
    // the tapped wrong one 0.
    const int r = g->qIndex % 4;
    TapNode(Btn(g, right ? r : (r + 1) % 4)->gameObject());
  }
  static bool Marked(plat::Ref<plat::GameObject>& m) { return m && m->activeSelf(); }

  OtherGamePanel* panel = nullptr;
  // lastRight starts at -1, which no real score can be mistaken for.
  int overs = 0, lastRight = -1;
};

TEST_F(CorePlayTest, RightAnswersScoreAndMoveOnAtOnce) {
  BaseGameUI* g = Start(CalGameModeType::Extrain);
  ASSERT_EQ(g->anses.size(), 4u);
  EXPECT_EQ(TextOf(Btn(g, 2)->answer.get()), "3");
  Answer(g, true);
  Answer(g, true);
  EXPECT_EQ(g->rightCount, 2);
  EXPECT_EQ(g->qIndex, 2);
  EXPECT_EQ(TextOf(panel->score.get()), "2");
  EXPECT_TRUE(On(panel->score->gameObject()));
  EXPECT_FALSE(On(panel->cutdown->gameObject())) << "practice has no clock";
  EXPECT_EQ(sounds, (std::vector<std::string>{"se/right", "se/right"}));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(CorePlayTest, AWrongAnswerPausesThreeSecondsThenTheModeDecides) {
  struct Case {
    CalGameModeType mode;
    bool ends;
  };
  for (Case c : {Case{CalGameModeType::Endless, true}, Case{CalGameModeType::Timer, false},
                 Case{CalGameModeType::Extrain, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    overs = 0;
    BaseGameUI* g = Start(c.mode);
    // Compared only in Timer mode, where the pause after a wrong answer costs clock time.
    const float clockBefore = panel->cutdown->curSecond;
    AskBtnInt* right = Btn(g, 0);
    AskBtnInt* wrong = Btn(g, 1);
    TapNode(wrong->gameObject());
    EXPECT_TRUE(g->isErroring);
    EXPECT_TRUE(Marked(right->right)) << "the right answer is shown";
    EXPECT_TRUE(Marked(wrong->wrong)) << "and the tapped one marked wrong";
    EXPECT_EQ(sounds.back(), "se/error");
    EXPECT_EQ(TextOf(right->answer.get()), "1(2)");
    // Taps during the pause change nothing.
    TapNode(right->gameObject());
    EXPECT_EQ(g->rightCount, 0);
    EXPECT_EQ(g->qIndex, 0);
    Seconds(3.0f);
    EXPECT_FALSE(g->isErroring);
    if (c.ends) {
      EXPECT_EQ(overs, 1);
      EXPECT_TRUE(g->isStop);
    } else {
      EXPECT_EQ(overs, 0);
      EXPECT_EQ(g->qIndex, 1) << "the next question";
      EXPECT_FALSE(Marked(right->right));
      EXPECT_EQ(TextOf(right->answer.get()), "1");
    }
    if (c.mode == CalGameModeType::Timer) {
      EXPECT_LT(panel->cutdown->curSecond, clockBefore - 3.0f) << "the clock ran on";
    }
    // Closes the panel that the Endless case opened, so it does not stay over the next game.
    CalOtherGameOverPanel::inst()->Hide();
  }
}

TEST_F(CorePlayTest, TheClocksEndTheirGames) {
  // Timer: the 120 s clock, score hidden.
  BaseGameUI* g = Start(CalGameModeType::Timer);
  EXPECT_FALSE(On(panel->score->gameObject()));
  EXPECT_TRUE(On(panel->cutdown->gameObject()));
  Answer(g, true);
  Seconds(119.0f);
  EXPECT_EQ(overs, 0);
  Seconds(1.5f);
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(lastRight, 1);
  EXPECT_TRUE(CalOtherGameOverPanel::inst()->isShowing);
  CalOtherGameOverPanel::inst()->Hide();

  // Endless: the per-question limit (5 s in this quiz) runs out; a right answer starts it afresh.
  overs = 0;
  g = Start(CalGameModeType::Endless);
  // 4 s twice is more than the 5 s limit, so the game goes on only if the answer restarted it.
  // About 1 s of 5 is then left, a bar near 0.2, and the last 1.2 s run it out.
  Seconds(4.0f);
  Answer(g, true);
  Seconds(4.0f);
  EXPECT_EQ(overs, 0);
  EXPECT_GT(Btn(g, 0)->cdBar->fillAmount, 0.0f);
  EXPECT_LT(Btn(g, 0)->cdBar->fillAmount, 0.5f);
  Seconds(1.2f);
  EXPECT_EQ(overs, 1);
}

TEST_F(CorePlayTest, ThePausePanelStopsAndContinuesTheGame) {
  BaseGameUI* g = Start(CalGameModeType::Endless);
  TapNode(panel->btnClose->gameObject());
  EXPECT_TRUE(StopPanel::inst()->isShowing);
  EXPECT_TRUE(g->isStop);
  // Longer than the 5 s limit, so a clock that kept running would have ended the game.
  Seconds(8.0f);
  EXPECT_EQ(overs, 0) << "the question's limit stood still";
  const float used = g->useTime;
  StopPanel::DoContinue();
  StopPanel::inst()->Hide();
  EXPECT_FALSE(g->isStop);
  Seconds(1.0f);
  EXPECT_GT(g->useTime, used);
  // Replay from the pause panel: a fresh game.
  Answer(g, true);
  StopPanel::DoReplay();
  EXPECT_EQ(g->rightCount, 0);
  EXPECT_EQ(g->qIndex, 0);
}

TEST_F(CorePlayTest, RisingNotesWrapAfterTheEighthAndRestartAfterTenSeconds) {
  BaseGameUI* g = Start(CalGameModeType::Extrain);
  g->isPianoSe = true;
  // Nine answers one second apart: the ninth, with i = 8, is back at se/0.
  for (int i = 0; i < 9; ++i) {
    g->OnAnswerEvent(g->questionMgr->GetAns(g->qIndex), g->qIndex % 4);
    ++wallSecond;
  }
  EXPECT_EQ(sounds, (std::vector<std::string>{"se/0", "se/1", "se/2", "se/3", "se/4", "se/5", "se/6", "se/7", "se/0"}));
  // With the second added by the last round, 12 s lie between the notes. Without the restart the
  // next one would be se/1.
  wallSecond += 11;
  g->OnAnswerEvent(g->questionMgr->GetAns(g->qIndex), g->qIndex % 4);
  EXPECT_EQ(sounds.back(), "se/0");
}

TEST_F(CorePlayTest, DigitKeysTapTheAnswerButtons) {
  BaseGameUI* g = Start(CalGameModeType::Extrain);
  Key(plat::Key::Alpha1);  // question 0: answer 1 is right
  Key(plat::Key::Alpha2);  // question 1: answer 2
  EXPECT_EQ(g->rightCount, 2);
  Key(plat::Key::Alpha9);  // no ninth button
  EXPECT_EQ(g->qIndex, 2);
  // Under the pause panel the keys do nothing.
  StopPanel::inst()->Show();
  // Key 3 is the right answer to question 2, so an unchanged score shows that the key was ignored.
  Key(plat::Key::Alpha3);
  EXPECT_EQ(g->rightCount, 2);
}

TEST_F(CorePlayTest, ButtonsWithoutAnAnswerAreEmptiedOrHidden) {
  BaseGameUI* g = Start(CalGameModeType::Extrain);
  auto q = std::make_shared<CalGameData>();
  q->answers = {"7", "8"};
  q->rightIndex = 1;
  // Swaps question 0 in place; setQuesion then has to run again to bring its two answers onto the
  // four buttons.
  g->questionMgr->ans[0] = q;
  g->setQuesion();
  EXPECT_EQ(TextOf(Btn(g, 1)->answer.get()), "8");
  EXPECT_EQ(TextOf(Btn(g, 3)->answer.get()), "");
  EXPECT_EQ(g->rightAsk.get(), Btn(g, 1));
  plat::GameObject* go = plat::GameObject::Create("icon");
  auto* ib = go->AddComponent<AskBtnIcon>();
  ib->SetData(std::nullopt, nullptr, 0, false);
  EXPECT_FALSE(go->activeSelf());
  // Set before SetData, which uses it to turn the answer into the sprite path.
  ib->OnGetIcon = [](const std::string& a) { return "sprites/" + a; };
  ib->SetData(std::string("5"), nullptr, 0, true);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(ib->sp, "sprites/5");
}

}  // namespace
