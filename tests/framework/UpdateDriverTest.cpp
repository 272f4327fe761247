/*
 * Steps the engine by hand with chosen frame times and checks the components that depend on it:
 * games, elements tied to them, timed destruction, countdowns, the frame counter and the error
 * log. No real time passes, so a test can say exactly in which step something happens. A step of
 * 0.02 s runs one update and one fixed update. Destroyed objects go away during a later step, not
 * at the call, which is why several tests step once more before looking.
 */
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "framework/core/AutoDestroy.h"
#include "framework/core/CutDown.h"
#include "framework/core/ErrorCatch.h"
#include "framework/core/GameElement.h"
#include "framework/core/MyRoutineRunner.h"
#include "framework/core/OrvGame.h"
#include "framework/core/ShowFPS.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

using namespace plat;

namespace {
// Every test gets an empty engine and its own folder. TearDown runs in the reverse order of SetUp,
// so the engine is reset while the folder still exists.
class DriverTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    Engine::Reset();
  }
  void TearDown() override {
    Engine::Reset();
    TempFolderTest::TearDown();
  }
};

// Counts the updates that OrvGame lets through, which happen only while the game is Gaming.
struct CountingGame : OrvGame {
  PLAT_COMPONENT(CountingGame)
 public:
  int updates = 0;
  void DoUpdate() override { ++updates; }
};
}  // namespace

TEST_F(DriverTest, OrvGameTransitionTable) {
  enum Op { Start, Stop, Continue, Over, Restart };
  struct Case {
    GameStatus from;
    Op op;
    GameStatus to;
    bool started;  // OnStart raised
  };
  // An operation that does not fit the current status changes nothing and raises nothing. A
  // stopped game ignores Start and needs Continue, which keeps the round, or Restart, which begins
  // a new one. Over is accepted even before a start.
  const Case cases[] = {
      {GameStatus::UnStart, Start, GameStatus::Gaming, true},
      {GameStatus::Gaming, Start, GameStatus::Gaming, false},
      {GameStatus::Stop, Start, GameStatus::Stop, false},
      {GameStatus::Over, Start, GameStatus::Gaming, true},
      {GameStatus::Gaming, Stop, GameStatus::Stop, false},
      {GameStatus::UnStart, Stop, GameStatus::UnStart, false},
      {GameStatus::Stop, Continue, GameStatus::Gaming, false},
      {GameStatus::Gaming, Continue, GameStatus::Gaming, false},
      {GameStatus::UnStart, Over, GameStatus::Over, false},
      {GameStatus::Stop, Over, GameStatus::Over, false},
      {GameStatus::Stop, Restart, GameStatus::Gaming, true},
  };
  for (const auto& c : cases) {
    auto* g = GameObject::Create("g")->AddComponent<OrvGame>();
    // The status is written directly, so each row tests one operation and does not rely on others
    // to reach its starting point.
    g->status = c.from;
    // A score other than 0 makes the reset at a new start visible.
    g->score = 7;
    bool started = false;
    g->OnStart = [&] { started = true; };
    switch (c.op) {
      case Start: g->StartGame(); break;
      case Stop: g->Stop(); break;
      case Continue: g->Continue(); break;
      case Over: g->Over(); break;
      case Restart: g->RestartGame(); break;
    }
    // Op prints as its position in the enum, so "op 2" in a failure message is Continue.
    EXPECT_EQ(g->status, c.to) << "from " << int(c.from) << " op " << c.op;
    EXPECT_EQ(started, c.started) << "from " << int(c.from) << " op " << c.op;
    if (c.started) {
      EXPECT_EQ(g->score, 0);
    }
  }
}

