// The weight play area on its shipped resource: scales laid out per question, pictures shared by the scales and
// the buttons, hidden buttons for small puzzles, beams tilting with upright pans, the endless limit.
#include <cmath>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "minigames/core/CalGameWrap.h"
#include "minigames/weight/WeightGameUI.h"
#include "minigames/weight/logic/WeightCheck.h"
#include "minigames/weight/logic/WeightLvlMgr.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"
#include "ui/windows/UIManager.h"

using plat::Engine;
using plat::GameObject;

namespace {

class WeightGame : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Debug::SetEcho(false);
    Engine::Reset();
    UIManager::inst().Reset();
    UIManager::inst().Init();
    // The resources path belongs to the whole process, so the old value is kept for TearDown.
    oldRes = plat::Application::resourcesPath();
    plat::Application::resourcesPath(PUZZLE_TEST_RESOURCES);
    plat::Random::Seed(21);
  }
  void TearDown() override {
    // The level table is a singleton that Start may overwrite, so it is initialised anew before
    // another test uses it.
    WeightLvlMgr::inst().InitFromText("");
    plat::Application::resourcesPath(oldRes);
  }

  // The play area of a freshly instantiated resource; with `puzzles` (text forms, answer first: "3:3>5") as
  // the only group, otherwise the shipped puzzles.
  WeightGameUI* Start(const std::string& resource, int mode, int hard, const std::vector<std::string>& puzzles = {},
                      int which = 1) {
    // Must exist before the resource is instantiated, so that the failure message can quote the
    // first template error.
    LogCapture log;
    GameObject* go = plat::Templates::Instantiate(resource);
    EXPECT_EQ(plat::Templates::lastErrorCount(), 0)
        << resource << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
    auto* wrap = go ? go->GetComponent<CalGameWrap>() : nullptr;
    EXPECT_TRUE(wrap);
    if (!wrap) return nullptr;
    auto* ui = dynamic_cast<WeightGameUI*>((which == 1 ? wrap->gameUI1 : wrap->gameUI2).get());
    EXPECT_TRUE(ui);
    ui->SetUI(nullptr, nullptr);
    if (!puzzles.empty()) {
      WeightLvlData g;
      for (const auto& p : puzzles) {
        WeightLvlUnitData u;
        // For "3:3>5" the text before the colon gives the answer 3 and the rest, "3>5", is parsed
        // as the balances. A text that does not parse makes value() throw, which fails the test.
        u.weight = std::stoi(p.substr(0, p.find(':')));
        u.list = ParseWeightBalances(p.substr(p.find(':') + 1)).value();
        g.balances.push_back(u);
      }
      // Six equal groups, so each of them offers the same puzzles whichever one the difficulty
      // selects. This has to come before Replay, after which the first question is already dealt.
      WeightLvlMgr::inst().lvls.assign(6, g);
    }
    ui->SetData(nullptr, 2, mode, hard);
    ui->Replay();
    return ui;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::inst().Step(1.0f / 60);
  }
  static std::vector<AskBtnIcon*> Buttons(WeightGameUI* ui) {
    std::vector<AskBtnIcon*> out;
    // An entry that is not an AskBtnIcon becomes null but keeps its place, so the indices still
    // match ui->anses.
    for (auto& r : ui->anses) out.push_back(dynamic_cast<AskBtnIcon*>(r.get()));
    return out;
  }
  // The picture each visible button shows, by item number.
  static std::map<int, std::string> ButtonPictures(WeightGameUI* ui, const CalGameData& q) {
    std::map<int, std::string> out;
    auto bs = Buttons(ui);
    // Answers and buttons pair up by position. With two answers and four buttons only the first
    // two are read, so the pictures of hidden buttons stay out of the map.
    for (size_t i = 0; i < q.answers.size() && i < bs.size(); ++i) out[std::stoi(q.answers[i])] = bs[i]->sp;
    return out;
  }
  static std::shared_ptr<CalGameData> Current(WeightGameUI* ui) { return ui->questionMgr->GetAns(ui->qIndex); }

  std::string oldRes;
};

}  // namespace

TEST_F(WeightGame, ResourcesLoadWithTheirPicturesAndPlayers) {
  auto* one = Start("gameWeight", 0, 0);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->icons.size(), static_cast<size_t>(WeightItemCount));
  // A set drops duplicates, so equal sizes mean that no picture occurs twice.
  EXPECT_EQ(std::set<std::string>(one->icons.begin(), one->icons.end()).size(), one->icons.size());
  EXPECT_EQ(one->anses.size(), 4u);
  // The shipped puzzles were loaded through the asset manager.
  EXPECT_GE(WeightLvlMgr::inst().lvls.size(), 6u);
  // Each Start builds its own instance: p1 is the first side of one and p2 the second side of
  // another.
  auto* p1 = Start("gameWeight2", 3, 0, {}, 1);
  auto* p2 = Start("gameWeight2", 3, 0, {}, 2);
  ASSERT_TRUE(p1 && p2);
  EXPECT_EQ(p1->playerId, 1);
  EXPECT_EQ(p2->playerId, 2);
}

