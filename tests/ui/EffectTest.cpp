/*
 * Runs the UI effect components and the debug overlay frame by frame and checks what they leave
 * behind: positions, scales, colours, active flags, callback counts and draw commands. The shared
 * fixture resets the engine around each test and fixes the random seed and screen size, so
 * expected values can be worked out by hand from a 0.02 s step. Several tests build an object
 * while it is inactive, fill in the component's fields and then activate it, because set-up or
 * playback starts on activation. Derived fixtures add a temporary template folder for pooled
 * effects, or the canvas runtime and an emptied input queue for the overlay.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/core/ShowFPS.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/effects/BounceEff.h"
#include "ui/effects/BownManager.h"
#include "ui/effects/LanchPartical.h"
#include "ui/effects/LightComponent.h"
#include "ui/effects/ObjectShake.h"
#include "ui/effects/OrvParticles.h"
#include "ui/effects/ShootLine.h"
#include "ui/effects/SimpleBownEffect.h"
#include "ui/windows/DebugOverlay.h"
#include "ui/windows/GUIWindow.h"
#include "utils/SceneObjectPoolManager.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// The engine, random generator and screen are reached through static calls and so are shared by
// the whole process; each test has to start from the same state, whatever ran before it.
class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
    // A fixed seed makes random spreads, such as the shake offsets, repeat from run to run.
    Random::Seed(7);
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override { Engine::Reset(); }
  // Advances n frames of dt seconds each. At the default step 50 frames make a second, so
  // Steps(12) is 0.24 s. Sums of 0.02f are not exact, which is why checks on when an effect ends
  // leave a frame or more of slack.
  static void Steps(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) Engine::inst().Step(dt);
  }
  // An object with an Image, under parent.
  static GameObject* Piece(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<Image>();
    return g;
  }
};

// ---- pooled explosion effects ----

class BownTest : public EffectTest {
 protected:
  // Points the resources path at a temporary folder holding a single effect template, bown1. The
  // template cache is cleared after the switch so that nothing loaded from the earlier path is
  // served in its place.
  void SetUp() override {
    EffectTest::SetUp();
    fs::create_directories(dir / "Bowns");
    // Both ends of the lifeTime range are 0.2, so each particle lives exactly 0.2 s, or 10 steps,
    // with no random part.
    std::ofstream(dir / "Bowns/bown1.json") << R"({"name": "boom", "components": [
        {"type": "BownEffect"},
        {"type": "OrvParticles", "burstCount": 6, "lifeTime": [0.2, 0.2]}]})";
    old = Application::resourcesPath();
    Application::resourcesPath(dir.str());
    Templates::ClearCache();
  }
  // Undoes the redirection before the base clean-up. The cache is cleared again so that later
  // tests don't get templates read from this folder.
  void TearDown() override {
    Application::resourcesPath(old);
    Templates::ClearCache();
    EffectTest::TearDown();
  }
  TempFolder dir{"bown_effect"};
  std::string old;
};

// Follows two instances of one effect through hand-out, return, reuse and a bulk return, comparing
// the manager's results with the counts of the pool behind it.
TEST_F(BownTest, InstancesComeFromAndGoBackToTheirPool) {
  LogCapture log;
  GameObject* parent = GameObject::Create("effects");
  BownManager& bm = BownManager::inst();
  bm.Init(parent, 3);
  auto* pool = SceneObjectPoolManager::inst();

  // The flag decides how the point is read: with true the local position is checked here, with
  // false, below, the world position.
  BownEffect* a = bm.GetBown(1, {10, 20, 0}, true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->id, 1);
  EXPECT_EQ(a->gameObject()->parent(), parent);
  EXPECT_FLOAT_EQ(a->transform().localPosition.y, 20);
  EXPECT_TRUE(a->gameObject()->activeInHierarchy());
  auto* parts = a->gameObject()->GetComponent<OrvParticles>();
  ASSERT_NE(parts, nullptr);
  EXPECT_EQ(parts->AliveCount(), 6) << "the burst plays when the instance is handed out";

  BownEffect* b = bm.GetBown(1, {300, 400, 0}, false);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_FLOAT_EQ(b->transform().position().x, 300);
  EXPECT_EQ(pool->UsedCount("bown1"), 2);

  // The folder has no template for id 2, so the request yields null and logs an error.
  EXPECT_EQ(bm.GetBown(2, {}, true), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "没有对应ID的爆炸效果"));

  bm.ReturnPool(a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(pool->PooledCount("bown1"), 1);
  // 20 steps are 0.4 s, twice the particle lifetime.
  Steps(20);  // b's burst runs out; a, pooled, does nothing
  EXPECT_EQ(b->gameObject()->GetComponent<OrvParticles>()->AliveCount(), 0);

  // Instance a is the only one in the pool while b is still in use, so the pool must hand back a
  // itself. The pointer held in parts therefore stays valid and can be checked again.
  BownEffect* again = bm.GetBown(1, {0, 0, 0}, true);
  EXPECT_EQ(again, a) << "the pooled instance is reused";
  EXPECT_EQ(parts->AliveCount(), 6) << "and plays afresh";
  EXPECT_EQ(parts->NodeCount(), 6) << "on the same particle nodes";

  // Takes back each instance still in use, here a and b, without the caller naming them: used goes
  // from 2 to 0 and pooled to 2.
  bm.ReturnEffectsToPool();
  EXPECT_EQ(pool->UsedCount("bown1"), 0);
  EXPECT_EQ(pool->PooledCount("bown1"), 2);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_NE(std::find(bm.ids.begin(), bm.ids.end(), 2), bm.ids.end()) << "a missing id is still recorded";
}

// ---- the particle stand-in ----

TEST_F(EffectTest, ParticlesFlyFallFadeAndAreReused) {
  GameObject* g = GameObject::Create("sparks");
  // Kept inactive while the fields are set, since activation starts the burst and would otherwise
  // use the default values.
  g->SetActive(false);
  auto* ps = g->AddComponent<OrvParticles>();
  ps->burstCount = 4;
  // Ranges with equal ends remove the random part, so the path can be computed. Angle 0 flies
  // straight up the y axis.
  ps->angle = {0, 0};
  ps->speed = {100, 100};
  ps->gravity = 100;
  ps->lifeTime = {0.5f, 0.5f};
  ps->startSize = {10, 10};
  ps->endScale = 0.5f;
  int stopped = 0;
  ps->OnStopped = [&](OrvParticles*) { ++stopped; };
  g->SetActive(true);  // plays on enable
  EXPECT_EQ(ps->AliveCount(), 4);
  Steps(10);  // 0.2 s: velocity drops by 2 each frame before the move
  GameObject* p0 = g->GetChild(0);
  // Velocity starts at 100 and loses 100 × 0.02 = 2 before each move, giving 98, 96 … 80 over ten
  // frames. Their sum is 1000 − 2 × 55 = 890, and 890 × 0.02 = 17.8.
  EXPECT_NEAR(p0->transform().localPosition.y, 0.02f * (1000 - 2 * 55), 1e-3f);
  // At 0.2 s of a 0.5 s life the particle is 40% through. Size goes from 10 towards 10 × 0.5, so
  // it is 10 × (1 − 0.4 × 0.5) = 8, and alpha has faded from 1 to 0.6.
  EXPECT_NEAR(p0->transform().sizeDelta.x, 8, 1e-3f);
  EXPECT_NEAR(p0->GetComponent<Image>()->color.a, 0.6f, 1e-3f);
  // 26 frames in all, 0.52 s, just past the 0.5 s lifetime.
  Steps(16);
  EXPECT_EQ(ps->AliveCount(), 0);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(p0->activeSelf());
  EXPECT_FALSE(ps->isPlaying());

  // Playing again creates no nodes: the count stays at 4 and p0 is one of those reused.
  ps->Play();
  EXPECT_EQ(ps->AliveCount(), 4);
  EXPECT_EQ(ps->NodeCount(), 4);
  EXPECT_FLOAT_EQ(p0->transform().localPosition.y, 0) << "a reused node starts at the emitter";

  ps->maxParticles = 6;
  ps->burstCount = 10;
  ps->Play();
  EXPECT_EQ(ps->AliveCount(), 6) << "capped";
  ps->Stop(true);
  EXPECT_EQ(ps->AliveCount(), 0);

  // Switches from a burst to steady emission: 50 per second at 0.02 s a step is one particle a
  // frame, so 0.2 s yields about 10.
  ps->burstCount = 0;
  ps->emitRate = 50;
  ps->duration = 0.2f;
  ps->maxParticles = 60;
  ps->Play();
  Steps(10);
  EXPECT_NEAR(ps->AliveCount(), 10, 1);
  // After 0.4 s even the oldest particle is younger than its 0.5 s lifetime, so the count can't
  // drop yet; it would have reached about 20 had emission gone on.
  Steps(10);
  EXPECT_NEAR(ps->AliveCount(), 10, 1) << "emission ended after its duration";
}

// ---- sparks and confetti ----

TEST_F(EffectTest, SparkBurstSetsUpOnceAndEndsAfterItsTime) {
  GameObject* g = GameObject::Create("bown");
  g->SetActive(false);
  GameObject* spark = Piece("spark", g);
  auto* eff = g->AddComponent<SimpleBownEffect>();
  eff->eff = spark;
  int ends = 0;
  eff->OnPlayEnd = [&] { ++ends; };
  g->SetActive(true);
  EXPECT_FALSE(g->activeSelf()) << "inactive until played";
  // The source spark counts as one of the 31, so 30 copies join it under the same parent. Each
  // spark has three entries in effs.
  EXPECT_EQ(g->childCount(), 31);
  EXPECT_EQ(eff->SparkCount(), 31);
  EXPECT_EQ(eff->effs.size(), 31u * 3);

  eff->PlayEff({500, 600, 0});
  EXPECT_TRUE(g->activeSelf());
  EXPECT_FLOAT_EQ(g->transform().position().x, 500);
  Steps(12);  // about half the run
  // Alpha runs from 6 to 0: still above 1 (fully opaque) at half time.
  EXPECT_GT(spark->GetComponent<Image>()->color.a, 2.5f);
  EXPECT_EQ(ends, 0);
  // 23 frames, 0.46 s, are not enough to finish; the four that follow reach 0.54 s. Between them
  // the two checks bracket the length of the run.
  Steps(11);
  EXPECT_EQ(ends, 0);
  Steps(4);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(spark->GetComponent<Image>()->color.a, 0, 1e-4f);
  EXPECT_NEAR(spark->transform().localScale.x, 0.3f, 1e-4f);

  // A second run must reset alpha and start at once, before any frame is stepped, and must report
  // its own end.
  eff->PlayEff({0, 0, 0});
  EXPECT_GT(spark->GetComponent<Image>()->color.a, 5.9f) << "played again from the beginning";
  Steps(30);
  EXPECT_EQ(ends, 2);
}

TEST_F(EffectTest, ConfettiPiecesStartOneAfterAnotherAndTheFountainEndsOnTime) {
  GameObject* g = GameObject::Create("lanch");
  g->SetActive(false);
  GameObject* t1 = Piece("a", g);
  GameObject* t2 = Piece("b", g);
  auto* lp = g->AddComponent<LanchPartical>();
  lp->effs = {t1, t2};
  lp->lanchTime = 0.1f;
  // Zero-width ranges for rotation and radius take the randomness out of the launch, so the first
  // move of piece 0 is predictable.
  lp->rotations = {0, 0};
  lp->radius = {0, 0};
  int ends = 0;
  lp->OnPlayEnd = [&] { ++ends; };
  g->SetActive(true);
  EXPECT_FALSE(g->activeSelf());
  // Two templates are repeated up to 30 pieces and are themselves among them: the parent has 30
  // children, not 32, and t1 is piece 0.
  ASSERT_EQ(lp->tfs.size(), 30u);
  EXPECT_EQ(g->childCount(), 30);
  // The delay grows by lanchTime per piece: 7 × 0.1 = 0.7 s.
  EXPECT_NEAR(lp->tfs[7].lanchTime, 0.7f, 1e-5f);

  lp->PlayEff({200, 300, 0});
  EXPECT_TRUE(g->activeSelf());
  EXPECT_TRUE(t1->activeSelf()) << "piece 0 has no delay";
  EXPECT_FALSE(lp->tfs[1].tf->activeSelf());
  // Holds the frame in which each piece was first active; −1 means it has not been shown. Piece 0
  // is entered by hand because it is active before the first step.
  std::vector<int> firstShown(30, -1);
  firstShown[0] = 0;
  const float y0 = t1->transform().localPosition.y;
  int frames = 0;
  // The limit of 200 frames, twice the expected run, ends the loop even if the effect fails to
  // switch itself off.
  while (g->activeSelf() && frames < 200) {
    Steps(1);
    ++frames;
    if (frames == 1) {
      // The speed is not scaled by the frame time: 10 less one frame of gravity, 0.02 × 9.8 =
      // 0.196, moves the piece by 9.804 in a single step.
      EXPECT_NEAR(t1->transform().localPosition.y - y0, 10 - 0.02f * 9.8f, 1e-4f) << "units per frame";
    }
    for (size_t k = 0; k < 30; ++k)
      if (firstShown[k] < 0 && lp->tfs[k].tf->activeSelf()) firstShown[k] = frames;
  }
  EXPECT_NEAR(frames, 100, 1) << "lifeTime 2 s";
  EXPECT_EQ(ends, 1);
  // Piece k appears 0.1 k seconds (5 k frames) in; those due after the end never do.
  for (int k = 1; k < 20; ++k) EXPECT_NEAR(firstShown[static_cast<size_t>(k)], 5 * k, 1) << "piece " << k;
  // Piece 20 falls due at 20 × 0.1 = 2 s, the very moment the fountain ends, so rounding decides
  // whether it shows and neither loop checks it.
  for (int k = 21; k < 30; ++k) EXPECT_EQ(firstShown[static_cast<size_t>(k)], -1) << "piece " << k;

  // The panel's variant is the same component under its own name.
  EXPECT_NE(std::dynamic_pointer_cast<LanchPartical>(ComponentRegistry::Create("LanchParticalOther")), nullptr);
}

// ---- bounce, light, shake, guide line ----

TEST_F(EffectTest, BounceRunsItsCountAndStopsAtOrigin) {
  // Each count runs on a freshly reset engine, so the objects of the first pass don't take part in
  // the second.
  for (int times : {1, 2}) {
    Engine::Reset();
    GameObject* g = GameObject::Create("btn");
    auto* b = g->AddComponent<BounceEff>();
    b->times = times;
    b->Play();
    float lo = 1, hi = 1;
    int dips = 0, frames = 0;
    bool inDip = false;
    while (b->isPlaying() && frames < 500) {
      Steps(1);
      ++frames;
      const float s = g->transform().localScale.x;
      lo = std::min(lo, s);
      hi = std::max(hi, s);
      // Counts entries into the low point rather than frames spent there: inDip remembers the
      // frame before, so several frames in a row at 0.8 make one dip.
      if (s <= 0.8f + 1e-4f && !inDip) ++dips;
      inDip = s <= 0.8f + 1e-4f;
    }
    EXPECT_EQ(dips, times);
    EXPECT_EQ(b->curTimes, times);
    EXPECT_NEAR(lo, 0.8f, 1e-4f);
    EXPECT_NEAR(hi, 1.1f, 1e-4f);
    // 0.5 s per bounce; each of the three legs may take a frame more as the frame times add up.
    EXPECT_GE(frames, 25 * times);
    EXPECT_LE(frames, 28 * times);
    EXPECT_FLOAT_EQ(g->transform().localScale.x, 1);
  }
  GameObject* g = GameObject::Create("btn2");
  auto* b = g->AddComponent<BounceEff>();
  b->Play();
  // Stops in the middle of the first shrink. Scale must jump back to 1, and the 30 further frames
  // show that no tween is left running to change it.
  Steps(4);
  EXPECT_LT(g->transform().localScale.x, 1);
  b->Stop();
  EXPECT_FLOAT_EQ(g->transform().localScale.y, 1);
  Steps(30);
  EXPECT_FLOAT_EQ(g->transform().localScale.y, 1);
}

TEST_F(EffectTest, LightSwitchesAtOnceOrByTween) {
  GameObject* g = GameObject::Create("lamp");
  g->SetActive(false);
  GameObject* child = Piece("glow", g);
  child->SetActive(false);  // found among inactive children too
  auto* light = g->AddComponent<LightComponent>();
  g->SetActive(true);
  ASSERT_EQ(light->graphic.get(), child->GetComponent<Image>());
  int opens = 0, closes = 0;
  light->OnOpen = [&] { ++opens; };
  light->OnClose = [&] { ++closes; };
  // Without tweening, colour and callback both come within the call itself, so no frame is stepped
  // before the checks.
  light->Open();
  EXPECT_EQ(child->GetComponent<Image>()->color, Color::White());
  EXPECT_EQ(opens, 1);
  light->Close();
  EXPECT_EQ(child->GetComponent<Image>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(closes, 1);

  child->SetActive(true);  // the tween runs on the graphic's object
  light->isTween = true;
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  // The two arguments are the close colour and the open colour. The tween starts from red and ends
  // on blue.
  light->Open(red, blue);
  Image* img = child->GetComponent<Image>();
  EXPECT_NEAR(img->color.r, 1, 1e-5f) << "the close colour is shown at once";
  // At 0.24 s the colour is a blend with both channels above 0.3, and OnOpen has not fired again:
  // with tweening it waits for the end, which 27 frames have passed.
  Steps(12);
  EXPECT_GT(img->color.r, 0.3f);
  EXPECT_GT(img->color.b, 0.3f);
  EXPECT_EQ(opens, 1);
  Steps(15);
  EXPECT_EQ(img->color, blue);
  EXPECT_EQ(opens, 2);
  EXPECT_TRUE(light->isOpen);
  // A switch made during a tween replaces it; only its own end is reported.
  light->Open();
  Steps(5);
  light->Close();
  Steps(30);
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(closes, 2);
  // Close was called without colours yet ends on red, so the pair given to the earlier Open is
  // kept for later switches.
  EXPECT_EQ(img->color, red);

  GameObject* bare = GameObject::Create("bare");
  auto* none = bare->AddComponent<LightComponent>();
  none->OnOpen = [&] { ++opens; };
  none->Open();
  EXPECT_EQ(opens, 2) << "no graphic: nothing happens";
  EXPECT_FALSE(none->isOpen);
}

// Checks the frame of each jump, the bound on the offset and the return to the start, both when
// the shake runs out and when it is stopped early.
TEST_F(EffectTest, ShakeMovesEveryFourthFrameSixTimesThenReturns) {
  GameObject* g = GameObject::Create("card");
  g->transform().localPosition = {100, 100, 0};
  auto* sh = g->AddComponent<ObjectShake>();
  sh->shakeRange = 5;
  int ends = 0;
  sh->OnShakeEnd = [&](GameObject* o) {
    EXPECT_EQ(o, g);
    ++ends;
  };
  Steps(1);
  sh->Shake();
  std::vector<int> moves;
  Vec3 last = g->transform().position();
  for (int f = 1; f <= 40; ++f) {
    Steps(1);
    Vec3 p = g->transform().position();
    // A jump is noticed only if the position differs from that of the previous frame, so moves
    // lists frame numbers rather than offsets.
    if (p.x != last.x || p.y != last.y) moves.push_back(f);
    EXPECT_LE(std::abs(p.x - 100), 5.0f);
    EXPECT_LE(std::abs(p.y - 100), 5.0f);
    last = p;
  }
  EXPECT_EQ(moves, (std::vector<int>{4, 8, 12, 16, 20, 24, 28})) << "six moves, then back at frame 28";
  EXPECT_FLOAT_EQ(g->transform().position().x, 100);
  EXPECT_EQ(ends, 1);

  // Cut short after three of its moves. Stop restores the position within the call and also
  // reports the end, taking ends to 2.
  sh->Shake(10, 0, 5);  // a move every frame
  Steps(3);
  sh->Stop();
  EXPECT_FLOAT_EQ(g->transform().position().x, 100) << "Stop puts it back at once";
  EXPECT_FLOAT_EQ(g->transform().position().y, 100);
  EXPECT_EQ(ends, 2);
  Steps(5);
  EXPECT_FLOAT_EQ(g->transform().position().x, 100);
  // The object is moved while idle, so a Stop that still restored an old origin would show up as
  // 100 instead of 7.
  g->transform().localPosition = {7, 7, 0};
  sh->Stop();  // not shaking: nothing to restore
  EXPECT_FLOAT_EQ(g->transform().position().x, 7);
  EXPECT_EQ(ends, 2);
}

// Four balls are spread over a length of 400, at 0, 100, 200 and 300, and advance by 1 a frame.
// Turned by −90 or 90 degrees the line runs sideways along x, so the wall at 250 folds the last
// ball back.
TEST_F(EffectTest, GuideLineRisesWrapsAndFoldsAtTheWalls) {
  struct Case {
    float rotation;
    float foldedX;  // ball 3 (at 301 along the line) after one frame
  } cases[] = {{-90, 199}, {90, -199}};
  for (const auto& c : cases) {
    Engine::Reset();
    GameObject* g = GameObject::Create("aim");
    g->SetActive(false);
    g->transform().localEulerAngles.z = c.rotation;
    GameObject* ball = Piece("ball", nullptr);
    ball->SetActive(false);
    GameObject* balls = GameObject::Create("balls");
    auto* line = g->AddComponent<ShootLine>();
    line->sources = ball;
    line->ballParent = balls;
    line->maxBall = 4;
    line->MaxL = 400;
    line->StartY = 0;
    // Activation creates the balls, so the template, parent, count and lengths must all be in
    // place by now.
    g->SetActive(true);
    ASSERT_EQ(balls->childCount(), 4);
    EXPECT_FLOAT_EQ(balls->GetChild(2)->transform().localPosition.y, 200);
    EXPECT_FLOAT_EQ(line->width, 500);
    EXPECT_FLOAT_EQ(line->halfWidth, 250);
    Steps(1);
    const Transform& b1 = balls->GetChild(1)->transform();
    const Transform& b3 = balls->GetChild(3)->transform();
    EXPECT_NEAR(b1.localPosition.x, c.rotation < 0 ? 101 : -101, 1e-3f);
    EXPECT_NEAR(b1.localEulerAngles.z, c.rotation, 1e-4f) << "unfolded balls take the line's angle";
    EXPECT_NEAR(b3.localPosition.x, c.foldedX, 1e-3f);
    EXPECT_NEAR(b3.localEulerAngles.z, 180 - c.rotation, 1e-4f) << "a fold mirrors the angle";
    // Scale shrinks with distance along the line, not with the folded x: 1 − 301 / 400 × 0.7 is
    // about 0.473.
    EXPECT_NEAR(b3.localScale.x, 1 - 301.0f / 400 * 0.7f, 1e-4f);
    Steps(100);
    // After 101 frames ball 3 would be at 401; less the length of 400 it is at 1.
    EXPECT_NEAR(line->poses[3].y, 1, 1e-3f) << "past MaxL it drops back by the line's length";
  }
}

// ---- debug overlay ----

class OverlayTest : public EffectTest {
 protected:
  // Input is emptied at both ends, so events pushed by one test can't reach the next.
  void SetUp() override {
    EffectTest::SetUp();
    Input::Clear();
    UICanvasRuntime::Install();
  }
  void TearDown() override {
    Input::Clear();
    EffectTest::TearDown();
  }
  // Builds the draw list for the current state without advancing time. Its order is the paint
  // order: a later command lies on top of an earlier one.
  static std::vector<UIDrawCmd> Frame() {
    UIDrawList list;
    UICanvasRuntime::BuildDrawList(list);
    return list.cmds;
  }
  // Positions are in pixels with y down. Negative notches scroll towards the end of the content.
  static InputEvent Wheel(Vec2 px, float notches) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.pos = px;
    e.wheel = {0, notches};
    return e;
  }
  // Finds the first text command that starts with the given text, or −1. Text commands carry their
  // string in path. As it matches prefixes, "row 1" would fit "row 10" too, but row 1 is drawn
  // earlier and is found first.
  static int IndexOf(const std::vector<UIDrawCmd>& cmds, const std::string& text) {
    for (size_t i = 0; i < cmds.size(); ++i)
      if (cmds[i].kind == UIDrawCmd::Kind::Text && cmds[i].path.rfind(text, 0) == 0) return static_cast<int>(i);
    return -1;
  }
};

// Content of known height: a button at 0 to 30 and 19 labels below it, the last starting at 19 ×
// 30 = 570, so it ends at 600.
class RowsWindow : public GUIWindow {
 public:
  using GUIWindow::GUIWindow;
  int clicks = 0;

 protected:
  void Draw() override {
    if (DebugGUI::Button({0, 0, 100, 30}, "go")) ++clicks;
    for (int i = 1; i <= 19; ++i)
      DebugGUI::Label({0, 30.0f * static_cast<float>(i), 200, 30}, "row " + std::to_string(i));
  }
};

TEST_F(OverlayTest, FrameCounterIsDrawnAboveEveryCanvas) {
  GameObject* ui = GameObject::Create("ui");
  ui->AddComponent<Canvas>()->sortingOrder = 100;
  Piece("panel", ui);
  DebugOverlay::Install();
  ShowFPS* fps = ShowFPS::inst();
  // 0.8 s of frames give the counter time to measure a rate above zero.
  Steps(40);
  auto cmds = Frame();
  const int label = IndexOf(cmds, "FPS:");
  ASSERT_GE(label, 0);
  const UIDrawCmd& t = cmds[static_cast<size_t>(label)];
  EXPECT_EQ(t.path, fps->Label());
  EXPECT_GT(fps->value(), 0);
  EXPECT_EQ(t.color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(t.fontSize, 40);
  // GUI (100, 100) 200 × 200, y down, on a 1080 × 1920 window at scale 1.
  EXPECT_FLOAT_EQ(t.rect.x, 100);
  // Draw commands have y up while the GUI has y down, so a top edge at 100 becomes 1920 − 100 =
  // 1820.
  EXPECT_FLOAT_EQ(t.rect.yMax(), 1820);
  EXPECT_FLOAT_EQ(t.rect.height, 200);
  int panel = -1;
  // The first filled rectangle in the list is taken as the panel; a smaller index than the label's
  // means it is painted beneath.
  for (size_t i = 0; i < cmds.size(); ++i)
    if (cmds[i].kind == UIDrawCmd::Kind::Rect) {
      panel = static_cast<int>(i);
      break;
    }
  ASSERT_GE(panel, 0);
  EXPECT_LT(panel, label);
  EXPECT_EQ(DebugOverlay::Install(), DebugOverlay::instance()) << "installed once";
}

TEST_F(OverlayTest, WindowDrawsItsFrameAndScrollsItsContent) {
  // Held by a unique_ptr so that the window can be destroyed part-way through, which the last
  // check needs.
  auto win = std::make_unique<RowsWindow>(7, "debug", Rect{50, 50, 300, 200});
  EXPECT_FLOAT_EQ(GUIWindow().Position.width, 600);
  win->ShowWindow({std::any(5), std::any(std::string("x"))}, [] {});
  EXPECT_EQ(win->Paraments.size(), 2u);
  Steps(1);
  auto cmds = Frame();
  ASSERT_GE(IndexOf(cmds, "debug"), 0);
  const int row1 = IndexOf(cmds, "row 1");
  ASSERT_GE(row1, 0);
  int push = 0, pop = 0;
  Rect clip;
  for (auto& c : cmds) {
    if (c.kind == UIDrawCmd::Kind::PushClip) {
      ++push;
      clip = c.rect;
    }
    if (c.kind == UIDrawCmd::Kind::PopClip) ++pop;
  }
  // Exactly one push and one matching pop: an unbalanced clip would cut off whatever is drawn
  // after the window.
  EXPECT_EQ(push, 1);
  EXPECT_EQ(pop, 1);
  // The scroll view: 10 in from the left, below a 20-pixel title, width − 20 by height − 30.
  EXPECT_FLOAT_EQ(clip.x, 60);
  EXPECT_FLOAT_EQ(clip.yMax(), 1920 - 70);
  EXPECT_FLOAT_EQ(clip.width, 280);
  EXPECT_FLOAT_EQ(clip.height, 170);
  const float rowTop = cmds[static_cast<size_t>(row1)].rect.yMax();
  // Row 1 starts 30 into the content: window top 50, title 20 and offset 30 make 100 from the top
  // of the screen.
  EXPECT_FLOAT_EQ(rowTop, 1920 - 100);
  EXPECT_FLOAT_EQ(win->contentHeight(), 600);

  // One notch down over the content scrolls it by 40; many notches stop at the end.
  Input::Push(Wheel({100, 100}, -1));
  Steps(1);
  EXPECT_FLOAT_EQ(win->scVector2.y, 40);
  // The row1 index is still good here because the same commands are issued in the same order each
  // frame; only their rectangles move.
  EXPECT_FLOAT_EQ(Frame()[static_cast<size_t>(row1)].rect.yMax(), 1920 - 100 + 40);
  Input::Push(Wheel({100, 100}, -100));
  Steps(1);
  // Scrolling is limited to content height less view height: 600 − 170 = 430.
  EXPECT_FLOAT_EQ(win->scVector2.y, 600 - 170);
  Input::Push(Wheel({900, 900}, 5));  // not over the window
  Steps(1);
  EXPECT_FLOAT_EQ(win->scVector2.y, 600 - 170);

  win->SetPosition({0, 0, 300, 200});
  // With the window at the origin and the scroll at zero, the button covers x 10 to 110 and y 20
  // to 50, so the press at (40, 30) lands on it.
  win->scVector2 = {};
  Steps(1);
  Input::PushPointer(InputEvent::Type::PointerDown, {40, 30});
  Input::PushPointer(InputEvent::Type::PointerUp, {40, 30});
  Steps(1);
  EXPECT_EQ(win->clicks, 1);
  // Further frames without input must not count the same click again.
  Steps(2);
  EXPECT_EQ(win->clicks, 1);

  win->HideWindow();
  Steps(1);
  EXPECT_LT(IndexOf(Frame(), "debug"), 0);
  win->ShowWindow({}, nullptr);
  win.reset();  // a window that goes away leaves the pass
  Steps(1);
  EXPECT_LT(IndexOf(Frame(), "debug"), 0);
}

}  // namespace