TEST_F(DriverTest, GameElementRunsOnlyWhileItsGameIsGaming) {
  // One counter for each hook, so a call that lands in the wrong one shows up.
  struct Elem : GameElement {
    PLAT_COMPONENT(Elem)
   public:
    int u = 0, us = 0, f = 0, fs = 0;
    void DoUpdate() override { ++u; }
    void DoUpdateWhenStop() override { ++us; }
    void DoFixedUpdate() override { ++f; }
    void DoFixedUpdateWhenStop() override { ++fs; }
  };
  // Has no game, so nothing can pause it: by the end it has run in all three steps and never used
  // the WhenStop hooks.
  auto* free = GameObject::Create("free")->AddComponent<Elem>();
  auto* gameHost = GameObject::Create("game");
  auto* game = gameHost->AddComponent<CountingGame>();
  auto* tied = GameObject::Create("tied")->AddComponent<Elem>();
  tied->game.Reset(game);
  Engine::inst().Step(0.02f);
  // A game that has not started counts as stopped for the elements tied to it.
  EXPECT_EQ(tied->us, 1);
  EXPECT_EQ(tied->fs, 1);
  EXPECT_EQ(game->updates, 0);
  game->StartGame();
  Engine::inst().Step(0.02f);
  EXPECT_EQ(tied->u, 1);
  EXPECT_EQ(tied->f, 1);
  EXPECT_EQ(game->updates, 1);
  game->Stop();
  Engine::inst().Step(0.02f);
  EXPECT_EQ(tied->us, 2);
  EXPECT_EQ(free->u, 3);
  EXPECT_EQ(free->f, 3);
  EXPECT_EQ(free->us + free->fs, 0);
}

// Times are rounded up to whole fixed steps: 0.05 s is still running after two steps (0.04) and is
// over in the third (0.06), while 0.07 s would need a fourth.
TEST_F(DriverTest, TimedDestructionWithinOneFixedStep) {
  auto* mgr = AutoDestroyManager::inst();
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  GameObject* later = GameObject::Create("later");
  // A Ref does not keep its object alive; it turns false once the object is destroyed.
  Ref<GameObject> ra(a), rb(b), rc(c), rl(later);
  for (auto* g : {a, b, c}) mgr->Add(0.05f, g);
  mgr->Add(0.07f, later);
  // A null object is accepted but leaves no entry behind, as the size check below shows.
  mgr->Add(0.05f, static_cast<GameObject*>(nullptr));
  for (int i = 0; i < 2; ++i) Engine::inst().Step(0.02f);
  EXPECT_TRUE(ra && rb && rc);
  Engine::inst().Step(0.02f);
  EXPECT_FALSE(ra || rb || rc) << "all three go in the same step";
  EXPECT_TRUE(rl);
  EXPECT_EQ(mgr->go_dic.size(), 1u);
  EXPECT_EQ(mgr->go_dic[0].get(), later);

  auto* host = GameObject::Create("host")->AddComponent<OrvGame>();
  mgr->gameEngine.Reset(host);
  host->StartGame();
  host->Stop();
  // About 0.01 s was left for "later", so a running manager would have destroyed it in the first
  // of these five steps.
  for (int i = 0; i < 5; ++i) Engine::inst().Step(0.02f);
  EXPECT_TRUE(rl) << "paused while its game is stopped";
}

TEST_F(DriverTest, AutoDestroyCallsBackOnlyForLivingObjects) {
  auto* ad = GameObject::Create("ad")->AddComponent<AutoDestroy>();
  EXPECT_EQ(AutoDestroy::inst(), ad);
  GameObject* x = GameObject::Create("x");
  GameObject* y = GameObject::Create("y");
  int calls = 0;
  EXPECT_TRUE(ad->AddObject(x, 0.02f, [&](GameObject* g) { EXPECT_EQ(g, x), ++calls; }));
  // An object can be registered only once at a time; the second request is refused.
  EXPECT_FALSE(ad->AddObject(x, 0.02f, [&](GameObject*) { ++calls; }));
  EXPECT_TRUE(ad->AddObject(y, 0.02f, [&](GameObject*) { ++calls; }));
  EXPECT_FALSE(ad->RemoveObject(GameObject::Create("z")));
  GameObject::Destroy(y);
  Engine::inst().Step(0.001f);  // y is gone before its time runs out
  Engine::inst().Step(0.02f);
  EXPECT_EQ(calls, 1);
  // The entry of y is dropped as well, although its object went away before the time was up.
  EXPECT_TRUE(ad->list_auto_destroy_object.empty());
}

