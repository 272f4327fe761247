/*
 * Pins down the results of the list, map, shuffle and sort helpers, with most weight on the edges:
 * null containers, ranges beyond the ends, missing keys and empty input. Several helpers are
 * called both with a container and with a null pointer to one, which stands for an absent
 * container and yields an empty or default result. Tests that shuffle or draw numbers seed the
 * random source first, so their statistical checks repeat exactly from run to run.
 */
#include <array>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "tests/support/LogCapture.h"
#include "utils/UtilsArray.h"
#include "utils/UtilsCollections.h"
#include "utils/UtilsMathf.h"
#include "utils/UtilsSort.h"

using V = std::vector<int>;

TEST(UtilsArray, CombineKeepsFirstListAndAddsOnlyNewValues) {
  // The first list keeps its own duplicates. From the second, 2 is already present, the first 3 is
  // added, and the second 3 is then a repeat.
  EXPECT_EQ(UtilsArray::CombineList(V{1, 2, 2}, V{2, 3, 3}), (V{1, 2, 2, 3}));
  V a{1};
  // One absent list makes the whole result empty, even though the other holds a value.
  EXPECT_TRUE(UtilsArray::CombineList(&a, static_cast<V*>(nullptr)).empty());
  auto p1 = std::make_shared<int>(1), p2 = std::make_shared<int>(2);
  std::vector<std::shared_ptr<int>> l1{p1}, l2{nullptr, p1, p2};
  EXPECT_EQ(UtilsArray::CombineList(l1, l2), (std::vector<std::shared_ptr<int>>{p1, p2})) << "null skipped";
}

TEST(UtilsArray, RangesAndPages) {
  const V five{0, 1, 2, 3, 4};
  struct Case {
    int from, to;
    V out;
  };
  // Both ends are inclusive and cut to the list: -3..2 becomes 0..2, and 3..10 becomes 3..4. A
  // range that is reversed, starts past the end or ends below 0 gives an empty list.
  const Case cases[] = {{-3, 2, {0, 1, 2}}, {3, 10, {3, 4}}, {4, 2, {}}, {5, 9, {}}, {0, -1, {}}, {2, 2, {2}}};
  for (const Case& c : cases)
    EXPECT_EQ(UtilsArray::GetItemsFromsList(five, c.from, c.to), c.out) << c.from << ".." << c.to;
  EXPECT_TRUE(UtilsArray::GetItemsFromsList(V{}, 0, 3).empty());
  // Pages count from 0, so page 1 of size 2 starts at index 2. Page 2 holds only the remaining
  // item, and page 3 would start at index 6, past the end.
  EXPECT_EQ(UtilsArray::GetPageItemsFromList(five, 1, 2), (V{2, 3}));
  EXPECT_EQ(UtilsArray::GetPageItemsFromList(five, 2, 2), (V{4}));
  EXPECT_TRUE(UtilsArray::GetPageItemsFromList(five, 3, 2).empty());
}

TEST(UtilsArray, LookupsLogTheirMisses) {
  LogCapture log;
  const V three{7, 8, 9};
  EXPECT_TRUE(UtilsArray::IsArrayOutIndex(three, 3, true));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"index < 0 || index >= arr.Length,index=3,arr.Length=3"}));
  log.Clear();
  EXPECT_FALSE(UtilsArray::IsArrayOutIndex(three, 2, true));
  // The last argument switches logging. From the clear above to the empty-log check below, every
  // call either succeeds or has it off, so no error may appear.
  EXPECT_TRUE(UtilsArray::IsArrayOutIndex(three, -1, false));
  EXPECT_EQ(UtilsArray::GetIndexFromArray(three, 1, true), 8);
  // A miss returns the element type's default value, 0 for int.
  EXPECT_EQ(UtilsArray::GetIndexFromArray(three, 5, false), 0);
  std::array<float, 2> arr{1.5f, 2.5f};
  EXPECT_EQ(UtilsArray::GetIndexFromArray(arr, 1, false), 2.5f);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(UtilsArray::IsArrayOutIndex(static_cast<const V*>(nullptr), 0, true));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"arr == null"}));

  log.Clear();
  std::map<int, std::string> d{{1, "one"}};
  EXPECT_EQ(UtilsArray::GetKey(d, 1, true), "one");
  EXPECT_EQ(UtilsArray::GetKey(d, 7, true), "");
  EXPECT_EQ(UtilsArray::GetKey(static_cast<const std::map<int, std::string>*>(nullptr), 1, true), "");
  std::map<std::shared_ptr<int>, int> byRef;
  EXPECT_EQ(UtilsArray::GetKey(byRef, nullptr, true), 0);
  EXPECT_EQ(UtilsArray::GetKey(d, 9, false), "");
  // Three errors for four misses, in call order: the lookup of key 9 had logging switched off.
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"key is not in the dictionary,key=7", "dictionary is null", "key is null"}));
}

