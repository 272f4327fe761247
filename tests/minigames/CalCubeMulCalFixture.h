// The cube and mixed-arithmetic games opened in the real panels, headless: the single-player panel with a mode
// and difficulty, or the two-player panel with both players' picks made.
#pragma once
#include <utility>

#include "minigames/core/OtherGame2Panel.h"
#include "minigames/core/OtherGamePanel.h"
#include "minigames/core/logic/CalGameTypes.h"
#include "tests/minigames/CoreFixture.h"

class CalCubeMulCalFixture : public MiniGameFixture {
 protected:
  // The game's play area on the single-player panel, started; none when its resource did not load cleanly.
  BaseGameUI* OpenSingle(OperationGameType game, CalGameModeType mode, int hard) {
    OtherGamePanel* panel = OtherGamePanel::inst();
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    panel->SetDataAndShow(static_cast<int32_t>(game), static_cast<int32_t>(mode), hard);
    Frames(2);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    return panel->gameUI.get();
  }
  // Both play areas of the two-player panel after player 1 picked hard1 and player 2 hard2.
  std::pair<BaseGameUI*, BaseGameUI*> OpenDouble(OperationGameType game, int hard1, int hard2) {
    OtherGame2Panel* panel = OtherGame2Panel::inst();
    EXPECT_NE(panel, nullptr);
    if (!panel) return {nullptr, nullptr};
    panel->SetDataAndShow(static_cast<int32_t>(game));
    Frames(2);
    panel->OnPick(1, hard1);
    panel->OnPick(2, hard2);
    Frames(2);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    return {panel->gameUI1.get(), panel->gameUI2.get()};
  }
};
