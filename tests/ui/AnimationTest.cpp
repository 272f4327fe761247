/*
 * Drives the animation components through a real engine with hand-made frames and compares
 * positions, sprites, colours and callback counts with values worked out from the fixed step of
 * 0.02 s. Most tests go the same way: Make builds an object with its fields set before it wakes,
 * Steps runs an exact number of frames, and the expectations follow from fixed steps run rather
 * than from wall time. The engine, the screen size and the frame lookup are shared by the tests,
 * so the fixture puts them back around each of its tests. The zone, screen sleep and gradient
 * tests need no engine and call their classes directly.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "framework/core/OrvGame.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/animation/CgTransform.h"
#include "ui/animation/LockObj.h"
#include "ui/animation/OrvSpriteAnimation.h"
#include "ui/animation/PathMove.h"
#include "ui/animation/UIAdapterOther.h"
#include "ui/animation/UtilsApplicationOther.h"
#include "ui/effects/CgUIFlashComponentNew.h"
#include "ui/effects/FontGradientOther.h"
#include "ui/helpers/CgZone.h"
#include "ui/tween/CgRandomTween.h"
#include "ui/tween/OrvTweenScale.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// Shared ground for the tests that need a running engine. A test that loops over cases also calls
// Engine::Reset itself, because SetUp runs once per test and not once per case.
class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
    // The screen adapter test changes the size, so each test starts again from 1080 x 1920.
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    // The lookup is static, and one test gives it a lambda that captures local variables. It must
    // be gone before those could be used again. TearDown also runs when a failed ASSERT has left
    // the test early.
    OrvSpriteAnimationResources::SetFrameLookup(nullptr);
    Engine::Reset();
  }
  // With the default dt one frame holds exactly one fixed step, so n counts both. Other values
  // pull them apart: 0.01 gives a fixed step every second frame, 0.04 gives two in each frame.
  static void Steps(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) Engine::inst().Step(dt);
  }
  // A component on an object that wakes only after the fields are set, as a template would build it.
  template <typename T>
  static T* Make(const std::function<void(T*)>& setup = nullptr) {
    GameObject* g = GameObject::Create("obj");
    // Switched off before the component is added, so that waking waits for SetActive(true) below.
    // On an active object setup would come too late for whatever the component reads as it wakes.
    g->SetActive(false);
    T* c = g->AddComponent<T>();
    if (setup) setup(c);
    g->SetActive(true);
    return c;
  }
};

// ---- step transforms ----

struct StepCase {
  // Seconds asked for; the number of steps is this divided by 0.02, cut to a whole number and at
  // least 1.
  float time;
  float frameDt;
  int framesToEnd;  // frames until OnEnd
};

TEST_F(AnimationTest, StepTransformRunsTruncatedStepCountOnFixedSteps) {
  // For the 0.04 row, 12 frames give 24 steps and the 25th falls in the 13th frame. That frame has
  // a second fixed step left over, which must not move the object any further.
  const StepCase cases[] = {
      {0.5f, 0.02f, 25},  // one fixed step per frame: 25 steps
      {0.5f, 0.01f, 50},  // half-length frames: a fixed step every other frame
      {0.5f, 0.04f, 13},  // two fixed steps per frame
      {0.01f, 0.02f, 1},  // shorter than one step: still one step
      {0.03f, 0.02f, 1},  // truncated, not rounded
  };
  for (const auto& c : cases) {
    // Clears the transform of the previous case, whose callbacks refer to counters that no longer
    // exist.
    Engine::Reset();
    int ends = 0, starts = 0;
    auto* tr = Make<CgTransformPosition>([&](CgTransformPosition* t) {
      t->Time = c.time;
      t->OnEnd = [&](GameObject*) { ++ends; };
      t->OnStart = [&](GameObject*) { ++starts; };
    });
    tr->StartTransform();
    // stepCount counts down during a run, so it is copied now for the failure message further
    // down.
    const int steps = tr->stepCount;
    EXPECT_EQ(starts, 1);
    // Stops one frame short of the end, so that ending too early fails here and ending too late
    // fails after the next frame.
    Steps(c.framesToEnd - 1, c.frameDt);
    EXPECT_TRUE(tr->IsOpen) << "time " << c.time << " dt " << c.frameDt;
    EXPECT_EQ(ends, 0);
    Steps(1, c.frameDt);
    EXPECT_FALSE(tr->IsOpen) << "time " << c.time << " dt " << c.frameDt;
    EXPECT_TRUE(tr->IsEnd);
    EXPECT_EQ(ends, 1);
    // Exactly stepCount steps of Distance / stepCount: the whole distance.
    EXPECT_NEAR(tr->transform().position().y, -0.5f, 1e-4f) << steps;
    // More frames after the end must neither move the object nor report the end again.
    Steps(5, c.frameDt);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(tr->transform().position().y, -0.5f, 1e-4f);
  }
}

TEST_F(AnimationTest, StepTransformDefaultsMoveInTwentyFiveEqualSteps) {
  // No field is set, so this pins the defaults: 25 steps of -0.02 in y, which is -0.5 in all.
  auto* tr = Make<CgTransformPosition>();
  tr->StartTransform();
  EXPECT_EQ(tr->stepCount, 25);
  for (int i = 1; i <= 25; ++i) {
    Steps(1);
    EXPECT_NEAR(tr->transform().position().y, -0.02f * static_cast<float>(i), 1e-4f) << "step " << i;
  }
}

TEST_F(AnimationTest, StepTransformDelayRestartAndBreak) {
  int ends = 0, breaks = 0;
  auto* tr = Make<CgTransformPosition>([&](CgTransformPosition* t) {
    t->DelayTime = 0.11f;  // 6 steps of 0.02 pass it
    t->Distance = {10, 0, 0};
    t->OnEnd = [&](GameObject*) { ++ends; };
    t->OnBreak = [&](GameObject*) { ++breaks; };
  });
  tr->StartTransform();
  // Five steps make 0.10 s, still under 0.11, and the sixth makes 0.12. That sixth step only ends
  // the delay; movement begins with the one after it.
  Steps(6);
  EXPECT_FLOAT_EQ(tr->transform().position().x, 0) << "nothing moves during the delay";
  EXPECT_TRUE(tr->isDelayed);
  // The default 25 steps over a distance of 10 give 0.4 each, so ten of them reach 4.
  Steps(10);
  EXPECT_NEAR(tr->transform().position().x, 4, 1e-4f);
  // Starting again while running only clears IsEnd: the run keeps its steps.
  tr->IsEnd = true;
  tr->StartTransform();
  EXPECT_FALSE(tr->IsEnd);
  // 25 steps less the 10 already made. A true restart would show 25 here and would carry the
  // object past 10.
  EXPECT_EQ(tr->stepCount, 15);
  Steps(15);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(tr->transform().position().x, 10, 1e-3f);

  // An interrupted run reports OnBreak, not OnEnd, and stays where it was.
  tr->StartTransform();
  // The new run starts from x = 10 and waits out the delay again: 6 steps of waiting, then 5 of
  // 0.4, which ends at 12.
  Steps(6 + 5);
  tr->BeBreakTransform();
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(tr->transform().position().x, 12, 1e-3f);
  tr->BeBreakTransform();
  tr->StopTransform();
  EXPECT_EQ(breaks, 1) << "ending a stopped transform reports nothing";
  EXPECT_EQ(ends, 1);
  // More than the 20 steps the broken run had left, so a run that was still alive would show.
  Steps(30);
  EXPECT_NEAR(tr->transform().position().x, 12, 1e-3f);
}

TEST_F(AnimationTest, StepTransformRestartedFromItsEndCallback) {
  int ends = 0;
  // Declared before Make because the callback captures it by reference. It is still null while
  // setup runs and is set by the time the first end is reported.
  CgTransformPosition* tr = nullptr;
  tr = Make<CgTransformPosition>([&](CgTransformPosition* t) {
    t->Time = 0.1f;
    t->Distance = {5, 0, 0};
    t->OnEnd = [&](GameObject*) {
      if (++ends < 3) tr->StartTransform();
    };
  });
  tr->StartTransform();
  // Each run is 0.1 / 0.02 = 5 steps of 1 unit, so three runs take 15 of these 20 steps. A
  // transform that closed the old run after calling OnEnd would wipe out the new one and leave
  // ends at 1.
  Steps(20);
  EXPECT_EQ(ends, 3);
  EXPECT_NEAR(tr->transform().position().x, 15, 1e-3f);
}

TEST_F(AnimationTest, StepScaleAndRotationReachTheirTargets) {
  auto* ps = Make<CgTransformPositionAndScale>([](CgTransformPositionAndScale* t) {
    t->Time = 0.1f;
    t->Scale = 2;
    t->Distance = {0, 0, 0};
  });
  auto* rt = Make<CgTransformRotation>([](CgTransformRotation* t) {
    t->Time = 0.1f;
    t->Rotation = {0, 0, 90};
  });
  // Rotation is the angle to arrive at, not an amount to add: from 40 to 90 in 5 steps is 10
  // degrees a step, so 70 after three. Scale is a target too, going from 1 to 2 by 0.2 a step, so
  // 1.6 after three.
  rt->transform().localEulerAngles = {0, 0, 40};
  ps->StartTransform();
  rt->StartTransform();
  Steps(3);
  EXPECT_NEAR(ps->transform().localScale.x, 1.6f, 1e-4f);
  EXPECT_NEAR(ps->transform().localScale.z, 1.6f, 1e-4f);
  EXPECT_NEAR(rt->transform().localEulerAngles.z, 70, 1e-3f);
  Steps(2);
  EXPECT_NEAR(ps->transform().localScale.y, 2, 1e-4f);
  EXPECT_NEAR(rt->transform().localEulerAngles.z, 90, 1e-3f);
  EXPECT_FALSE(ps->IsOpen);
  EXPECT_FALSE(rt->IsOpen);
}

// ---- random tween, zone, screen sleep ----

TEST_F(AnimationTest, RandomTweenReplaysEveryPeriodOfFixedSteps) {
  GameObject* g = GameObject::Create("tw");
  auto* kit = g->AddComponent<OrvTweenScale>();
  kit->duration = 0.1f;
  kit->to = {2, 2, 2};
  int finished = 0;
  kit->AddOnEnd([&](OrvTweenBase*) { ++finished; });
  // The chances used here, 100 and later -1, make each draw certain, so the test needs no random
  // seed.
  auto* rnd = Make<CgRandomTween>([&](CgRandomTween* r) {
    r->tweener = kit;
    r->isBegineTween = true;
    r->tweenPercent = 100;  // every draw in [0, 100) passes
  });
  EXPECT_TRUE(kit->isPlaying) << "played at creation";
  // 0.2 s, twice the tween's duration, so the play from creation has ended.
  Steps(10);
  EXPECT_EQ(finished, 1);
  Steps(39);  // 0.98 s of fixed steps
  EXPECT_FALSE(kit->isPlaying);
  Steps(2);  // a period of 1 s (the summed steps may fall a hair short of it at the 50th)
  EXPECT_TRUE(kit->isPlaying);
  // The timer began again with the replay instead of running on from 1 s.
  EXPECT_LT(rnd->curTime, 0.05f);
  // Short frames: still one replay per second of fixed steps (2 s here).
  Steps(200, 0.01f);
  // One end from the play at creation and one each from the replays near 1 s and 2 s.
  EXPECT_EQ(finished, 3);

  rnd->tweenPercent = -1;  // no draw passes
  // 5 s, long enough for several periods to run out, and each time the draw fails.
  Steps(250);
  EXPECT_EQ(finished, 3);
  EXPECT_FALSE(kit->isPlaying);
}

TEST(AnimationZone, EndsKeptInOrder) {
  CgZone z(7, 3);
  EXPECT_EQ(z.Min(), 3);
  EXPECT_EQ(z.Max(), 7);
  EXPECT_TRUE(z.IsInZone(3));
  EXPECT_TRUE(z.IsInZone(7));
  EXPECT_FALSE(z.IsInZone(2));
  EXPECT_FALSE(z.IsInZone(8));
  // The zone was 3 to 7. The new end 9 replaces 3 and is then sorted against 7, which gives 7 to
  // 9; the old minimum is lost. Max(1) below does the same from the other side: 7 and 1 become 1
  // to 7.
  z.Min(9);  // past the maximum: the ends swap
  EXPECT_EQ(z.Min(), 7);
  EXPECT_EQ(z.Max(), 9);
  z.Max(1);
  EXPECT_EQ(z.Min(), 1);
  EXPECT_EQ(z.Max(), 7);
  EXPECT_TRUE(CgZone::IsInZone(5, 5, 5));
  EXPECT_FALSE(CgZone::IsInZone(5, 6, 4)) << "the static form does not reorder";
}

TEST(AnimationScreenSleep, SavesOnceAndRestores) {
  int device = 30;
  // These hooks are static and refer to the local device variable, so they must be cleared at the
  // end of the test. Use only EXPECT in between: a failed ASSERT would return before the clearing.
  UtilsApplicationOther::SleepTimeoutGetter() = [&] { return device; };
  UtilsApplicationOther::SleepTimeoutSetter() = [&](int v) { device = v; };
  UtilsApplicationOther::currentSleepTime = UtilsApplicationOther::kNothingSaved;

  UtilsApplicationOther::ResetScreenSleep();
  EXPECT_EQ(device, 30) << "nothing saved: unchanged";
  UtilsApplicationOther::ScreenNeverSleep();
  EXPECT_EQ(device, UtilsApplicationOther::NeverSleep);
  EXPECT_EQ(UtilsApplicationOther::currentSleepTime, 30);
  // The device now reports the never value. Saving it again would lose the 30 and leave nothing to
  // restore.
  UtilsApplicationOther::ScreenNeverSleep();  // the saved value is not overwritten by "never"
  EXPECT_EQ(UtilsApplicationOther::currentSleepTime, 30);
  UtilsApplicationOther::ResetScreenSleep();
  EXPECT_EQ(device, 30);
  // Stands for a change made elsewhere after the restore. The next reset still writes the first
  // saved value, 30, and not 60.
  device = 60;
  UtilsApplicationOther::ResetScreenSleep();  // the saved value stays for later calls
  EXPECT_EQ(device, 30);

  UtilsApplicationOther::SleepTimeoutGetter() = nullptr;
  UtilsApplicationOther::SleepTimeoutSetter() = nullptr;
  UtilsApplicationOther::currentSleepTime = UtilsApplicationOther::kNothingSaved;
}

// ---- path and lock ----

TEST_F(AnimationTest, PathMoveOnceLoopAndPingpong) {
  for (MoveType type : {MoveType::Onece, MoveType::Loop, MoveType::Pingpong}) {
    // The mover of the previous type still refers to that pass's ends counter, so it is removed
    // before frames run again.
    Engine::Reset();
    int ends = 0;
    auto* pm = Make<PathMove>([&](PathMove* p) {
      p->transform().localPosition = {100, 100, 0};
      // Offsets from where the object stands, so from (100, 100) the path is (100, 100), (110,
      // 100), (110, 110).
      p->paths = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
      p->speed = 100;  // 2 units per fixed step
      p->moveType = type;
      p->isPlayAwake = true;
      p->OnMoveEnd = [&] { ++ends; };
    });
    Steps(1);  // first frame: points made relative, jump to the first
    EXPECT_FALSE(pm->isStop);
    Steps(4);
    // The first frame already makes one move after the jump, so five moves of 2 cover the 10 units
    // to the second point.
    EXPECT_NEAR(pm->transform().localPosition.x, 110, 1e-3f);  // 2 per step toward (110, 100)
    Steps(20);                                                 // well past the path's end (20 units at 2 per step)
    if (type == MoveType::Onece) {
      EXPECT_EQ(ends, 1);
      EXPECT_TRUE(pm->isStop);
      EXPECT_NEAR(pm->transform().localPosition.x, 110, 1e-3f);
      EXPECT_NEAR(pm->transform().localPosition.y, 110, 1e-3f);
    } else {
      // Only a lower bound: one pass takes about 10 steps and 25 have run. The bound of 5 below
      // follows in the same way from 125 steps.
      EXPECT_GE(ends, 1) << static_cast<int>(type);
      EXPECT_FALSE(pm->isStop);
    }
    Steps(100);
    if (type == MoveType::Onece) {
      EXPECT_EQ(ends, 1);
    } else {
      EXPECT_GE(ends, 5) << static_cast<int>(type);
    }
    if (type == MoveType::Pingpong) {
      // Back and forth along the same line: it never leaves the segment's box.
      const Vec3 p = pm->transform().localPosition;
      EXPECT_GE(p.x, 100 - 1e-3f);
      EXPECT_LE(p.y, 110 + 1e-3f);
    }
  }
}

TEST_F(AnimationTest, PathMoveStopsWithItsGameAndOnStop) {
  GameObject* gg = GameObject::Create("game");
  auto* game = gg->AddComponent<OrvGame>();
  auto* pm = Make<PathMove>([&](PathMove* p) {
    p->paths = {{0, 0, 0}, {100, 0, 0}};
    p->speed = 50;  // 1 unit per step
    p->game = game;
  });
  // isPlayAwake is not set here, so the first frame starts nothing and StartMove has to be called.
  Steps(1);
  pm->StartMove();
  Steps(10);
  EXPECT_FLOAT_EQ(pm->transform().localPosition.x, 0) << "a game that is not running holds it";
  game->StartGame();
  Steps(10);
  EXPECT_NEAR(pm->transform().localPosition.x, 10, 1e-3f);
  pm->Stop();
  Steps(10);
  EXPECT_NEAR(pm->transform().localPosition.x, 10, 1e-3f);
  // Goes on from x = 10 along the same path; starting the path over would not reach 20 in ten
  // steps.
  pm->Continue();
  Steps(10);
  EXPECT_NEAR(pm->transform().localPosition.x, 20, 1e-3f);
  // New points are relative to where it is now.
  pm->ResetPaths({{0, 5, 0}});
  // Puts the object on the first point at once, with no frame in between: (20, 0) plus (0, 5) is
  // (20, 5).
  pm->StartMove();
  EXPECT_NEAR(pm->transform().localPosition.y, 5, 1e-3f);
  EXPECT_NEAR(pm->transform().localPosition.x, 20, 1e-3f);
}

TEST_F(AnimationTest, LockObjFollowsTargetEveryFrame) {
  GameObject* target = GameObject::Create("target");
  auto* lock = Make<LockObj>([&](LockObj* l) {
    l->target = target;
    l->distance = {5, -5, 0};
    l->isLookAt = true;
  });
  // Moved after the follower woke, so the result shows that the target's position is read when the
  // frame runs.
  target->transform().localPosition = {100, 50, 0};
  Steps(1);
  EXPECT_FLOAT_EQ(lock->transform().localPosition.x, 105);
  EXPECT_FLOAT_EQ(lock->transform().localPosition.y, 45);
  // Up direction turned toward the target (up-left of it): atan2(5, 5) = 45 degrees.
  EXPECT_NEAR(lock->transform().localEulerAngles.z, 45, 1e-3f);
  target->transform().localPosition = {0, 0, 0};
  Steps(1);
  EXPECT_FLOAT_EQ(lock->transform().localPosition.x, 5);
  GameObject::Destroy(target);
  Steps(2);  // a target gone leaves it where it was
  EXPECT_FLOAT_EQ(lock->transform().localPosition.x, 5);
}

// ---- sprite animations ----

TEST_F(AnimationTest, SpriteAnimationAdvancesOnFixedStepsAndCompletes) {
  int done = 0;
  auto* an = Make<OrvSpriteAnimation>([&](OrvSpriteAnimation* a) {
    a->sps = {"f/a", "f/b", "f/c"};
    a->Fps = 25;  // a frame every 2 fixed steps
    a->OnPlayCompeleted = [&] { ++done; };
  });
  // Frame a lasts through step 1, b shows from step 2 and c from step 4. Completion comes at step
  // 6, after the last frame has had its full two steps.
  Steps(1);
  ASSERT_TRUE(an->sprite);
  EXPECT_EQ(an->sprite->sprite, "f/a");
  EXPECT_TRUE(an->isPlaying);
  Steps(1);
  EXPECT_EQ(an->sprite->sprite, "f/b");
  Steps(4, 0.01f);  // two fixed steps over four short frames
  EXPECT_EQ(an->sprite->sprite, "f/c");
  Steps(2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(an->isPlaying);
  EXPECT_EQ(an->sprite->sprite, "f/c") << "stays on the last frame";
  Steps(10);
  EXPECT_EQ(done, 1);

  an->IsLoop = true;
  an->ResetAndPlay();
  EXPECT_EQ(an->sprite->sprite, "f/a");
  Steps(6 * 3);  // three laps of three frames
  // One completion from the first play and one for each of the three laps. In a loop the wrap back
  // to f/a happens in the same step as the completion.
  EXPECT_EQ(done, 4);
  EXPECT_EQ(an->sprite->sprite, "f/a");
  EXPECT_TRUE(an->isPlaying);
}

TEST_F(AnimationTest, SpriteAnimationWaitsForItsGameAndRestartsFromCallback) {
  GameObject* gg = GameObject::Create("game");
  auto* game = gg->AddComponent<OrvGame>();
  int done = 0;
  OrvSpriteAnimation* an = nullptr;
  an = Make<OrvSpriteAnimation>([&](OrvSpriteAnimation* a) {
    a->sps = {"a", "b"};
    a->Fps = 50;
    a->game = game;
    a->OnPlayCompeleted = [&] {
      ++done;
      an->sps = {"x", "y", "z"};
      an->ResetAndPlay();
    };
  });
  Steps(5);
  // The first frame is shown even while the game holds the animation; only the advance waits.
  EXPECT_EQ(an->sprite->sprite, "a");
  game->StartGame();
  // At 50 frames a second each fixed step is one frame: the first shows b, the second completes
  // and runs the callback, which swaps the list and shows x. Clearing isPlaying after the callback
  // would stop the new play, and y would not follow.
  Steps(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(an->sprite->sprite, "x") << "the callback's restart wins";
  Steps(1);
  EXPECT_EQ(an->sprite->sprite, "y");
}

TEST_F(AnimationTest, ResourceFramesAreNumberedWithPaddedDigits) {
  auto* an = Make<OrvSpriteAnimationResources>([](OrvSpriteAnimationResources* a) {
    a->IsPlayOnStart = false;
    a->resources_path = "Sprite/3/";
  });
  // IntPos is the least number of digits: shorter numbers get leading zeros and longer ones are
  // not cut, as 123 with IntPos 2 shows.
  struct Case {
    int intPos, frame;
    const char* path;
  } cases[] = {{2, 7, "Sprite/3/07"},
               {2, 12, "Sprite/3/12"},
               {3, 12, "Sprite/3/012"},
               {1, 0, "Sprite/3/0"},
               {2, 123, "Sprite/3/123"}};
  for (const auto& c : cases) {
    an->IntPos = c.intPos;
    EXPECT_EQ(an->FramePath(c.frame), c.path);
  }
  // Reset raises 0 to 1, so a number has at least one digit.
  an->IntPos = 0;
  an->Reset();
  EXPECT_EQ(an->IntPos, 1);
  EXPECT_EQ(an->FramePath(5), "Sprite/3/5");
}

TEST_F(AnimationTest, ResourceFramesStopOrWrapAtTheFirstMissingFrame) {
  // The component is not told how many frames there are; it finds the end when a lookup fails.
  // Looping needs frame 0 to return to, so without it the play completes once and stops instead of
  // wrapping for ever over nothing.
  struct Case {
    std::set<std::string> frames;
    bool loop;
    int completionsAfter20Steps;
    bool playingAfter;
    const char* shown;
  } cases[] = {
      {{"p00", "p01", "p02"}, false, 1, false, "p02"},
      {{"p00", "p01", "p02"}, true, 3, true, "p01"},  // a lap is 3 frames of 2 steps: wraps at steps 6, 12, 18
      {{"p01", "p02"}, true, 1, false, "p02"},        // frame 0 missing: stops after the last existing frame
      {{}, true, 1, false, ""},
  };
  for (const auto& c : cases) {
    Engine::Reset();
    // Set before Make, since waking the animation may already ask for a frame. The added "pic/"
    // shows that the sprite comes from the lookup's answer and not from the path asked for.
    OrvSpriteAnimationResources::SetFrameLookup([&](const std::string& p) -> std::optional<std::string> {
      if (c.frames.count(p)) return "pic/" + p;
      return std::nullopt;
    });
    int done = 0;
    auto* an = Make<OrvSpriteAnimationResources>([&](OrvSpriteAnimationResources* a) {
      a->resources_path = "p";
      a->Fps = 25;
      a->IsLoop = c.loop;
      a->OnPlayCompeleted = [&] { ++done; };
    });
    Steps(20);
    EXPECT_EQ(done, c.completionsAfter20Steps) << c.frames.size() << " loop " << c.loop;
    EXPECT_EQ(an->isPlaying, c.playingAfter) << c.frames.size() << " loop " << c.loop;
    EXPECT_EQ(an->sprite->sprite, std::string(c.shown).empty() ? "" : "pic/" + std::string(c.shown));
  }
}

TEST_F(AnimationTest, ResourceFramesFoundAsPicturesOrTemplates) {
  const TempFolder dir("anim_frames");
  fs::create_directories(dir / "anim");
  // The text is no picture, yet the frame is found below, so the file's presence is enough.
  std::ofstream(dir / "anim/run00.png") << "not decoded here";
  std::ofstream(dir / "anim/run01.json")
      << R"({"name": "f", "components": [{"type": "Image", "sprite": "Sprites/run_b"}]})";
  std::ofstream(dir / "anim/run02.json") << R"({"name": "f", "components": [{"type": "Text"}]})";
  // Use only EXPECT until the path is put back: a failed ASSERT would return early and leave later
  // tests reading from this folder.
  const std::string old = Application::resourcesPath();
  Application::resourcesPath(dir.str());
  // Templates read from the old folder must not answer for this one; the second call does the same
  // on the way back.
  Templates::ClearCache();

  EXPECT_EQ(OrvSpriteAnimationResources::DefaultFrameLookup("anim/run00"), "anim/run00");
  EXPECT_EQ(OrvSpriteAnimationResources::DefaultFrameLookup("anim/run01"), "Sprites/run_b");
  EXPECT_EQ(OrvSpriteAnimationResources::DefaultFrameLookup("anim/run02"), std::nullopt) << "no picture in it";
  EXPECT_EQ(OrvSpriteAnimationResources::DefaultFrameLookup("anim/run03"), std::nullopt);
  EXPECT_EQ(OrvSpriteAnimationResources::DefaultFrameLookup("../anim/run00"), std::nullopt);

  Application::resourcesPath(old);
  Templates::ClearCache();
}

// ---- flash, gradient, adapters ----

TEST_F(AnimationTest, FlashChangesColourEveryThirdFrameForAFixedNumberOfFrames) {
  GameObject* g = GameObject::Create("flash");
  g->SetActive(false);
  auto* img = g->AddComponent<Image>();
  img->color = {0, 1, 0, 1};
  auto* fl = g->AddComponent<CgUIFlashComponentNew>();
  g->SetActive(true);
  int starts = 0, stops = 0;
  fl->StartFlashEvent = [&](CgUIFlashComponentNew*) { ++starts; };
  fl->StopFlashEvent = [&](CgUIFlashComponentNew*) { ++stops; };
  fl->Flash();
  EXPECT_EQ(starts, 1);
  const Color red{0.8f, 0, 0, 1}, green{0, 1, 0, 1};
  std::vector<int> changes;
  Color last = img->color;
  int frames = 0;
  // Long real frames: the flash still counts 0.02 per frame.
  while (fl->isFlash && frames < 100) {
    // Counted in real time, 0.5 s would be over within three such frames; about 25 are expected.
    Steps(1, 0.2f);
    ++frames;
    if (!(img->color == last)) changes.push_back(frames);
    last = img->color;
  }
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 26);
  // An ASSERT, because the next lines index the list.
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[0], 1);
  EXPECT_EQ(changes[1], 4);
  EXPECT_EQ(changes[2], 7);
  EXPECT_EQ(img->color, green) << "remembered colour restored";
  EXPECT_EQ(stops, 1);

  // One colour alternates with the remembered one.
  fl->Flash({Color{0, 0, 1, 1}});
  Steps(1);
  EXPECT_EQ(img->color, (Color{0, 0, 1, 1}));
  // The colour changes on frames 1 and 4, so three more frames bring the remembered green back.
  Steps(3);
  EXPECT_EQ(img->color, green);
  fl->Stop();
  // A second Stop reports nothing: the count goes from 1 to 2, not 3.
  fl->Stop();
  EXPECT_EQ(stops, 2);
  (void)red;
}

TEST(AnimationGradient, VerticesColouredByHeight) {
  FontGradientOther grad;
  grad.topColor = {1, 1, 1, 1};
  grad.bottomColor = {0, 0, 0, 1};
  // Heights 0, 5 and 10 give shares of 0, 0.5 and 1 between the bottom and the top colour.
  std::vector<UIVertex> v = {{{0, 0, 0}, {1, 1, 1, 0.5f}}, {{5, 5, 0}, {1, 1, 1, 1}}, {{9, 10, 0}, {1, 1, 1, 1}}};
  grad.ModifyMesh(v);
  EXPECT_FLOAT_EQ(v[0].color.r, 0);
  EXPECT_FLOAT_EQ(v[0].color.a, 0.5f) << "the graphic's alpha is kept";
  EXPECT_FLOAT_EQ(v[1].color.g, 0.5f);
  EXPECT_FLOAT_EQ(v[2].color.b, 1);
  // Both vertices at the same height leave no range to divide by; the bottom colour is used.
  std::vector<UIVertex> flat = {{{0, 3, 0}, {}}, {{4, 3, 0}, {}}};
  grad.ModifyMesh(flat);
  EXPECT_EQ(flat[0].color, grad.bottomColor);
  EXPECT_EQ(flat[1].color, grad.bottomColor);
}

TEST_F(AnimationTest, ScreenAdaptersFitOnceOnTheFirstFrame) {
  // Width divided by height decides, with 0.5 itself counting as narrow. The test sets only the
  // normal height and top, so the 80s are the components' own defaults.
  struct Case {
    int w, h;
    bool onlyIos;
    float height, top;
  } cases[] = {
      {1080, 1920, false, 10, 20},  // 0.5625: normal
      {900, 2000, false, 80, 80},   // 0.45: narrow
      {1000, 2000, false, 80, 80},  // exactly 0.5 is not above it
      {900, 2000, true, 10, 20},    // only for the other phone system: always normal here
  };
  for (const auto& c : cases) {
    Engine::Reset();
    Screen::SetSize(c.w, c.h);
    GameObject* g = GameObject::Create("bar");
    g->SetActive(false);
    g->transform().sizeDelta = {300, 150};
    g->transform().pivot = {0.5f, 1};
    auto* top = g->AddComponent<UITopAdapterOther>();
    top->isOnlyIos = c.onlyIos;
    top->normalHeight = 10;
    GameObject* p = GameObject::Create("pos");
    p->SetActive(false);
    p->transform().sizeDelta = {300, 100};
    p->transform().localPosition = {0, -50, 0};  // bottom edge at -100
    auto* pos = p->AddComponent<UIPosAdapterOther>();
    pos->isOnlyIos = c.onlyIos;
    pos->normalTop = 20;
    // Both objects wake only now, with all their fields set.
    g->SetActive(true);
    p->SetActive(true);
    EXPECT_FLOAT_EQ(g->transform().sizeDelta.y, 150) << "not before the first frame";
    Steps(1);
    EXPECT_FLOAT_EQ(g->transform().sizeDelta.y, c.height) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(g->transform().sizeDelta.x, 300);
    EXPECT_FLOAT_EQ(ui_adapter::TopOffset(p->transform()), -c.top);
    // Only the top edge may move, so height and centre have to change together; a new height alone
    // would shift the bottom by half the difference.
    EXPECT_FLOAT_EQ(p->transform().localPosition.y - p->transform().sizeDelta.y * 0.5f, -100) << "bottom kept";
    // Undone by hand: an adapter that ran on each frame would overwrite the 150 again.
    g->transform().sizeDelta.y = 150;
    Steps(1);
    EXPECT_FLOAT_EQ(g->transform().sizeDelta.y, 150) << "only once";
    g->SetActive(false);
    g->SetActive(true);
    Steps(1);
    EXPECT_FLOAT_EQ(g->transform().sizeDelta.y, c.height) << "again after being enabled";
  }
  Screen::SetSize(1080, 1920);
  GameObject* bare = GameObject::Create("bare");
  // An object with nothing prepared gets its own black Image and a pivot on its top edge, so that
  // a change of height grows or shrinks it downward.
  ui_adapter::AutoSet(bare);
  ASSERT_NE(bare->GetComponent<Image>(), nullptr);
  EXPECT_EQ(bare->GetComponent<Image>()->color, Color::Black());
  EXPECT_FLOAT_EQ(bare->transform().pivot.y, 1);
}

// ---- templates ----

TEST_F(AnimationTest, TemplatesCarryTheAnimationComponents) {
  LogCapture log;
  // The keys must match the field names letter for letter, odd spellings included, and the enum is
  // given by name. "kit" names a child that comes later in the text, so the reference can be
  // filled in only once the children exist.
  auto doc = Json::parse(R"({
    "name": "board",
    "components": [
      {"type": "CgTransformPosition", "Time": 0.3, "DelayTime": 0.1, "Distance": [1, 2, 0]},
      {"type": "OrvSpriteAnimation", "sps": ["a", "b"], "Fps": 12, "IsLoop": true, "IsPlayOnStart": false},
      {"type": "PathMove", "paths": [[0, 0], [5, 5]], "moveType": "Pingpong", "speed": 3},
      {"type": "CgRandomTween", "tweener": "kit", "tweenCd": 2, "tweenPercent": 30},
      {"type": "UITopAdapterOther", "isOnlyIos": false, "adpateHeight": 60}
    ],
    "children": [{"name": "kit", "components": [{"type": "OrvTweenScale"}]}]
  })");
  GameObject* root = Templates::InstantiateJson(doc, "anim-board");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Templates::lastErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
  auto* tr = root->GetComponent<CgTransformPosition>();
  EXPECT_FLOAT_EQ(tr->Time, 0.3f);
  EXPECT_FLOAT_EQ(tr->Distance.y, 2);
  auto* an = root->GetComponent<OrvSpriteAnimation>();
  EXPECT_EQ(an->sps.size(), 2u);
  EXPECT_TRUE(an->IsLoop);
  EXPECT_EQ(root->GetComponent<PathMove>()->moveType, MoveType::Pingpong);
  EXPECT_EQ(root->GetComponent<CgRandomTween>()->tweener.get(), root->FindChild("kit")->GetComponent<OrvTweenBase>());
  EXPECT_FLOAT_EQ(root->GetComponent<UITopAdapterOther>()->adpateHeight, 60);
  // The components the board above does not use. Templates create components by name, so one that
  // is not registered could not be built from a template.
  for (const char* name :
       {"CgTransformPositionAndScale", "CgTransformRotation", "LockObj", "OrvSpriteAnimationResources",
        "CgUIFlashComponentNew", "FontGradientOther", "UIPosAdapterOther"})
    EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
}

}  // namespace