TEST(UtilsArray, IterationFilteringAndHashValues) {
  V list{1, 2, 3};
  int sum = 0;
  UtilsArray::ListDoSomeThing(list, [&](int& v) { sum += v; });
  EXPECT_EQ(sum, 6);
  V indices;
  // The count is taken once: growing the list inside the callback does not extend the loop.
  UtilsArray::ListDoSomeThing(list, [&](int& v, int i) {
    indices.push_back(i);
    // v may refer into the list itself, and push_back can reallocate, so v must not be read after
    // this line.
    list.push_back(v);
  });
  EXPECT_EQ(indices, (V{0, 1, 2}));
  // Shrinking it stops the loop instead of reading past the end.
  int calls = 0;
  // The list holds six values by now, so a single call shows that clearing it ended the loop.
  UtilsArray::ListDoSomeThing(list, [&](int&) {
    ++calls;
    list.clear();
  });
  EXPECT_EQ(calls, 1);

  std::map<std::string, int> d{{"a", 1}, {"b", 2}, {"c", 3}};
  // std::map iterates in key order, which fixes the order of the values here and in the filter
  // results below.
  EXPECT_EQ(UtilsArray::DicToList(d), (V{1, 2, 3}));
  EXPECT_EQ(UtilsArray::GetListFromListByCondition(V{1, 2, 3, 4}, [](const int& v) { return v % 2 == 0; }), (V{2, 4}));
  // A null condition means no filter, so everything is returned.
  EXPECT_EQ(UtilsArray::GetListFromListByCondition(V{1, 2}, nullptr), (V{1, 2}));
  EXPECT_EQ(UtilsArray::GetListFromDicByCondition(d, [](const std::string& k, const int&) { return k != "b"; }),
            (V{1, 3}));
  EXPECT_EQ(UtilsArray::GetListFromDicByCondition(d, nullptr), (V{1, 2, 3}));
  EXPECT_EQ(UtilsArray::GetCount(static_cast<const V*>(nullptr)), 0);

  std::map<std::string, std::any> hash{{"x", 5}, {"empty", std::any()}};
  EXPECT_EQ(std::any_cast<int>(UtilsArray::GetHashTableValue(hash, "x")), 5);
  // An empty value and a missing key both come back as an empty std::string, not as an empty
  // std::any; any_cast would throw on any other type.
  EXPECT_EQ(std::any_cast<std::string>(UtilsArray::GetHashTableValue(hash, "empty")), "");
  EXPECT_EQ(std::any_cast<std::string>(UtilsArray::GetHashTableValue(hash, "missing")), "");
}

