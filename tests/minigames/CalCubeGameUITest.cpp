#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/core/logic/CalGameTypes.h"
#include "minigames/cube/CalCubeGameUI.h"
#include "minigames/cube/logic/CubePictureLayout.h"
#include "tests/minigames/CalCubeMulCalFixture.h"

namespace {

using Picture = std::vector<std::vector<int32_t>>;

class CalCubeGameUITest : public CalCubeMulCalFixture {
 protected:
  CalCubeGameUI* StartCube(CalGameModeType mode, int hard) {
    auto* ui = dynamic_cast<CalCubeGameUI*>(OpenSingle(OperationGameType::CalCube, mode, hard));
    EXPECT_NE(ui, nullptr);
    return ui;
  }
  static int ActiveCubes(const CalCubeGameUI& ui) {
    int n = 0;
    for (int i = 0; i < ui.cubeParent->childCount(); ++i) n += ui.cubeParent->GetChild(i)->activeSelf();
    return n;
  }
};

// Question after question (the right button tapped each time), exactly the question's cubes are shown at their
// places with the picture's scale, although the cubes of a bigger earlier picture are reused and hidden.
TEST_F(CalCubeGameUITest, EachPictureShowsExactlyItsCubes) {
  CalCubeGameUI* ui = StartCube(CalGameModeType::Timer, 3);
  ASSERT_NE(ui, nullptr);
  int shrank = 0, last = 0;
  for (int q = 0; q < 12; ++q) {
    auto smd = ui->questionMgr->GetAns(ui->qIndex);
    ASSERT_TRUE(smd);
    const Picture picture = smd->ext.get<Picture>();
    const auto places = PlaceCubes(picture, ui->xOffset, ui->yoffset, ui->zoffset);
    ASSERT_EQ(std::to_string(places.size()), smd->answers[static_cast<size_t>(smd->rightIndex)]);
    ASSERT_EQ(ActiveCubes(*ui), static_cast<int>(places.size())) << smd->ext.dump();
    for (size_t i = 0; i < places.size(); ++i) {
      plat::GameObject* cube = ui->cubeParent->GetChild(static_cast<int>(i));
      EXPECT_TRUE(cube->activeSelf());
      EXPECT_FLOAT_EQ(cube->transform().localPosition.x, places[i].x);
      EXPECT_FLOAT_EQ(cube->transform().localPosition.y, places[i].y);
    }
    // The table's scale, or less where the picture would pass the card's edges.
    const float scale = ui->cubeParent->transform().localScale.x;
    EXPECT_LE(scale, PictureScale(picture, ui->scaleCountMax) + 1e-4f);
    EXPECT_GE(scale, 0.5f * PictureScale(picture, ui->scaleCountMax));
    const plat::Vec2 card = ui->cubeParent->parent()->transform().rectSize();
    const plat::Vec2 cube = ui->src->transform().sizeDelta;
    for (const CubePlace& p : places) {
      EXPECT_LE((std::abs(p.x) + cube.x / 2) * scale, card.x / 2) << smd->ext.dump();
      EXPECT_LE((std::abs(p.y) + cube.y / 2) * scale, card.y / 2) << smd->ext.dump();
    }
    shrank += static_cast<int>(places.size()) < last;
    last = static_cast<int>(places.size());
    TapNode(ui->anses[static_cast<size_t>(smd->rightIndex)]->gameObject());
    Frames(15);
  }
  EXPECT_EQ(ui->rightCount, 12);
  EXPECT_GT(shrank, 0);  // the reuse of hidden cubes was exercised
}

// Buttons, their cell size and the endless time limit follow the difficulty; two players always get four.
TEST_F(CalCubeGameUITest, ButtonsAndTimeLimitByDifficulty) {
  struct Case {
    CalGameModeType mode;
    int hard;
    size_t buttons;
    int cell;  // 4, 6 or 8: which cell size
    float askTime;
  } cases[] = {
      {CalGameModeType::Endless, 0, 4, 4, 15}, {CalGameModeType::Endless, 1, 4, 4, 20},
      {CalGameModeType::Endless, 2, 6, 6, 20}, {CalGameModeType::Endless, 3, 8, 8, 25},
      {CalGameModeType::Double, 3, 4, 4, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hard);
    CalCubeGameUI* ui = StartCube(c.mode, c.hard);
    ASSERT_NE(ui, nullptr);
    Frames(2);
    EXPECT_EQ(ui->anses.size(), c.buttons);
    const plat::Vec2 want = c.cell == 4 ? ui->ansWH4 : c.cell == 6 ? ui->ansWH6 : ui->ansWH8;
    EXPECT_FLOAT_EQ(ui->gg->cellSize.x, want.x);
    EXPECT_FLOAT_EQ(ui->gg->cellSize.y, want.y);
    EXPECT_FLOAT_EQ(ui->AskTime, c.askTime);
    // Every button shows one of the consecutive answers, in order.
    auto smd = ui->questionMgr->GetAns(ui->qIndex);
    for (size_t i = 0; i < ui->anses.size(); ++i) {
      auto* b = dynamic_cast<AskBtnInt*>(ui->anses[i].get());
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->answer->text(), smd->answers[i]);
    }
  }
}

// An endless question left unanswered ends the game through the first button's countdown, logged as such.
TEST_F(CalCubeGameUITest, EndlessLimitEndsTheGame) {
  CalCubeGameUI* ui = StartCube(CalGameModeType::Endless, 0);
  ASSERT_NE(ui, nullptr);
  int overs = 0;
  ui->DoOver = [&](int32_t, int32_t, float) { ++overs; };
  Seconds(14);
  EXPECT_EQ(overs, 0);
  Seconds(2);
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(log.Has(plat::LogType::Log, "time over(endless)."));
}

// The reversed drawing order puts the last cube first.
TEST_F(CalCubeGameUITest, ReversedDrawingOrder) {
  CalCubeGameUI* ui = StartCube(CalGameModeType::Extrain, 3);
  ASSERT_NE(ui, nullptr);
  ui->FanXuCube = true;
  ui->setQuesion();
  const int n = ui->cubeParent->childCount();
  ASSERT_GT(n, 1);
  EXPECT_EQ(ui->cubeParent->GetChild(0)->name(), "cube" + std::to_string(n - 1));
  EXPECT_EQ(ui->cubeParent->GetChild(n - 1)->name(), "cube0");
}

}  // namespace
