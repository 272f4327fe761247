/*
 * Exercises the keyed object pool, then the scene, callback and cast helpers that sit beside it.
 * The pool tests take copies of a template under a key, give them back, and read the used and
 * pooled counts to see which side each object is on. The fixture supplies the template and the
 * parent and resets the engine around each test, since pool and scene are reached through global
 * instances. Where a test destroys objects, it steps the engine once before looking at the result.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "tests/support/LogCapture.h"
#include "utils/SceneObjectPoolManager.h"
#include "utils/UtilsEvent.h"
#include "utils/UtilsObjectTransform.h"
#include "utils/UtilsSceneObject.h"

using namespace plat;

namespace {

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
    src = GameObject::Create("box");
    // Left inactive so that an active copy proves the pool switched it on, not that the state was
    // copied.
    src->SetActive(false);
    parent = GameObject::Create("message");
  }
  void TearDown() override { Engine::Reset(); }
  SceneObjectPoolManager& pool() { return *SceneObjectPoolManager::inst(); }
  GameObject* src = nullptr;
  GameObject* parent = nullptr;
};

// Carries one value, so a test can tell that component data came along with the copied object.
struct Marker : Component {
  PLAT_COMPONENT(Marker)
  int id = 0;
};

TEST_F(PoolTest, ReturnedObjectsAreReusedFirstInFirstOut) {
  GameObject* a = pool().GetSceneObjectFromPool(src, "messageBox", parent);
  GameObject* b = pool().GetSceneObjectFromPool(src, "messageBox", parent);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_TRUE(a->activeSelf());  // copies of an inactive template are handed out active
  EXPECT_EQ(pool().UsedCount("messageBox"), 2);

  // b goes back before a, the reverse of the order they were taken. Getting b first below
  // therefore shows a queue; a stack would hand out a.
  pool().ReturnSceneObjectPool(b, "messageBox");
  pool().ReturnSceneObjectPool(a, "messageBox");
  pool().ReturnSceneObjectPool(a, "messageBox");  // twice: queued once
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool().PooledCount("messageBox"), 2);
  EXPECT_EQ(pool().UsedCount("messageBox"), 0);
  EXPECT_EQ(pool().GetSceneObjectFromPool(src, "messageBox", parent), b);
  EXPECT_EQ(pool().GetSceneObjectFromPool(nullptr, "messageBox", parent), a);  // queued: no source needed
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolTest, DestroyedQueuedObjectIsSkipped) {
  GameObject* a = pool().GetSceneObjectFromPool(src, "k", parent);
  GameObject* b = pool().GetSceneObjectFromPool(src, "k", parent);
  pool().ReturnSceneObjectPool(a, "k");
  pool().ReturnSceneObjectPool(b, "k");
  // a is at the front of the queue when it is destroyed, so the next get has to pass over a dead
  // entry to reach b.
  GameObject::Destroy(a);
  Engine::inst().Step(0.02f);
  EXPECT_EQ(pool().GetSceneObjectFromPool(src, "k", parent), b);
  // This time b is in use, not queued, when it is destroyed. The key then has no live object left
  // and the get below must copy src again.
  GameObject::Destroy(b);
  Engine::inst().Step(0.02f);
  pool().ReturnSceneObjectPool(nullptr, "k");  // ignored
  GameObject* c = pool().GetSceneObjectFromPool(src, "k", parent);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->parent(), parent);
  EXPECT_TRUE(c->activeSelf());
}

TEST_F(PoolTest, ReturnAllAndCleanAll) {
  GameObject* a = pool().GetSceneObjectFromPool(src, "k", parent);
  GameObject* b = pool().GetSceneObjectFromPool(src, "k", parent);
  // Only the key is passed, so the pool has to find both objects in its own record of what it
  // handed out.
  pool().ReturnAllObjes("k");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(pool().PooledCount("k"), 2);
  EXPECT_EQ(pool().UsedCount("k"), 0);
  // After this get one object is in use and one is queued, so the clean-up has to cover both. A
  // Ref tests false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> ra(pool().GetSceneObjectFromPool(src, "k", parent)), rb(b);
  pool().CleanAllObjs("k", false);
  Engine::inst().Step(0.02f);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_EQ(pool().PooledCount("k"), 0);
  // The key's entry itself must be gone, not merely emptied.
  EXPECT_TRUE(pool().pools.find("k") == pool().pools.end());
}

TEST_F(PoolTest, EmptyKeyAndMissingSource) {
  LogCapture log;
  // The key error is logged, yet a parented copy still comes back; it is the missing source below
  // that yields null.
  GameObject* loose = pool().GetSceneObjectFromPool(src, "", parent);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->parent(), parent);
  EXPECT_TRUE(log.Has(LogType::Error, "key == null"));
  EXPECT_EQ(pool().GetSceneObjectFromPool(nullptr, "none", parent), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "sources is null"));
  // With no parent the copy goes to the scene root.
  GameObject* rootCopy = pool().GetSceneObjectFromPool(src, "root", nullptr);
  EXPECT_EQ(rootCopy->parent(), nullptr);
}

TEST_F(PoolTest, TypedFormsUseTheTypeName) {
  auto* m = src->AddComponent<Marker>();
  m->id = 7;
  Marker* got = pool().GetFromPool(m);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->id, 7);
  EXPECT_EQ(got->gameObject()->parent(), nullptr);
  std::string key = SceneObjectPoolManager::TypeKey<Marker>();
  EXPECT_NE(key.find("Marker"), std::string::npos);
  EXPECT_EQ(pool().UsedCount(key), 1);
  pool().ReturnPool(got);
  EXPECT_EQ(pool().PooledCount(key), 1);
  // Null works as the source because got is waiting in the queue. The type has to be spelled out,
  // since it cannot be deduced from nullptr.
  EXPECT_EQ(pool().GetFromPool<Marker>(nullptr), got);
  pool().ReturnAllObjes<Marker>();
  pool().CleanAllObjs<Marker>();
  EXPECT_EQ(pool().PooledCount(key), 0);
}

TEST_F(PoolTest, SceneHelpers) {
  auto* root = GameObject::Create("r");
  auto* child = GameObject::Create("c", root);
  EXPECT_EQ(UtilsSceneObject::Clone(root, true)->parent(), nullptr);  // at the root: stays at the root
  EXPECT_EQ(UtilsSceneObject::Clone(child, true)->parent(), root);
  EXPECT_EQ(UtilsSceneObject::Clone(child, false)->parent(), nullptr);
  EXPECT_EQ(UtilsSceneObject::Clone(nullptr, true), nullptr);

  auto* other = GameObject::Create("o");
  // Moved and scaled so that the two ways of reparenting differ: with root at the origin, keeping
  // the world place would turn the child's local x into (5 - 30) / 2 = -12.5. A local x still at 5
  // shows that local values are kept.
  other->transform().localPosition = {30, 30, 0};
  other->transform().localScale = {2, 2, 2};
  child->transform().localPosition = {5, 0, 0};
  UtilsSceneObject::SetParent(child, other);
  EXPECT_EQ(child->parent(), other);
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 5);
  child->transform().localEulerAngles = {0, 0, 45};
  child->transform().localScale = {3, 3, 3};
  // With both flags true the local transform is reset; the position, angle and scale set above are
  // non-default so that each reset shows.
  UtilsSceneObject::SetParent(child, root, true, true);
  EXPECT_FLOAT_EQ(child->transform().localPosition.x, 0);
  EXPECT_FLOAT_EQ(child->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(child->transform().localEulerAngles.z, 0);
  UtilsSceneObject::SetParent(child, nullptr);  // absent parent: nothing
  EXPECT_EQ(child->parent(), root);

  UtilsSceneObject::SetPosition(child, {10, 0, 0}, false);
  EXPECT_NEAR(child->transform().position().x, 10, 1e-4f);
  UtilsSceneObject::SetActive(static_cast<Component*>(nullptr), false);
  // The first call has to add the component, the second has to find it.
  auto* m = UtilsSceneObject::MayComponent<Marker>(child);
  EXPECT_EQ(UtilsSceneObject::MayComponent<Marker>(child), m);
  // Through a component, SetActive switches off the whole object, while SetEnabled below touches
  // the component alone.
  UtilsSceneObject::SetActive(m, false);
  EXPECT_FALSE(child->activeSelf());
  UtilsSceneObject::SetEnabled(m, false);
  EXPECT_FALSE(m->enabled());
  EXPECT_EQ(UtilsSceneObject::MayComponent<Marker>(nullptr), nullptr);

  // Optional callbacks and type-tested views.
  int calls = 0;
  std::function<void(int, int)> cb;
  // cb is still empty. Calling an empty std::function directly throws, so the helper must test it
  // first.
  UtilsEvent::Excute(cb, 1, 2);
  cb = [&](int a, int b) { calls += a + b; };
  UtilsEvent::Excute(cb, 1, 2);
  EXPECT_EQ(calls, 3);
  Component* asBase = m;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_EQ((UtilsObjectTransform::TransformObj<Component, Marker>(asBase)), m);
  EXPECT_EQ((UtilsObjectTransform::TransformObj<Component, GameObject>(nullptr)), nullptr);
  std::any data = 5;
  EXPECT_EQ((UtilsObjectTransform::TransformObj<std::any, int>(data)), 5);
  // A type mismatch gives a default value here, where a plain any_cast by value would throw.
  EXPECT_EQ((UtilsObjectTransform::TransformObj<std::any, std::string>(data)), "");
}

}  // namespace
