#include <string>

#include <gtest/gtest.h>

#include "minigames/core/logic/CalGameTypes.h"
#include "minigames/mulcal/MulCalGameUI.h"
#include "tests/minigames/CalCubeMulCalFixture.h"

namespace {

class MulCalGameUITest : public CalCubeMulCalFixture {};

// Reads "7-3+2" back into its value.
int Evaluate(const std::string& s) {
  int total = 0, term = 0, sign = 1;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((s[i] == '+' || s[i] == '-') && i > 0) {
      total += sign * term;
      term = 0;
    }
    if (s[i] == '+' || s[i] == '-')
      sign = s[i] == '-' ? -1 : 1;
    else
      term = term * 10 + (s[i] - '0');
  }
  return total + sign * term;
}

// The chain on screen is the question's, and the button that holds its value is the right one.
TEST_F(MulCalGameUITest, ShownChainIsAnsweredByItsValue) {
  auto* ui = dynamic_cast<MulCalGameUI*>(OpenSingle(OperationGameType::MulCal, CalGameModeType::Extrain, 3));
  ASSERT_NE(ui, nullptr);
  for (int q = 0; q < 10; ++q) {
    Frames(15);
    const std::string chain = ui->quesion->text();
    ASSERT_EQ(chain, ui->questionMgr->GetAns(ui->qIndex)->askTitle);
    ASSERT_EQ(ui->anses.size(), 4u);
    int tapped = -1;
    for (size_t i = 0; i < ui->anses.size(); ++i)
      if (dynamic_cast<AskBtnInt*>(ui->anses[i].get())->answer->text() == std::to_string(Evaluate(chain)))
        tapped = static_cast<int>(i);
    ASSERT_GE(tapped, 0) << chain;
    TapNode(ui->anses[static_cast<size_t>(tapped)]->gameObject());
  }
  EXPECT_EQ(ui->rightCount, 10);
}

TEST_F(MulCalGameUITest, EndlessTimeLimitByDifficulty) {
  const float limits[] = {10, 15, 20, 25};
  for (int hard = 0; hard < 4; ++hard) {
    BaseGameUI* ui = OpenSingle(OperationGameType::MulCal, CalGameModeType::Endless, hard);
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->AskTime, limits[hard]) << hard;
  }
}

// Both two-player resources: two play areas, player 1 below and player 2 above turned to face the other side,
// each with its own four buttons and its own questions.
TEST_F(MulCalGameUITest, TwoPlayerResourcesAreHeadToHead) {
  struct Case {
    const char* name;
    OperationGameType game;
  } cases[] = {{"mixed arithmetic", OperationGameType::MulCal}, {"cubes", OperationGameType::CalCube}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [p1, p2] = OpenDouble(c.game, 0, 3);
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->playerId, 1);
    EXPECT_EQ(p2->playerId, 2);
    EXPECT_EQ(p1->hardType, 0);
    EXPECT_EQ(p2->hardType, 3);
    EXPECT_EQ(p1->anses.size(), 4u);
    EXPECT_EQ(p2->anses.size(), 4u);
    EXPECT_NE(p1->questionMgr, p2->questionMgr);
    EXPECT_FLOAT_EQ(p2->transform().localEulerAngles.z, 180);
    EXPECT_FLOAT_EQ(p1->transform().localEulerAngles.z, 0);
    EXPECT_LT(p1->transform().position().y, p2->transform().position().y);
  }
}

}  // namespace