TEST(UtilsCollections, AbsentTolerantHelpers) {
  const V list{4, 5, 6};
  EXPECT_EQ(UtilsCollections::GetByIndex(list, 2), 6);
  EXPECT_EQ(UtilsCollections::GetByIndex(list, 3), 0);
  EXPECT_EQ(UtilsCollections::GetByIndex(static_cast<const V*>(nullptr), 0), 0);
  std::map<int, int> d{{1, 10}, {2, 20}};
  EXPECT_EQ(UtilsCollections::GetByKey(d, 2), 20);
  EXPECT_EQ(UtilsCollections::GetByKey(d, 3), 0);
  // Takes the first n items: a count beyond the size gives the whole list, a negative one gives
  // nothing.
  EXPECT_EQ(UtilsCollections::InciseArray(list, 2), (V{4, 5}));
  EXPECT_EQ(UtilsCollections::InciseArray(list, 9), list);
  EXPECT_TRUE(UtilsCollections::InciseArray(list, -1).empty());
  EXPECT_EQ(UtilsCollections::GetSortIntArray(3), (V{0, 1, 2}));
  EXPECT_TRUE(UtilsCollections::GetSortIntArray(-2).empty());

  std::vector<std::pair<int, int>> seen;
  UtilsCollections::DicDoSomething(d, [&](const int& k, int& v) { seen.emplace_back(k, v); });
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
  V idx;
  V mutableList{9, 9};
  UtilsCollections::ListDoSomething(mutableList, [&](int&, int i) { idx.push_back(i); });
  EXPECT_EQ(idx, (V{0, 1}));
  // Calling an empty std::function throws std::bad_function_call, so the helper has to test it
  // before the loop.
  std::function<void(int&, int)> none;
  UtilsCollections::ListDoSomething(mutableList, none);  // an absent action does nothing
  EXPECT_TRUE(UtilsCollections::getRandomFromArray(static_cast<V*>(nullptr)).empty());
}

TEST(UtilsMathf, ShuffleKeepsTheElementsAndSwapsEachIndexOnce) {
  plat::Random::Seed(3);
  V list{0, 1, 2, 3, 4, 5, 6, 7};
  V& back = UtilsCollections::getRandomFromArray(list);
  EXPECT_EQ(&back, &list) << "shuffled in place";
  // Comparing as multisets ignores order but still notices a lost or doubled element.
  EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  std::array<int, 4> arr{1, 2, 3, 4};
  UtilsMathf::getRandomFromArray(arr);
  EXPECT_EQ(std::multiset<int>(arr.begin(), arr.end()), (std::multiset<int>{1, 2, 3, 4}));
  V empty;
  EXPECT_TRUE(UtilsMathf::getRandomFromArray(empty).empty());

  // The loop's own distribution on three elements is not uniform: 27 equally likely draw sequences over
  // 6 orders. Identity [0,1,2] comes out of 4 of them, [0,2,1] out of 5 (a check that j is drawn from
  // [0, n), not [i, n)).
  std::map<V, int> counts;
  // 27000 trials give 1000 per draw sequence, so 4000 and 5000 are expected. A uniform shuffle
  // would give 4500 for both, outside either tolerance of 250.
  const int trials = 27000;
  for (int t = 0; t < trials; ++t) {
    // Each trial starts from the same order; shuffling the previous result again would blend the
    // distribution towards uniform.
    V v{0, 1, 2};
    UtilsMathf::getRandomFromArray(v);
    ++counts[v];
  }
  EXPECT_NEAR(counts[(V{0, 1, 2})], trials * 4 / 27, 250);
  EXPECT_NEAR(counts[(V{0, 2, 1})], trials * 5 / 27, 250);
}

TEST(UtilsSort, ExchangeAndBisectionSorts) {
  V a{2, 3, 1};
  // The flag selects the order: true sorts from large to small, false from small to large.
  EXPECT_EQ(UtilsSort::BubblingSort(a, true), (V{3, 2, 1}));
  std::array<float, 4> f{0.5f, -1.0f, 2.0f, 0.5f};
  UtilsSort::BubblingSort(f, false);
  EXPECT_EQ(f, (std::array<float, 4>{-1.0f, 0.5f, 0.5f, 2.0f}));

  const V in{3, 1, 2};
  // Unlike BubblingSort, which sorts the caller's container, QuestSort returns a sorted copy.
  EXPECT_EQ(UtilsSort::QuestSort(in, false), (V{1, 2, 3}));
  EXPECT_EQ(UtilsSort::QuestSort(in, true), (V{3, 2, 1}));
  EXPECT_EQ(in, (V{3, 1, 2})) << "input unchanged";
  const std::array<int, 5> arr{5, 1, 4, 1, 3};
  EXPECT_EQ(UtilsSort::QuestSort(arr, false), (std::array<int, 5>{1, 1, 3, 4, 5}));

  plat::Random::Seed(11);
  for (int t = 0; t < 200; ++t) {
    V r;
    // Twelve draws from so small a range must repeat values, so every trial also covers
    // duplicates.
    for (int i = 0; i < 12; ++i) r.push_back(plat::Random::Range(0, 6));
    V asc = r, desc = r;
    std::sort(asc.begin(), asc.end());
    // Sorting through reverse iterators leaves the list in descending order.
    std::sort(desc.rbegin(), desc.rend());
    ASSERT_EQ(UtilsSort::QuestSort(r, false), asc);
    ASSERT_EQ(UtilsSort::QuestSort(r, true), desc);
    // BubblingSort changes its argument, so it works on a copy and r stays as drawn.
    V b = r;
    ASSERT_EQ(UtilsSort::BubblingSort(b, false), asc);
  }
}