TEST_F(DriverTest, CountdownReadingsAndEnd) {
  auto* bar = GameObject::Create("cd")->AddComponent<CutDownBar>();
  bar->cutDownType = CutDownType::Second;
  int ends = 0;
  bar->OnTimeEnd = [&](CutDown*) { ++ends; };
  bar->StartCutDown(120, false);
  Engine::inst().Step(0.02f);
  // The Second form reads 121 one step into a 120 s countdown, and the bar must still be full.
  EXPECT_EQ(bar->txt, "121");
  EXPECT_FLOAT_EQ(bar->bar, 1.0f);
  // Changing the type takes effect at the next step without restarting the countdown.
  bar->cutDownType = CutDownType::MMSS;
  Engine::inst().Step(0.02f);
  EXPECT_EQ(bar->txt, "02:00");

  auto* loop = GameObject::Create("loop")->AddComponent<CutDown>();
  loop->OnTimeEnd = [&](CutDown*) { ++ends; };
  // 0.04 s is two steps, so four steps end it twice. The 120 s countdown shares the counter but is
  // nowhere near its end.
  loop->StartCutDown(0.04f, true);
  for (int i = 0; i < 4; ++i) Engine::inst().Step(0.02f);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(loop->isStop);
}

TEST_F(DriverTest, FpsCountsFramesPerInterval) {
  auto* fps = ShowFPS::inst();
  // 59 frames of 0.5/61 s add up to about 0.484 s, short of the interval, so the value must still
  // be 0. The longer 60th frame brings the sum to about 0.502 s, and 60 frames in half a second
  // read as 120.
  for (int i = 0; i < 59; ++i) Engine::inst().Step(0.5f / 61);
  EXPECT_EQ(fps->value(), 0);
  Engine::inst().Step(0.5f / 61 + 0.01f);  // the 60th frame crosses 0.5 s
  EXPECT_EQ(fps->value(), 120);
  EXPECT_EQ(fps->Label(), "FPS:120");
}

TEST_F(DriverTest, ErrorCatchFlushesLinesFromOtherThreads) {
  EXPECT_FALSE(Files::Exists(ErrorCatch::LogPath())) << "no log file without Init";
  // Stands for text that an earlier run had not yet written to the file; Init must keep it ahead
  // of new lines.
  PlayerPrefs::SetString(ErrorCatch::CacheKey(), "left over\n");
  auto* ec = ErrorCatch::inst();
  ec->Init();
  ASSERT_TRUE(Files::Exists(ErrorCatch::LogPath()));
  std::thread t([] {
    Debug::LogError("boom from a worker");
    Debug::LogWarning("not collected");
  });
  // Joining first guarantees that the worker's line has been reported before the checks.
  t.join();
  // The line is in the preferences as soon as it is logged; the file gets it only in the next
  // step, which then empties the cache.
  EXPECT_EQ(PlayerPrefs::GetString(ErrorCatch::CacheKey()), "left over\nboom from a worker\n");
  Engine::inst().Step(0.02f);
  EXPECT_EQ(*Files::ReadAll(ErrorCatch::LogPath()), "left over\nboom from a worker\n");
  // The default "x" tells a stored empty text from a missing key.
  EXPECT_EQ(PlayerPrefs::GetString(ErrorCatch::CacheKey(), "x"), "");
}

TEST_F(DriverTest, SceneSingletonsComeBackAfterDestruction) {
  auto* r = MyRoutineRunner::inst();
  EXPECT_EQ(MyRoutineRunner::inst(), r);
  EXPECT_EQ(r->gameObject()->name(), "MyRoutineRunner");
  GameObject::Destroy(r->gameObject());
  Engine::inst().Step(0.02f);
  // exists() only looks, whereas inst() creates the object again when it is gone.
  EXPECT_FALSE(MyRoutineRunner::exists());
  EXPECT_NE(MyRoutineRunner::inst(), nullptr);
}
