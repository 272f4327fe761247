// Starts one play area of a game resource the way the panels do: its own clock and score, SetData, Replay.
#pragma once
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/core/CalGameWrap.h"
#include "platform/Random.h"
#include "platform/ui/Template.h"

// `which` picks gameUI1 or gameUI2; every end of game is appended to `overs` as its right count.
template <typename UI>
UI* StartPlayArea(const char* res, OperationGameType game, CalGameModeType mode, int hard, std::vector<int>& overs,
                  uint64_t seed = 3, int which = 1) {
  plat::Random::Seed(seed);
  plat::GameObject* root = plat::Templates::Instantiate(res);
  EXPECT_TRUE(root);
  if (!root) return nullptr;
  EXPECT_EQ(plat::Templates::lastErrorCount(), 0) << res;
  auto* wrap = root->GetComponent<CalGameWrap>();
  UI* ui = wrap ? dynamic_cast<UI*>((which == 1 ? wrap->gameUI1 : wrap->gameUI2).get()) : nullptr;
  EXPECT_TRUE(ui) << res;
  if (!ui) return nullptr;
  plat::GameObject* hud = plat::GameObject::Create("hud");
  ui->SetUI(hud->AddComponent<CutDownBar>(), plat::GameObject::Create("score", hud)->AddComponent<plat::Text>());
  ui->DoOver = [&overs](int32_t, int32_t right, float) { overs.push_back(right); };
  ui->SetData(nullptr, static_cast<int32_t>(game), static_cast<int32_t>(mode), hard);
  ui->Replay();
  return ui;
}
