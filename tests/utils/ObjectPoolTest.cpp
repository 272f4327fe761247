#include <gtest/gtest.h>

#include "utils/ObjectPoolManager.h"

namespace {
struct Rec {
  int v = 0;
};
}  // namespace

TEST(ObjectPool, ReturnTwiceQueuesOnceAndReturnAllKeepsHandOutOrder) {
  auto& pool = ObjectPoolManager::inst();
  pool.CleanAllObjs<Rec>();
  auto a = pool.GetFromPool<Rec>();
  auto b = pool.GetFromPool<Rec>();
  auto c = pool.GetFromPool<Rec>();
  a->v = 1;
  b->v = 2;
  c->v = 3;
  pool.ReturnPool(b);
  pool.ReturnPool(b);
  const auto key = ObjectPoolManager::KeyOf<Rec>();
  EXPECT_EQ(pool.IdleCount(key), 1u);
  EXPECT_EQ(pool.UsedCount(key), 2u);
  pool.ReturnAllObjes<Rec>();
  EXPECT_EQ(pool.IdleCount(key), 3u);
  EXPECT_EQ(pool.UsedCount(key), 0u);
  // b first (returned first), then a and c in hand-out order; fields survive.
  EXPECT_EQ(pool.GetFromPool<Rec>()->v, 2);
  EXPECT_EQ(pool.GetFromPool<Rec>()->v, 1);
  EXPECT_EQ(pool.GetFromPool<Rec>()->v, 3);
  EXPECT_EQ(pool.GetFromPool<Rec>()->v, 0);  // queue empty: a fresh object
  pool.CleanAllObjs<Rec>();
}