TEST(UtilsSort, InsertIntoSortedListsAndCompare) {
  V desc{9, 7, 5, 3};
  // InsertToList expects a list sorted from large to small: 6 goes between 7 and 5. The calls
  // below cover the front, the back and an empty list.
  UtilsSort::InsertToList(6, desc);
  EXPECT_EQ(desc, (V{9, 7, 6, 5, 3}));
  UtilsSort::InsertToList(10, desc);
  UtilsSort::InsertToList(1, desc);
  EXPECT_EQ(desc, (V{10, 9, 7, 6, 5, 3, 1}));
  V asc{1, 3, 5};
  UtilsSort::InsertToListSmallToBig(4, asc);
  UtilsSort::InsertToListSmallToBig(0, asc);
  UtilsSort::InsertToListSmallToBig(9, asc);
  EXPECT_EQ(asc, (V{0, 1, 3, 4, 5, 9}));
  V empty;
  UtilsSort::InsertToList(2, empty);
  EXPECT_EQ(empty, (V{2}));
  // A sub-range: only positions 2..4 are searched.
  V part{100, 90, 5, 3, 1, 50};
  // Positions 2..4 hold 5, 3, 1, so 4 lands at index 3. The 50 after the range breaks the
  // descending order but is only shifted along.
  UtilsSort::InsertToList(4, part, 2, 4);
  EXPECT_EQ(part, (V{100, 90, 5, 4, 3, 1, 50}));

  V s{1, 2, 3};
  EXPECT_EQ(UtilsSort::swop(s, 0, 2), (V{3, 2, 1}));
  EXPECT_EQ(UtilsSort::swop(s, 0, 7), (V{3, 2, 1})) << "out of range: unchanged";
  // The result is 1 when the first item is larger; the SmallToBig variant swaps the signs.
  EXPECT_EQ(UtilsSort::CompareItems(2, 1), 1);
  EXPECT_EQ(UtilsSort::CompareItems(1, 2), -1);
  EXPECT_EQ(UtilsSort::CompareItems(2, 2), 0);
  EXPECT_EQ(UtilsSort::CompareItemsSmallToBig(2, 1), -1);
  EXPECT_EQ(UtilsSort::CompareItemsSmallToBig(1, 2), 1);
}

TEST(UtilsSort, RandomOrders) {
  plat::Random::Seed(5);
  V r = UtilsSort::RandomInts(10);
  EXPECT_EQ(std::set<int>(r.begin(), r.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(UtilsSort::RandomInts(0).empty());
  const V old{1, 2, 3, 4};
  V d = UtilsSort::DisorganizeArray(old);
  EXPECT_EQ(std::multiset<int>(d.begin(), d.end()), std::multiset<int>(old.begin(), old.end()));
  EXPECT_TRUE(UtilsSort::DisorganizeArray(static_cast<const V*>(nullptr)).empty());

  // Uniform: each of the 6 orders of three elements about equally often.
  std::map<V, int> counts;
  // 6000 trials over 6 orders give 1000 each; the size check requires that every order turned up.
  for (int t = 0; t < 6000; ++t) ++counts[UtilsSort::RandomInts(3)];
  EXPECT_EQ(counts.size(), 6u);
  for (auto& [order, n] : counts) EXPECT_NEAR(n, 1000, 150);

  int ones = 0;
  for (int t = 0; t < 2000; ++t) {
    int c = UtilsSort::compataRandom(1, 2);
    // Equality, 0, is never an accepted answer, and the two signs should split the 2000 calls
    // about evenly.
    ASSERT_TRUE(c == 1 || c == -1);
    ones += c == 1;
  }
  EXPECT_NEAR(ones, 1000, 150);
}