TEST_F(WeightGame, TwoItemsShowTwoButtonsAndTheScalesShareTheirPictures) {
  auto* ui = Start("gameWeight", 0, 0, {"3:3>5"});
  ASSERT_TRUE(ui);
  std::set<std::string> picturesOfThree;
  for (int q = 0; q < 12; ++q) {
    auto d = Current(ui);
    auto bs = Buttons(ui);
    ASSERT_EQ(bs.size(), 4u);
    EXPECT_TRUE(bs[0]->gameObject()->activeSelf() && bs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(bs[2]->gameObject()->activeSelf() || bs[3]->gameObject()->activeSelf());
    auto pics = ButtonPictures(ui, *d);
    // Looking up a missing item in the map gives an empty string, so this also fails when neither
    // item has a button.
    EXPECT_NE(pics[3], pics[5]);
    // The one balance's pans show the same pictures as the buttons of their items.
    ASSERT_EQ(ui->wraps.size(), 1u);
    BalanceWrap* w = ui->wraps[0].get();
    // The sides are read from the game's own balance and not from the puzzle text, so the check
    // holds whichever pan item 3 lies in.
    const BalanceData& b = ui->data[0];
    ASSERT_TRUE(w->thing1s[0]->gameObject()->activeSelf() && w->thing2s[0]->gameObject()->activeSelf());
    EXPECT_EQ(w->thing1s[0]->icon->sprite, pics[b.left[0]]);
    EXPECT_EQ(w->thing2s[0]->icon->sprite, pics[b.right[0]]);
    picturesOfThree.insert(pics[3]);
    // Moves on without an answer, which is enough to have the pictures dealt again.
    ui->toNext();
  }
  // The twelve questions must show item 3 with at least four different pictures.
  EXPECT_GT(picturesOfThree.size(), 3u) << "pictures are dealt afresh for every question";
}

TEST_F(WeightGame, ScalesTakeThePlacesAndSizeOfTheirCountAndTiltWithUprightPans) {
  // Three balances that between them use pans of one, two and three items and both an unequal and
  // an equal state.
  auto* ui = Start("gameWeight", 0, 0, {"1:1+2>3,1>2+0,3+2+0=1"});
  ASSERT_TRUE(ui);
  // One second of frames, enough for the beams to finish tilting.
  Frames(60);
  ASSERT_EQ(ui->wraps.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    BalanceWrap* w = ui->wraps[i].get();
    // Sizes are indexed by the number of scales minus one: three scales use scales[2], a single
    // one scales[0].
    EXPECT_FLOAT_EQ(w->transform().localScale.x, ui->scales[2]);
    EXPECT_FLOAT_EQ(w->transform().localPosition.y, ui->posThree[i].y);
    const BalanceData& b = ui->data[i];
    // The pan with n items shows stack n - 1.
    EXPECT_TRUE(w->thing1s[b.left.size() - 1]->gameObject()->activeSelf());
    EXPECT_TRUE(w->thing2s[b.right.size() - 1]->gameObject()->activeSelf());
    BalanceComponent* beam = w->balance.get();
    // The angle is signed: a heavier right side is expected as -12 and not as 348.
    const float want = b.weight == WeightType::Left ? 12.0f : b.weight == WeightType::Right ? -12.0f : 0.0f;
    EXPECT_NEAR(beam->transform().localEulerAngles.z, want, 0.01) << b.Text();
    // A pan that hangs level under a beam tilted by 12 degrees has to be turned back by the same
    // 12.
    EXPECT_NEAR(beam->tuo1Par->transform().worldRotationZ(), 0, 0.01);
    EXPECT_NEAR(beam->tuo2Par->transform().worldRotationZ(), 0, 0.01);
  }
  // Three items in a pan: the third picture shows; two items: it is hidden.
  BalanceWrap* w = ui->wraps[2].get();
  const BalanceData& b = ui->data[2];
  // Three items may be in either pan, so the side is chosen by size before its third stack is
  // taken.
  BalanceThing* three = (b.left.size() == 3 ? w->thing1s : w->thing2s)[2].get();
  EXPECT_TRUE(three->icon3->gameObject()->activeSelf());

  // The table is replaced while the game runs. The next question already comes from the new
  // puzzles, which also shows that questions are not all drawn at the start.
  WeightLvlMgr::inst().lvls.assign(6, WeightLvlData{{WeightLvlUnitData{0, *ParseWeightBalances("0>1")}}});
  ui->toNext();
  ASSERT_EQ(ui->wraps.size(), 1u);
  EXPECT_FLOAT_EQ(ui->wraps[0]->transform().localScale.x, ui->scales[0]);
  int shown = 0;
  // childCount includes inactive nodes, and each active one adds 1. Scales left over from the
  // three-scale question may therefore remain as children, provided they are hidden.
  for (int i = 0; i < ui->balancePar->childCount(); ++i) shown += ui->balancePar->GetChild(i)->activeSelf();
  EXPECT_EQ(shown, 1);
}

TEST_F(WeightGame, EndlessLimitsByDifficultyAndTheirEndIsLogged) {
  for (int hard = 0; hard < 4; ++hard) {
    auto* ui = Start("gameWeight", 1, hard, {"0:0>1"});
    ASSERT_TRUE(ui);
    // The limit grows by five seconds per step of difficulty, from 10 at hard 0 to 25 at hard 3.
    EXPECT_FLOAT_EQ(ui->AskTime, 10.0f + 5.0f * static_cast<float>(hard));
  }
  LogCapture log;
  auto* ui = Start("gameWeight", 1, 0, {"0:0>1"});
  int overs = 0;
  ui->DoOver = [&overs](int32_t, int32_t, float) { ++overs; };
  // Nine seconds stay below the limit of 10; the two that follow pass it. The count must then be
  // exactly 1, so the end is not reported again on later frames.
  Frames(9 * 60);
  EXPECT_EQ(overs, 0);
  Frames(2 * 60);
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(log.Has(plat::LogType::Log, "time over(endless)."));
}

TEST_F(WeightGame, BeamResetsAndItsPansTakeNodesUnturned) {
  auto* ui = Start("gameWeight", 0, 0, {"0:0>1"});
  ASSERT_TRUE(ui);
  Frames(60);
  BalanceComponent* beam = ui->wraps[0]->balance.get();
  // Makes sure the beam is tilted first; otherwise the reset below would prove nothing.
  ASSERT_NE(std::abs(beam->transform().localEulerAngles.z), 0.0f);
  int ended = 0;
  // Set after the first tilt has finished, so only the tween started by PlayTw is counted.
  beam->OnEnd = [&ended](BalanceComponent*) { ++ended; };
  beam->ResetTw();
  // Read without a frame in between, so ResetTw has to level the beam at once.
  EXPECT_EQ(beam->transform().localEulerAngles.z, 0.0f);
  // Two loose nodes go into the pans at their places, unturned; clearing the pans destroys them.
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  // Turned by 30 degrees beforehand, so that the zero checked below must come from SetData.
  a->transform().localEulerAngles = {0, 0, 30};
  // Empties the pans of the question's own things, which leaves a and b as the only nodes to be
  // cleared at the end.
  beam->ClearThings();
  beam->SetData(a, b, WeightType::Right);
  EXPECT_EQ(a->parent(), beam->tuo1Par.get());
  EXPECT_EQ(b->parent(), beam->tuo2Par.get());
  EXPECT_EQ(a->transform().localEulerAngles.z, 0.0f);
  beam->PlayTw();
  Frames(60);
  EXPECT_NEAR(beam->transform().localEulerAngles.z, -beam->zRot, 0.01);
  EXPECT_EQ(ended, 1);
  beam->ClearThings();
  // A frame passes before the children are counted, so it does not matter whether destroyed nodes
  // leave their parent at once or during the step.
  Frames(1);
  EXPECT_EQ(beam->tuo1Par->childCount(), 0);
  EXPECT_EQ(beam->tuo2Par->childCount(), 0);
}

TEST_F(WeightGame, AMissingLevelResourceLeavesOneEmptyGroup) {
  const auto empty = std::filesystem::temp_directory_path() / "weight_no_resources";
  std::filesystem::create_directories(empty);
  plat::Application::resourcesPath(empty.string());
  // Starts from three groups, so the single one found afterwards must be the work of Init.
  WeightLvlMgr::inst().lvls.resize(3);
  WeightLvlMgr::inst().Init();
  ASSERT_EQ(WeightLvlMgr::inst().lvls.size(), 1u);
  EXPECT_TRUE(WeightLvlMgr::inst().lvls[0].balances.empty());
  std::filesystem::remove_all(empty);
}
