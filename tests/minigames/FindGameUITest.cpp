#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/core/CalGameWrap.h"
#include "minigames/find/FindGameUI.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Template.h"
#include "ui/windows/UIManager.h"

using namespace plat;

namespace {

class FindGameUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    logToken = Debug::AddListener([this](const std::string& m, const std::string&, LogType t) {
      if (t == LogType::Error) errors += m + "\n";
    });
    Engine::Reset();
    UIManager::inst().Reset();
    UIManager::inst().Init();
    Templates::ClearCache();
    oldRes = Application::resourcesPath();
    Application::resourcesPath(PUZZLE_TEST_RESOURCES);
  }
  void TearDown() override {
    Debug::RemoveListener(logToken);
    Application::resourcesPath(oldRes);
    Engine::Reset();
  }
  FindGameUI* Start(const char* res, CalGameModeType mode, int hard, int which = 1) {
    Random::Seed(4);
    GameObject* root = Templates::Instantiate(res);
    EXPECT_TRUE(root);
    EXPECT_EQ(Templates::lastErrorCount(), 0) << errors;
    auto* wrap = root->GetComponent<CalGameWrap>();
    auto* ui = dynamic_cast<FindGameUI*>((which == 1 ? wrap->gameUI1 : wrap->gameUI2).get());
    EXPECT_TRUE(ui);
    GameObject* hud = GameObject::Create("hud");
    ui->SetUI(hud->AddComponent<CutDownBar>(), GameObject::Create("score", hud)->AddComponent<Text>());
    ui->DoOver = [this](int32_t, int32_t right, float) { overs.push_back(right); };
    ui->SetData(nullptr, static_cast<int32_t>(OperationGameType::Find), static_cast<int32_t>(mode), hard);
    ui->Replay();
    return ui;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Engine::inst().Step(1.0f / 60);
  }
  std::string ButtonText(FindGameUI* ui, size_t i) {
    auto* b = dynamic_cast<AskBtnInt*>(ui->anses[i].get());
    return b && b->answer ? b->answer->text() : "";
  }

  std::string oldRes, errors;
  int logToken = 0;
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
    Run(limits[hard] - 0.2f);
    EXPECT_TRUE(overs.empty());
    Run(0.4f);
    EXPECT_EQ(overs, std::vector<int>{0});
  }
  // Other modes have no per-question limit.
  FindGameUI* ui = Start("gameFind", CalGameModeType::Extrain, 0);
  Run(30);
  EXPECT_EQ(overs.size(), 1u) << "the practice game never ends by itself";
  EXPECT_FALSE(ui->isStop);
}

}  // namespace
