/*
 * Plays the sorting game on its resource by calling the balloons' click handlers and stepping the
 * engine. Start seeds the random numbers and opens a play area whose ends of game land in overs,
 * while the balloons' sounds are collected in sounds. The list ui->balls is in the right popping
 * order, so a test picks a correct or a wrong tap simply by index. Time in the tests passes
 * through Run, which lets them look at the state just before and just after a tween or a pause
 * ends.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/sort/SortGameUI.h"
#include "tests/minigames/CoreFixture.h"
#include "tests/minigames/PlayAreaStart.h"

using namespace plat;

namespace {

class SortGameUITest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    // The hook is static and captures this fixture, so it has to be taken back in TearDown.
    Balloon::OnPlaySe = [this](const std::string& s) { sounds.push_back(s); };
  }
  void TearDown() override {
    // Cleared while the fixture still exists; a balloon popped later would otherwise write into a
    // destroyed sounds list.
    Balloon::OnPlaySe = nullptr;
    MiniGameFixture::TearDown();
  }

  // The same seed deals the same balloons, which the frame rate test relies on. The play area
  // keeps a reference to overs, so ends from several starts within one test gather in the same
  // list.
  SortGameUI* Start(CalGameModeType mode, CalGameHardType hard, uint64_t seed = 3) {
    SortGameUI* ui =
        StartPlayArea<SortGameUI>("gameSort", OperationGameType::Sort, mode, static_cast<int>(hard), overs, seed);
    score = ui ? ui->score.get() : nullptr;
    return ui;
  }
  void Run(float seconds, float dt = 1.0f / 60) {
    // The small slack absorbs the rounding of the summed t. Run(0.5f) should take 30 steps of
    // 1/60; a sum that ends just below 0.5 would otherwise add a 31st.
    for (float t = 0; t < seconds - 1e-4f; t += dt) Engine::inst().Step(dt);
  }
  std::vector<Balloon*> Balls(SortGameUI* ui) {
    std::vector<Balloon*> out;
    for (auto& r : ui->balls) out.push_back(r.get());
    return out;
  }
  // Goes straight to the handler without a hit test, so a tap that has no effect was refused by
  // the game's own state and not caught by something drawn above the balloon.
  static void Tap(Balloon* b) { b->OnClick(b->fenShu, b); }
  int Count(const std::string& s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }

  Text* score = nullptr;
  std::vector<int> overs;
};

TEST_F(SortGameUITest, BalloonsCarryTheNumbersInRankOrderInsideTheField) {
  SortGameUI* ui = Start(CalGameModeType::Timer, CalGameHardType::Hard, 5);
  EXPECT_LT(ui->left, ui->right);
  EXPECT_GT(ui->top, ui->bottom);
  for (int q = 0; q < 12; ++q) {
    // Fetched again for each question, since the number of balloons may differ from one to the
    // next.
    auto balls = Balls(ui);
    ASSERT_EQ(balls.size(), ui->numFenShus.size());
    ASSERT_GE(balls.size(), 3u);
    for (size_t i = 0; i < balls.size(); ++i) {
      Balloon* b = balls[i];
      EXPECT_EQ(b->gameObject()->name(), "ball" + std::to_string(i));
      EXPECT_EQ(b->fenShu, ui->numFenShus[i]);
      EXPECT_GE(b->radius, b->radiusZone.x);
      EXPECT_LE(b->radius, b->radiusZone.y);
      // The picture is scaled by radius over 256, so a radius of 128 gives a scale of 0.5.
      EXPECT_FLOAT_EQ(b->ballTf->transform().localScale.x, b->radius / 256);
      // The number reads as the balloon's value: a whole number with its sign, or numerator over denominator.
      auto* shown = b->numFenShu.get();
      const FenShu& fs = *b->fenShu;
      if (fs.fenmu != 0) {
        EXPECT_TRUE(shown->goFenShu->activeSelf());
        EXPECT_FALSE(shown->goNum->activeSelf());
        EXPECT_EQ(shown->txtFenZi->text(), std::to_string(fs.fenzi));
        EXPECT_EQ(shown->txtFenMu->text(), std::to_string(fs.fenmu));
      } else {
        EXPECT_TRUE(shown->goNum->activeSelf());
        EXPECT_EQ(shown->txtZhengShu->text(), std::to_string(fs.num));
      }
    }
    // Each balloon has a colour of the list, none the same as another's.
    for (size_t i = 0; i < balls.size(); ++i) {
      EXPECT_NE(std::find(ui->colors.begin(), ui->colors.end(), balls[i]->c), ui->colors.end());
      EXPECT_EQ(balls[i]->ballIcon->color, balls[i]->c);
      // Comparing only with earlier balloons covers each pair once: five balloons make ten
      // comparisons.
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(balls[i]->c == balls[j]->c) << i << " and " << j;
    }
    // The balloons start apart and stay inside the field while they drift and bump.
    for (size_t i = 0; i < balls.size(); ++i)
      for (size_t j = i + 1; j < balls.size(); ++j) {
        auto a = balls[i]->transform().localPosition, c = balls[j]->transform().localPosition;
        // Two circles are apart when their centres are at least the sum of the radii away. Centres
        // 30 across and 40 up are 50 apart, so radii of 20 and 30 just touch and still pass.
        EXPECT_GE(std::hypot(a.x - c.x, a.y - c.y), balls[i]->radius + balls[j]->radius);
      }
    Run(4);
    for (Balloon* b : balls) {
      const auto p = b->transform().localPosition;
      // Four units of slack are allowed at each border: with left at -300, a balloon of radius 50
      // may have its centre as far out as -254.
      EXPECT_GE(p.x - b->radius, ui->left - 4);
      EXPECT_LE(p.x + b->radius, ui->right + 4);
      EXPECT_GE(p.y - b->radius, ui->bottom - 4);
      EXPECT_LE(p.y + b->radius, ui->top + 4);
    }
    // Popping in list order answers the question, and the last tap already brings up the next one.
    // The loop therefore walks the copied list and not ui->balls, which that tap may change.
    for (Balloon* b : balls) Tap(b);
  }
  EXPECT_EQ(ui->rightCount, 12);
}

TEST_F(SortGameUITest, PoppingInOrderScoresOnlyWhenTheLastBalloonPops) {
  SortGameUI* ui = Start(CalGameModeType::Extrain, CalGameHardType::Normal);
  Run(0.5f);
  auto balls = Balls(ui);
  ASSERT_EQ(balls.size(), 5u);
  // Stops before the last balloon. Writing i + 1 < size also avoids the unsigned wrap that size -
  // 1 would have on an empty list.
  for (size_t i = 0; i + 1 < balls.size(); ++i) {
    Tap(balls[i]);
    EXPECT_TRUE(balls[i]->isDead);
    EXPECT_FALSE(balls[i]->ball->activeSelf());
    EXPECT_TRUE(balls[i]->bombEff->gameObject()->activeSelf());
    // indexCur is both the number of balloons popped so far and the index of the one due next.
    EXPECT_EQ(ui->indexCur, static_cast<int>(i) + 1);
    EXPECT_EQ(ui->rightCount, 0);
  }
  // Tapping a popped balloon again changes nothing.
  Tap(balls[0]);
  // Balloon 4 is due here, so a tap on balloon 0 would count as a mistake if popped balloons were
  // not ignored.
  EXPECT_EQ(ui->indexCur, 4);
  Tap(balls[4]);
  EXPECT_EQ(ui->rightCount, 1);
  // No frame has run since the last tap, so the next question is dealt within the tap itself.
  EXPECT_EQ(ui->qIndex, 1);
  EXPECT_EQ(score->text(), "1");
  // Six taps give five sounds: the one on the popped balloon is silent.
  EXPECT_EQ(Count("se/pop"), 5);
  EXPECT_EQ(Count("se/right"), 0) << "the balloons' own pop is the only right-answer sound";
  // The next question reuses the balloons, whole again.
  for (Balloon* b : Balls(ui)) EXPECT_FALSE(b->isDead);
  EXPECT_EQ(ui->indexCur, 0);
}

TEST_F(SortGameUITest, AWrongBalloonEndsEndlessAtOnceAndPausesTheOtherModes) {
  struct Case {
    CalGameModeType mode;
    bool ends;
  } cases[] = {{CalGameModeType::Endless, true}, {CalGameModeType::Timer, false}, {CalGameModeType::Extrain, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The cases share one list, so the end recorded by the Endless case must not leak into the
    // later ones.
    overs.clear();
    SortGameUI* ui = Start(c.mode, CalGameHardType::Easy);
    Run(0.5f);
    auto balls = Balls(ui);
    Tap(balls[0]);
    // Balloon 1 is due after the first tap, so balloon 2 comes out of order.
    Tap(balls[2]);
    if (c.ends) {
      // The recorded right count is 0, as one correctly popped balloon does not make an answered
      // question.
      EXPECT_EQ(overs, std::vector<int>{0});
      EXPECT_TRUE(ui->isStop);
      EXPECT_FALSE(ui->errGo->activeSelf());
      // No pause follows: nothing else happens however long one waits.
      Run(4);
      EXPECT_EQ(overs.size(), 1u);
      EXPECT_EQ(ui->qIndex, 0);
      continue;
    }
    EXPECT_TRUE(ui->errGo->activeSelf());
    EXPECT_TRUE(overs.empty());
    // Taps under the overlay change nothing; the pause lasts three seconds, then a new question scores nothing.
    Tap(balls[1]);
    EXPECT_EQ(ui->indexCur, 1);
    // 2.9 seconds and then 0.2 more bracket the end of the three-second pause.
    Run(2.9f);
    EXPECT_TRUE(ui->errGo->activeSelf());
    EXPECT_EQ(ui->qIndex, 0);
    Run(0.2f);
    EXPECT_FALSE(ui->errGo->activeSelf());
    EXPECT_EQ(ui->qIndex, 1);
    EXPECT_EQ(ui->rightCount, 0);
    EXPECT_EQ(ui->indexCur, 0);
    EXPECT_TRUE(overs.empty());
  }
}

TEST_F(SortGameUITest, APauseHoldsTheBalloonsAndTheErrorOverlay) {
  SortGameUI* ui = Start(CalGameModeType::Timer, CalGameHardType::Easy);
  Run(0.5f);
  auto balls = Balls(ui);
  // Balloon 0 is due, so this first tap is already wrong and opens the overlay.
  Tap(balls[1]);
  ui->Stop();
  const auto before = balls[0]->transform().localPosition;
  // Five seconds is longer than the error pause, so the overlay would be gone if its timer ran on
  // while stopped.
  Run(5);
  EXPECT_EQ(balls[0]->transform().localPosition.x, before.x);
  EXPECT_EQ(balls[0]->transform().localPosition.y, before.y);
  EXPECT_TRUE(ui->errGo->activeSelf());
  EXPECT_EQ(ui->qIndex, 0);
  ui->Continue();
  // No time passed between the wrong tap and Stop, so the full three seconds are still to run
  // after Continue.
  Run(3.1f);
  EXPECT_FALSE(ui->errGo->activeSelf());
  EXPECT_EQ(ui->qIndex, 1);
}

TEST_F(SortGameUITest, BalloonsGrowInFirstAndOnlyThenDrift) {
  SortGameUI* ui = Start(CalGameModeType::Extrain, CalGameHardType::Easy);
  auto balls = Balls(ui);
  std::vector<Vec3> start;
  for (Balloon* b : balls) start.push_back(b->transform().localPosition);
  // The two runs look at 0.2 and 0.7 seconds, on either side of the end of the show tween.
  Run(0.2f);
  for (size_t i = 0; i < balls.size(); ++i) {
    EXPECT_FALSE(balls[i]->isPlaying);
    EXPECT_EQ(balls[i]->transform().localPosition.x, start[i].x);
    EXPECT_EQ(balls[i]->transform().localPosition.y, start[i].y);
  }
  Run(0.5f);
  for (size_t i = 0; i < balls.size(); ++i) {
    EXPECT_TRUE(balls[i]->isPlaying);
    EXPECT_NE(balls[i]->transform().localPosition.x, start[i].x);
  }
}

// Movement runs on the fixed step: a slow and a fast machine see the balloons in (nearly) the same places; only
// the moment the show tween ends, which is per frame, may shift the start by one step.
TEST_F(SortGameUITest, TheBalloonsMoveAlikeAtAnyFrameRate) {
  auto positions = [&](float dt) {
    // Each run starts from a fresh engine and the same seed, so the frame length is the only
    // difference between them.
    Engine::Reset();
    SortGameUI* ui = Start(CalGameModeType::Extrain, CalGameHardType::Normal, 11);
    // Run rounds up to whole frames: 46 steps of 1/30 cover about 1.533 seconds, 218 steps of
    // 1/144 about 1.514. The tolerance below has to take in this difference as well.
    Run(1.51f, dt);
    std::vector<Vec3> out;
    for (Balloon* b : Balls(ui)) out.push_back(b->transform().localPosition);
    return out;
  };
  const auto slow = positions(1.0f / 30), fast = positions(1.0f / 144), start = [&] {
    Engine::Reset();
    SortGameUI* ui = Start(CalGameModeType::Extrain, CalGameHardType::Normal, 11);
    std::vector<Vec3> out;
    for (Balloon* b : Balls(ui)) out.push_back(b->transform().localPosition);
    return out;
  }();
  ASSERT_EQ(slow.size(), fast.size());
  for (size_t i = 0; i < slow.size(); ++i) {
    // Without a minimum distance, balloons that never moved would pass the comparison of the two
    // rates.
    EXPECT_GT(std::hypot(slow[i].x - start[i].x, slow[i].y - start[i].y), 60) << "balloon " << i << " moved";
    EXPECT_LT(std::hypot(slow[i].x - fast[i].x, slow[i].y - fast[i].y), 12) << "balloon " << i;
  }
}

TEST_F(SortGameUITest, TwoPlayerSidesPlayTheirOwnBalloons) {
  Random::Seed(2);
  GameObject* root = Templates::Instantiate("gameSort2");
  ASSERT_TRUE(root);
  EXPECT_EQ(Templates::lastErrorCount(), 0);
  auto* wrap = root->GetComponent<CalGameWrap>();
  auto* a = dynamic_cast<SortGameUI*>(wrap->gameUI1.get());
  auto* b = dynamic_cast<SortGameUI*>(wrap->gameUI2.get());
  ASSERT_TRUE(a && b && a != b);
  EXPECT_EQ(a->playerId, 1);
  EXPECT_EQ(b->playerId, 2);
  for (SortGameUI* ui : {a, b}) {
    // A side has to run without a clock or a score text.
    ui->SetUI(nullptr, nullptr);
    ui->SetData(nullptr, 3, static_cast<int32_t>(CalGameModeType::Double), 1);
    ui->Replay();
  }
  Run(0.5f);
  for (auto& r : a->balls) Tap(r.get());
  EXPECT_EQ(a->rightCount, 1);
  EXPECT_EQ(b->rightCount, 0);
  EXPECT_EQ(b->indexCur, 0);
  // Side b is still on its first question with balloon 0 due, so this is a mistake there, while
  // side a has already gone on to its next question.
  Tap(b->balls[1].get());
  EXPECT_TRUE(b->errGo->activeSelf());
  EXPECT_FALSE(a->errGo->activeSelf());
}

}  // namespace
