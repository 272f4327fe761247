/*
 * Tests the tweens in two layers. The easing tests call the static curve functions with a progress
 * from 0 to 1 and need no scene. The others start tweens on objects, advance the engine by fixed
 * steps and compare the transform with values worked out by hand. Time moves only through those
 * steps, so the number of steps times their length tells how far a run has come, including any
 * delay before it.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "tests/support/LogCapture.h"
#include "ui/tween/OrvTweenPos.h"
#include "ui/tween/OrvTweenRot.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/tween/TweenInOutComponent.h"
#include "ui/tween/UtilsTween.h"

using namespace plat;

namespace {

// Clears the engine on both sides of a test, so tweens left running by one test cannot advance in
// the next.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
  }
  void TearDown() override { Engine::Reset(); }
  // Runs n whole frames. Several short frames are not the same as one long one here, since delay,
  // end and loop are decided frame by frame.
  static void Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::inst().Step(dt);
  }
};

struct EaseCase {
  EaseType type;
  float p;
  float expected;
};

// The expected values follow from the formulas. EaseIn at 0.5 is 0.5 squared, 0.25, and EaseOut is
// its mirror, 0.75. The bounce and back rows spell out their constants so that each branch is hit.
// CustomCurve without a curve and an unknown type both give 0 and do not fail.
TEST(TweenEasing, CurvesAtChosenPoints) {
  const EaseCase cases[] = {
      {EaseType::Line, 0.3f, 0.3f},
      {EaseType::EaseIn, 0.5f, 0.25f},
      {EaseType::EaseOut, 0.5f, 0.75f},
      {EaseType::EaseInOut, 0.25f, 0.125f},
      {EaseType::EaseInOut, 0.75f, 0.875f},
      {EaseType::EaseInSine, 0.5f, 1 - std::cos(3.1415927f / 4)},
      {EaseType::EaseOutSine, 0.5f, std::sin(3.1415927f / 4)},
      {EaseType::EaseInOutSine, 0.5f, 0.5f},
      {EaseType::EaseOutBounce, 0.5f, 0.765625f},
      {EaseType::EaseOutBounce, 0.2f, 7.5625f * 0.04f},
      {EaseType::EaseOutBounce, 0.8f, 7.5625f * (0.8f - 2.25f / 2.75f) * (0.8f - 2.25f / 2.75f) + 0.9375f},
      {EaseType::EaseInBounce, 0.5f, 1 - 0.765625f},
      {EaseType::EaseInOutBounce, 0.25f, 0.5f * (1 - 0.765625f)},
      {EaseType::EaseInOutBounce, 0.75f, 0.5f * 0.765625f + 0.5f},
      {EaseType::BackIn, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {EaseType::BackOut, 0.8f, 1.0464f},
      {EaseType::BackInOut, 0.25f, 0.5f * 0.25f * (3.5949095f * 0.5f - 2.5949095f)},
      {EaseType::CustomCurve, 0.5f, 0.0f},  // no curve set
      {static_cast<EaseType>(99), 0.5f, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(OrvTweenBase::GetValueByProgress(c.p, c.type, nullptr, false), c.expected, 1e-3f)
        << "ease " << static_cast<int>(c.type) << " at " << c.p;
  // Back curves overshoot; BackIn dips below 0 first.
  EXPECT_GT(OrvTweenBase::GetBackOutVal(0.8f), 1.0f);
  // At 0.2 the value is 0.04 * (2.70158 * 0.2 - 1.70158), about -0.046, so a tween may leave the
  // range between from and to.
  EXPECT_LT(OrvTweenBase::GetBackInVal(0.2f), 0.0f);
}

TEST(TweenEasing, EveryCurveRunsFromZeroToOne) {
  // These values are the built-in curves. CustomCurve without a curve gives 0 at progress 1, so it
  // could not pass this loop. A curve that missed 0 or 1 would make an object jump at the start or
  // stop short of its target.
  for (int e = 0; e <= 12; ++e) {
    auto t = static_cast<EaseType>(e);
    EXPECT_NEAR(OrvTweenBase::GetValueByProgress(0, t, nullptr, false), 0, 1e-5f) << e;
    EXPECT_NEAR(OrvTweenBase::GetValueByProgress(1, t, nullptr, false), 1, 1e-5f) << e;
    // Reversed: the run goes from 1 to 0.
    EXPECT_NEAR(OrvTweenBase::GetValueByProgress(0, t, nullptr, true), 1, 1e-5f) << e;
  }
}

TEST(TweenEasing, ReverseAndCustomCurve) {
  // Reversing turns the progress round before the curve is applied: 1 - 0.25 = 0.75, squared
  // 0.5625. Turning the result round would give 0.9375.
  EXPECT_FLOAT_EQ(OrvTweenBase::GetValueByProgress(0.25f, EaseType::EaseIn, nullptr, true), 0.5625f);
  // Each key is time, value and the two tangents. The last value is 0.2 on purpose: a custom curve
  // is used as it is and not forced to end at 1, and the reversed run starts from that same 0.2.
  AnimationCurve curve({{0, 0, 0, 2}, {0.5f, 1, 0, 0}, {1, 0.2f, 0, 0}});
  EXPECT_FLOAT_EQ(OrvTweenBase::GetValueByProgress(0.5f, EaseType::CustomCurve, &curve, false), 1.0f);
  EXPECT_FLOAT_EQ(OrvTweenBase::GetValueByProgress(1.0f, EaseType::CustomCurve, &curve, false), 0.2f);
  EXPECT_FLOAT_EQ(OrvTweenBase::GetValueByProgress(0.0f, EaseType::CustomCurve, &curve, true), 0.2f);
  auto line = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_NEAR(line.Evaluate(0.3f), 0.3f, 1e-5f);
}

TEST_F(TweenTest, PlayAppliesStartAtOnceOnlyWithoutDelay) {
  auto* go = GameObject::Create("a");
  go->transform().localPosition = {7, 7, 0};
  // Without a delay the start position is applied inside To, so the object is not drawn for a
  // frame at its old place.
  auto* tw = OrvTweenPos::To(go, {0, 0, 0}, {10, 0, 0}, 0.2f);
  ASSERT_NE(tw, nullptr);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 0);

  auto* go2 = GameObject::Create("b");
  go2->transform().localPosition = {7, 7, 0};
  OrvTweenPos::To(go2, {0, 0, 0}, {10, 0, 0}, 0.25f, nullptr, 0.25f);
  EXPECT_FLOAT_EQ(go2->transform().localPosition.x, 7);
  Steps(1, 0.125f);  // still in the delay: the object keeps its state
  EXPECT_FLOAT_EQ(go2->transform().localPosition.x, 7);
  // Three steps make 0.375 s. Less the delay of 0.25 s that leaves 0.125 of 0.25 s, half the way.
  Steps(2, 0.125f);  // halfway through the run
  EXPECT_NEAR(go2->transform().localPosition.x, 5, 1e-4f);
}

TEST_F(TweenTest, OnceRunEndsOnTimeWithOneEnd) {
  auto* go = GameObject::Create("a");
  int ends = 0;
  std::vector<float> progress;
  auto* tw = OrvTweenPos::To(go, {0, 0, 0}, {10, 0, 0}, 0.2f, [&](OrvTweenBase*) { ++ends; });
  tw->OnUpdate = [&](OrvTweenBase*, float p, float) { progress.push_back(p); };
  // The run needs two of these four steps. The other two must bring neither another update nor a
  // second end.
  Steps(4, 0.1f);
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_NEAR(progress[0], 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(progress[1], 1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(tw->isPlaying);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 10);
}

TEST_F(TweenTest, UpdateFrequencySkipsFramesButKeepsTime) {
  auto* go = GameObject::Create("a");
  int ends = 0;
  // The last argument is a delay of 0.125 s, so the run spans 0.125 s to 0.625 s. Until the first
  // applied frame the object keeps its own scale of 1.
  auto* tw = OrvTweenScale::To(
      go, {0, 0, 0}, {1, 1, 1}, 0.5f, [&](OrvTweenBase*) { ++ends; }, 0.125f);
  tw->updateFrequency = 3;
  std::vector<float> xs;
  for (int i = 0; i < 6; ++i) {
    Engine::inst().Step(0.125f);
    xs.push_back(go->transform().localScale.x);
  }
  // Only every third frame applies: t = 0.375 (p = 0.5) and t = 0.75 (past the end at 0.625, so p = 1).
  EXPECT_FLOAT_EQ(xs[0], 1);
  EXPECT_FLOAT_EQ(xs[1], 1);
  EXPECT_NEAR(xs[2], 0.5f, 1e-5f);
  EXPECT_NEAR(xs[3], 0.5f, 1e-5f);
  EXPECT_NEAR(xs[4], 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(xs[5], 1);
  EXPECT_EQ(ends, 1);
  // The time counts the delay as well and is not cut back to the end of the run: six steps of
  // 0.125 s give 0.75.
  EXPECT_FLOAT_EQ(tw->curTime, 0.75f);
}

TEST_F(TweenTest, PingpongTurnsRoundAndEndsEveryRun) {
  auto* go = GameObject::Create("a");
  int ends = 0;
  auto* tw = OrvTweenPos::To(go, {0, 0, 0}, {10, 0, 0}, 0.2f, [&](OrvTweenBase*) { ++ends; });
  // Setting the play type after the start is in time, because it is consulted when a run ends.
  tw->playType = PlayType::Pingpong;
  Steps(2, 0.1f);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 10);  // turned round: the reversed run starts at the target
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(tw->isRever);
  Engine::inst().Step(0.1f);
  EXPECT_NEAR(go->transform().localPosition.x, 5, 1e-4f);
  Engine::inst().Step(0.1f);
  // OnEnd marks the end of each single run, so one trip there and back raises it twice. The tween
  // keeps playing.
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(tw->isRever);
  EXPECT_TRUE(tw->isPlaying);
}

TEST_F(TweenTest, LoopWaitsForDelayAgainLoopIgnoreDelayDoesNot) {
  auto run = [](PlayType type) {
    auto* go = GameObject::Create("a");
    auto* tw = OrvTweenPos::To(go, {0, 0, 0}, {10, 0, 0}, 0.25f, nullptr, 0.25f);
    tw->playType = type;
    for (int i = 0; i < 4; ++i) Engine::inst().Step(0.125f);  // delay + run: the first run ends
    // The extra step is what separates the two types. Loop is 0.125 s into a new delay of 0.25 s,
    // while LoopIgnoreDelay is already halfway through its next run.
    Engine::inst().Step(0.125f);
    return go->transform().localPosition.x;
  };
  float loop = run(PlayType::Loop);
  float ignore = run(PlayType::LoopIgnoreDelay);
  EXPECT_FLOAT_EQ(loop, 10);      // still waiting: the object keeps the last run's end
  EXPECT_NEAR(ignore, 5, 1e-4f);  // straight into the next run
}

TEST_F(TweenTest, SecondStarterReusesTheTween) {
  auto* go = GameObject::Create("a");
  auto* a = OrvTweenPos::To(go, {0, 0, 0}, {10, 0, 0}, 0.2f);
  // This form takes no start value and uses the object's current position. That is 0, because the
  // first call has already applied its own start.
  auto* b = OrvTweenPos::To(go, {20, 0, 0}, 0.4f);
  EXPECT_EQ(a, b);
  EXPECT_EQ(go->GetComponents<OrvTweenPos>().size(), 1u);
  EXPECT_FLOAT_EQ(b->from.x, 0);  // started where the object was
  // 0.2 s of the new 0.4 s is half the way from 0 to 20. If two components were moving the object,
  // they would fight over its position.
  Steps(2, 0.1f);
  EXPECT_NEAR(go->transform().localPosition.x, 10, 1e-4f);
  // Other classes get their own component.
  EXPECT_NE(static_cast<OrvTweenBase*>(OrvTweenScale::To(go, {2, 2, 2}, 0.2f)), static_cast<OrvTweenBase*>(a));
  // With no object there is nothing to carry the component, so callers get null and must be ready
  // for it.
  EXPECT_EQ(OrvTweenPos::To(nullptr, {1, 1, 1}, 0.2f), nullptr);
  EXPECT_EQ(OrvTweenRot::To(nullptr, {1, 1, 1}, 0.2f), nullptr);
}

TEST_F(TweenTest, StopAndEndJumpsToTargetAndContinueResumes) {
  auto* go = GameObject::Create("a");
  int ends = 0;
  auto* tw = OrvTweenRot::To(
      go, {0, 0, 0}, {0, 0, 90}, 1.0f, [&](OrvTweenBase*) { ++ends; }, 0, SpaceType::Local, EaseType::BackOut);
  Steps(5, 0.1f);
  // Halfway through, the object is put straight on its target and the end callback runs because
  // true is passed. The progress reads 1, as after a run that ended by itself.
  tw->StopAndEnd(true);
  EXPECT_FLOAT_EQ(go->transform().localEulerAngles.z, 90);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(tw->isPlaying);
  EXPECT_FLOAT_EQ(tw->getCurrentProgress(), 1);

  tw->Play(1.0f, nullptr);
  Steps(3, 0.1f);
  // Stops at 0.3 s and keeps that time. The three steps that follow are not counted, so one step
  // after Continue the time is 0.4 s and not 0.1 or 0.7.
  tw->Stop();
  float z = go->transform().localEulerAngles.z;
  Steps(3, 0.1f);
  EXPECT_FLOAT_EQ(go->transform().localEulerAngles.z, z);
  tw->Continue();
  Engine::inst().Step(0.1f);
  EXPECT_NEAR(tw->curTime, 0.4f, 1e-5f);
  EXPECT_EQ(ends, 1);  // Stop() without the end callback
}

TEST_F(TweenTest, WorldSpaceTweensUnderAMovedParent) {
  auto* parent = GameObject::Create("p");
  parent->transform().localPosition = {100, 0, 0};
  // The parent is moved and turned so that local and world values differ. A world angle of 90
  // under a parent at 30 must be stored as a local 60; a tween that wrote local values directly
  // would fail here.
  parent->transform().localEulerAngles = {0, 0, 30};
  auto* go = GameObject::Create("c", parent);
  OrvTweenPos::To(go, {0, 0, 0}, {50, 50, 0}, 0.2f, nullptr, 0, SpaceType::World);
  OrvTweenRot::To(go, {0, 0, 0}, {0, 0, 90}, 0.2f, nullptr, 0, SpaceType::World);
  Steps(2, 0.1f);
  EXPECT_NEAR(go->transform().position().x, 50, 1e-3f);
  EXPECT_NEAR(go->transform().position().y, 50, 1e-3f);
  EXPECT_NEAR(go->transform().worldRotationZ(), 90, 1e-3f);
  EXPECT_NEAR(go->transform().localEulerAngles.z, 60, 1e-3f);
}

TEST_F(TweenTest, AutoPlayAndBaseResetLogsError) {
  LogCapture log;
  auto* go = GameObject::Create("a");
  auto* tw = go->AddComponent<OrvTweenScale>();
  tw->from = {0, 0, 0};
  tw->to = {2, 2, 2};
  // Setting this after AddComponent still works, because the start notification comes with the
  // first step.
  tw->autoPlay = true;
  Engine::inst().Step(0.1f);  // start notification plays, the same frame advances 0.1 s
  // 1 is the midpoint between 0 and 2. It rests on the class's default duration and curve, since
  // neither is set here.
  EXPECT_NEAR(go->transform().localScale.x, 1, 1e-5f);
  // Both calls place the object at once, without a step.
  tw->ResetToBeginning();
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 0);
  tw->SetToTarget();
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 2);

  // The base class has no property to move, so it can only log an error. Each concrete tween has
  // to supply its own way of applying values.
  auto* base = go->AddComponent<OrvTweenBase>();
  base->ResetToFrom();
  EXPECT_TRUE(log.Has(LogType::Error, "错误，子类未实现"));
}

TEST_F(TweenTest, ZeroDurationEndsAtOnce) {
  auto* go = GameObject::Create("a");
  int ends = 0;
  // A run without length has no progress to compute, and 0 divided by 0 would put NaN into the
  // position. The target is applied right away, and after one step the end has been reported once.
  OrvTweenPos::To(go, {0, 0, 0}, {10, 0, 0}, 0.0f, [&](OrvTweenBase*) { ++ends; });
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 10);
  Engine::inst().Step(0.02f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(std::isnan(go->transform().localPosition.x));
}

TEST_F(TweenTest, UtilsTweenFinishEventsAndStops) {
  auto* go = GameObject::Create("a");
  std::vector<int> order;
  auto* tw = OrvTweenPos::To(go, {0, 0, 0}, {1, 0, 0}, 0.1f, [&](OrvTweenBase*) { order.push_back(1); });
  // Adds behind the callback given to To, so 1 runs before 2.
  UtilsTween::AddTweenFinishEvent(tw, [&](OrvTweenBase*) { order.push_back(2); });
  Engine::inst().Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  order.clear();
  // Set drops both earlier callbacks, so the replay reports only 3.
  UtilsTween::SetTweenFinishEvent(tw, [&](OrvTweenBase*) { order.push_back(3); });
  UtilsTween::PlayTween(tw);
  Engine::inst().Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{3}));

  auto* sc = OrvTweenScale::To(go, {2, 2, 2}, 1.0f);
  tw->Play();
  // Stops the tweens on the object whatever their class, here a position and a scale tween.
  UtilsTween::DisabledTweens(go);
  EXPECT_FALSE(tw->isPlaying);
  EXPECT_FALSE(sc->isPlaying);
  std::vector<Ref<OrvTweenBase>> list{Ref<OrvTweenBase>(tw), Ref<OrvTweenBase>()};
  tw->Play();
  UtilsTween::DisabledTweens(list);  // absent entries are skipped
  EXPECT_FALSE(tw->isPlaying);
  // A missing tween is ignored; the check is that this call returns.
  UtilsTween::PlayTween(nullptr);
}

// ---- the UI tween kit ----

// What a button press relies on: turned round midway a tween goes back from where it stands, not from the
// far end; end listeners come and go by token beside OnEnd.
TEST_F(TweenTest, PlayTowardTurnsRoundWhereItStandsAndListenersComeAndGo) {
  auto* go = GameObject::Create("a");
  auto* tw = go->AddComponent<OrvTweenScale>();
  tw->from = {0, 0, 0};
  tw->to = {1, 1, 1};
  tw->duration = 0.2f;
  int ends = 0, late = 0;
  // The token is the handle for removing exactly this listener later. The caller has to keep it.
  const int token = tw->AddOnEnd([&](OrvTweenBase*) { ++ends; });
  Steps(3, 0.1f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);  // not asked to play
  tw->PlayToward(true);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 0) << "from the start";
  Engine::inst().Step(0.1f);
  EXPECT_NEAR(go->transform().localScale.x, 0.5f, 1e-5f);
  // One more step finishes the run. The other two must not report its end again.
  Steps(3, 0.1f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);
  EXPECT_EQ(ends, 1);
  // Backward from the end it stopped at.
  tw->PlayToward(false);
  Engine::inst().Step(0.1f);
  EXPECT_NEAR(go->transform().localScale.x, 0.5f, 1e-5f);
  Engine::inst().Step(0.1f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 0);
  EXPECT_EQ(ends, 2);
  // Forward halfway, then turned round: back to the start in the time it took, no jump.
  tw->PlayToward(true);
  Engine::inst().Step(0.1f);
  // Turned round at 0.5, the tween continues from there; starting from the far end would show 1.
  // After 0.05 s, a quarter of the duration, a quarter of the range is undone and 0.25 remains.
  tw->PlayToward(false);
  EXPECT_NEAR(go->transform().localScale.x, 0.5f, 1e-5f);
  Engine::inst().Step(0.05f);
  EXPECT_NEAR(go->transform().localScale.x, 0.25f, 1e-5f);
  // Disabled: stands still.
  tw->enabled(false);
  Steps(2, 0.1f);
  EXPECT_NEAR(go->transform().localScale.x, 0.25f, 1e-5f);

  tw->RemoveOnEnd(token);
  tw->AddOnEnd([&](OrvTweenBase*) { ++late; });
  // Enabling resumes the backward run where it stood. The last 0.05 s pass in the first step, and
  // the end reaches only the new listener: ends stays 2 and late becomes 1.
  tw->enabled(true);
  Steps(2, 0.1f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 0);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(late, 1);
  // A copy of the object starts with no listeners of the original.
  auto* copy = GameObject::Instantiate(go);
  copy->GetComponent<OrvTweenScale>()->Play();
  // The copy runs to its end. If it shared the listener, late would become 2.
  Steps(3, 0.1f);
  EXPECT_EQ(late, 1);
}

TEST_F(TweenTest, TweenInOutShowsMaskAndReportsEnds) {
  auto* panel = GameObject::Create("panel");
  panel->SetActive(false);  // fill fields before it wakes
  auto* mask = GameObject::Create("mask", panel);
  auto* in = panel->AddComponent<OrvTweenScale>();
  in->from = {0, 0, 0};
  in->to = {1, 1, 1};
  in->duration = 0.2f;
  auto* out = panel->AddComponent<OrvTweenPos>();
  out->from = {0, 0, 0};
  out->to = {0, -100, 0};
  out->duration = 0.2f;
  auto* io = panel->AddComponent<TweenInOutComponent>();
  io->tw_in = in;
  io->tw_out = out;
  io->maskGo = mask;
  int inEvents = 0, outEvents = 0;
  io->OnTweenInEvent = [&] { ++inEvents; };
  io->OnTweenOutEvent = [&] { ++outEvents; };
  panel->SetActive(true);
  // Waking the panel switches both tweens off, so neither moves it before it is asked to.
  EXPECT_FALSE(in->enabled());
  EXPECT_FALSE(out->enabled());

  // The mask is shown and the start scale applied before any frame passes, so the panel does not
  // flash at full size. The mask goes away when the tween in has ended.
  io->PlayTweenIn();
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_FLOAT_EQ(panel->transform().localScale.x, 0);
  Steps(2, 0.1f);
  EXPECT_EQ(inEvents, 1);
  EXPECT_FALSE(mask->activeSelf());
  io->PlayTweenOut();
  EXPECT_TRUE(mask->activeSelf());
  Steps(2, 0.1f);
  EXPECT_EQ(outEvents, 1);
  // Each direction reports through its own event; the end of the tween out must not count as a
  // tween in.
  EXPECT_EQ(inEvents, 1);
  EXPECT_FLOAT_EQ(panel->transform().localPosition.y, -100);

  // A copy of the panel drives its own tweeners and carries no callbacks.
  auto* copy = GameObject::Instantiate(panel);
  // References inside the panel must lead to the copy's own parts. If they still led to the
  // original, playing the copy would move the first panel and show its mask.
  auto* cio = copy->GetComponent<TweenInOutComponent>();
  EXPECT_EQ(cio->tw_in.get(), copy->GetComponent<OrvTweenScale>());
  EXPECT_EQ(cio->maskGo.get(), copy->FindChild("mask"));
  EXPECT_FALSE(cio->OnTweenInEvent);
  cio->PlayTweenIn();
  Steps(2, 0.1f);
  // The copy's run raises nothing on the original, so the count stays at 1, while its own mask is
  // still hidden at the end.
  EXPECT_EQ(inEvents, 1);
  EXPECT_FALSE(copy->FindChild("mask")->activeSelf());
}

}  // namespace
