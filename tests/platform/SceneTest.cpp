/*
 * Steps the engine by hand in fixed time slices and checks what components and scene objects do in
 * between. Probe components write their lifecycle calls to the shared g_events list and count
 * their updates, while Runner logs how far a coroutine has got. The fixture resets the engine and
 * empties the list before each test. The size and number of the Step calls decide which fixed
 * updates, waits and delayed calls come due.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

using namespace plat;

namespace {
std::vector<std::string> g_events;

class Probe : public Component {
  PLAT_COMPONENT(Probe)
 public:
  std::string tag = "p";
  int updates = 0, fixed = 0;
  void Awake() override { g_events.push_back(tag + ".Awake"); }
  void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
  void Start() override { g_events.push_back(tag + ".Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixed; }
  void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
    g_events.clear();
  }
};
}  // namespace

TEST_F(SceneTest, LifecycleOrderAndDeferredDestroy) {
  GameObject* holder = GameObject::Create("holder");
  holder->SetActive(false);
  GameObject* g = GameObject::Create("g", holder);
  auto* p = g->AddComponent<Probe>();
  // The tag is read when an event fires, so it has to be set before Awake, which is still ahead
  // because the parent is inactive.
  p->tag = "a";
  EXPECT_TRUE(g_events.empty()) << "nothing wakes under an inactive parent";
  holder->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // Activation ran Awake and OnEnable but not Start, which waits for this step; 0.02 s is also
  // exactly one fixed step.
  Engine::inst().Step(0.02f);
  EXPECT_EQ(g_events.back(), "a.Start");
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(p->fixed, 1);

  Ref<Probe> ref(p);
  Ref<GameObject> gref(g);
  GameObject::Destroy(g);
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  Engine::inst().Step(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(gref);
  EXPECT_EQ(g_events[g_events.size() - 2], "a.OnDisable");
  EXPECT_EQ(g_events.back(), "a.OnDestroy");
  EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(SceneTest, FixedStepsFromAccumulatorAndClamp) {
  auto* p = GameObject::Create("g")->AddComponent<Probe>();
  // 0.01 s is half a fixed step and stays in the accumulator; the next 0.01 s completes 0.02 s and
  // releases one FixedUpdate.
  Engine::inst().Step(0.01f);
  EXPECT_EQ(p->fixed, 0);
  Engine::inst().Step(0.01f);
  EXPECT_EQ(p->fixed, 1);
  Engine::inst().Step(0.05f);  // 2 more steps, 0.01 carried
  EXPECT_EQ(p->fixed, 3);
  Engine::inst().Step(10.0f);  // clamped to 0.25 s: 12 steps plus the carry makes 13
  EXPECT_EQ(p->fixed, 16);
}

TEST_F(SceneTest, FindPathsSiblingsAndInstantiateCopy) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", a);
  b->AddComponent<Probe>()->tag = "orig";
  b->transform().localPosition = {3, 4, 0};
  EXPECT_EQ(GameObject::Find("root/a/b"), b);
  EXPECT_EQ(root->FindChild("a/b"), b);
  EXPECT_EQ(root->FindChild("a/c"), nullptr);
  EXPECT_EQ(b->Path(), "root/a/b");

  // The copy is deep: child b comes along with its Probe and their field values. It lands after a
  // under root, hence sibling index 1.
  GameObject* copy = GameObject::Instantiate(a, root);
  ASSERT_NE(copy, a);
  GameObject* cb = copy->FindChild("b");
  ASSERT_NE(cb, nullptr);
  auto* cp = cb->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->tag, "orig");
  EXPECT_FLOAT_EQ(cb->transform().localPosition.y, 4);
  EXPECT_EQ(copy->GetSiblingIndex(), 1);
  copy->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), copy);
}

TEST_F(SceneTest, WorldPositionThroughParents) {
  GameObject* p = GameObject::Create("p");
  p->transform().localPosition = {10, 0, 0};
  p->transform().localScale = {2, 2, 1};
  p->transform().localEulerAngles = {0, 0, 90};
  GameObject* c = GameObject::Create("c", p);
  c->transform().localPosition = {1, 0, 0};
  // Scale, rotation and translation apply in that order: (1, 0) scaled by 2 is (2, 0), turned by
  // 90 degrees is (0, 2), and moved by 10 is (10, 2).
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  // Setting a world position has to undo the parent's transform: the origin is (-10, 0) from the
  // parent, (0, 10) after turning back and (0, 5) after dividing by the scale.
  c->transform().position({0, 0, 0});
  Vec3 back = c->transform().position();
  EXPECT_NEAR(back.x, 0, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
}

namespace {
class Runner : public Component {
  PLAT_COMPONENT(Runner)
 public:
  std::vector<std::string> log;
  Routine Child() {
    log.push_back("child-start");
    co_await NextFrame{};
    log.push_back("child-end");
  }
  Routine Main() {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame");
    co_await Seconds{0.1f};
    log.push_back("seconds");
    // The child runs up to its own wait at once, and Main resumes in the same step in which the
    // child finishes.
    co_await Child();
    log.push_back("after-child");
  }
};
}  // namespace

TEST_F(SceneTest, RoutinesWaitAndStopWithTheirComponent) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->Main(), "main");
  EXPECT_EQ(r->log, (std::vector<std::string>{"start"})) << "runs to its first wait at once";
  Engine::inst().Step(0.02f);
  EXPECT_EQ(r->log.back(), "frame");
  for (int i = 0; i < 4; ++i) Engine::inst().Step(0.02f);
  EXPECT_EQ(r->log.back(), "frame") << "0.08 s of 0.1 s";
  // The fifth step reaches 0.1 s, so Main logs "seconds" and enters Child within that step.
  Engine::inst().Step(0.02f);
  EXPECT_EQ(r->log.back(), "child-start");
  Engine::inst().Step(0.02f);
  EXPECT_EQ(r->log.back(), "after-child");
  EXPECT_EQ(r->RunningRoutineCount(), 0);

  r->StartCoroutine(r->Main(), "again");
  r->StopCoroutine("again");
  Engine::inst().Step(0.02f);
  EXPECT_EQ(r->log.back(), "start");
  r->StartCoroutine(r->Main());
  GameObject::Destroy(r->gameObject());
  Engine::inst().Step(0.02f);  // the routine still steps in its last frame, then is freed with the component
  Engine::inst().Step(0.02f);
}

TEST_F(SceneTest, DelayedCallsAndDeactivationStopsRoutines) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  int calls = 0, repeats = 0;
  // With 0.02 s steps the 0.05 s call fires on the third step, at 0.06 s, and the repeating one on
  // each of the five. Both lambdas refer to locals, so neither may be pending once the test
  // returns.
  r->Invoke([&] { ++calls; }, 0.05f, "once");
  r->InvokeRepeating([&] { ++repeats; }, 0.02f, 0.02f, "rep");
  EXPECT_TRUE(r->IsInvoking("once"));
  for (int i = 0; i < 5; ++i) Engine::inst().Step(0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(repeats, 5);
  r->CancelInvoke("rep");
  Engine::inst().Step(0.02f);
  EXPECT_EQ(repeats, 5);

  r->StartCoroutine(r->Main());
  r->gameObject()->SetActive(false);
  EXPECT_EQ(r->RunningRoutineCount(), 0);
}

TEST_F(SceneTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    PLAT_COMPONENT(Spawner)
   public:
    Probe* spawned = nullptr;
    void Update() override {
      // The Probe is added while updates are running, so its own first update must wait for the
      // next step. The null check keeps later frames from spawning more.
      if (!spawned) spawned = GameObject::Create("child", gameObject())->AddComponent<Probe>();
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<Spawner>();
  Engine::inst().Step(0.016f);
  ASSERT_NE(s->spawned, nullptr);
  EXPECT_EQ(s->spawned->updates, 0);
  Engine::inst().Step(0.016f);
  EXPECT_EQ(s->spawned->updates, 1);
}
