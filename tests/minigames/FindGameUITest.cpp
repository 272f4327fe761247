/*
 * Runs the number-sequence game on its play-area resources and checks that the screen matches the
 * question data and that the time limit follows the difficulty. Start collects the score of each
 * finished game in overs, which is how the tests see a game end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/find/FindGameUI.h"
#include "tests/minigames/CoreFixture.h"
#include "tests/minigames/PlayAreaStart.h"

using namespace plat;

namespace {

class FindGameUITest : public MiniGameFixture {
 protected:
  FindGameUI* Start(const char* res, CalGameModeType mode, int hard) {
    return StartPlayArea<FindGameUI>(res, OperationGameType::Find, mode, hard, overs, 4);
  }
  void Run(float seconds) { Seconds(seconds); }
  std::string ButtonText(FindGameUI* ui, size_t i) {
    auto* b = dynamic_cast<AskBtnInt*>(ui->anses[i].get());
    return b && b->answer ? b->answer->text() : "";
  }

  std::vector<int> overs;
};

TEST_F(FindGameUITest, ShowsTheSequenceAndFourAnswersAndScoresTheRightOne) {
  for (const char* res : {"gameFind", "gameFind2"}) {
    SCOPED_TRACE(res);
    FindGameUI* ui = Start(res, CalGameModeType::Extrain, 2);
    for (int q = 0; q < 5; ++q) {
      auto d = ui->questionMgr->GetAns(ui->qIndex);
      EXPECT_EQ(ui->quesion->text(), d->askTitle);
      EXPECT_NE(ui->quesion->text().find("(  )"), std::string::npos);
      ASSERT_EQ(ui->anses.size(), 4u);
      for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ButtonText(ui, i), d->answers[i]);
      // The click scores and moves on at once, so the next round reads the new question without
      // running frames.
      ui->anses[static_cast<size_t>(d->rightIndex)]->Click();
    }
    EXPECT_EQ(ui->rightCount, 5);
  }
}

TEST_F(FindGameUITest, EndlessGivesEachDifficultyItsOwnTimeAndEndsWhenItRunsOut) {
  const float limits[] = {10, 15, 20, 25};
  for (int hard = 0; hard < 4; ++hard) {
    SCOPED_TRACE(hard);
    overs.clear();
    FindGameUI* ui = Start("gameFind", CalGameModeType::Endless, hard);
    EXPECT_EQ(ui->AskTime, limits[hard]);
    // Stops 0.2 s short of the limit, then goes 0.2 s past it; the single 0 in overs is the score
    // of a game without answers.
    Run(limits[hard] - 0.2f);
    EXPECT_TRUE(overs.empty());
    Run(0.4f);
    EXPECT_EQ(overs, std::vector<int>{0});
  }
  // Other modes have no per-question limit.
  FindGameUI* ui = Start("gameFind", CalGameModeType::Extrain, 0);
  Run(30);
  // The one entry is left from the last Endless round, as overs is not cleared before this game.
  EXPECT_EQ(overs.size(), 1u) << "the practice game never ends by itself";
  EXPECT_FALSE(ui->isStop);
}

}  // namespace
