/*
 * Pins down how callbacks stored under a string key are added, called and removed in two
 * process-wide broadcasters, EventBroader and EventDispatcher. A registration is identified by
 * key, owner address and optional tag, or by a token when it has no owner. Most callbacks append
 * to one list of strings, which is compared after an announcement, so both the set of callbacks
 * that ran and their order are checked. The last test uses atomics instead, because its callbacks
 * run on several threads. Both tables are emptied around each test, since the callbacks hold
 * references to that test's variables.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "framework/events/EventBroader.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventKey.h"
#include "tests/support/LogCapture.h"

namespace {

class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    EventBroader::inst().CleanEvent();
    EventDispatcher::inst().CleanEvent();
  }
  // The callbacks capture the fixture's calls and locals of the test by reference; one left in a
  // singleton would touch dead objects at the next announcement.
  void TearDown() override { SetUp(); }
  EventBroader& eb = EventBroader::inst();
  EventDispatcher& ed = EventDispatcher::inst();
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(Events, OneRegistrationPerIdentityAndOrderOfAdding) {
  // The values are never used; only the addresses serve as identities, so the owners must be
  // separate objects.
  int owner1 = 0, owner2 = 0;
  EXPECT_TRUE(eb.AddEvent("k", &owner1, [&](const std::any&) { calls.push_back("o1"); }));
  // Same key, same owner and no tag: the second registration is refused and the first callback
  // stays, as the list "o1", "o1 tagged", "o2", "anon" shows.
  EXPECT_FALSE(eb.AddEvent("k", &owner1, [&](const std::any&) { calls.push_back("o1 again"); }));
  EXPECT_TRUE(eb.AddEvent(
      "k", &owner1, [&](const std::any&) { calls.push_back("o1 tagged"); }, "second"));
  EXPECT_TRUE(eb.AddEvent("k", &owner2, [&](const std::any&) { calls.push_back("o2"); }));
  // Without an owner, the returned token is the handle for removing this callback.
  EventToken t = eb.AddEvent("k", [&](const std::any&) { calls.push_back("anon"); });
  EXPECT_TRUE(t);
  eb.BroadEvent("k");
  EXPECT_EQ(calls, (std::vector<std::string>{"o1", "o1 tagged", "o2", "anon"}));

  calls.clear();
  // Without a tag this removes only the untagged registration, so "o1 tagged" survives.
  eb.RemoveEvent("k", &owner1);
  eb.RemoveEvent("k", t);
  eb.RemoveEvent("k", t);            // twice: nothing
  eb.RemoveEvent("other", &owner2);  // a key without a list: nothing
  eb.BroadEvent("k");
  EXPECT_EQ(calls, (std::vector<std::string>{"o1 tagged", "o2"}));

  // Absent keys and callbacks are ignored.
  EXPECT_FALSE(eb.AddEvent("", &owner1, [](const std::any&) {}));
  EXPECT_FALSE(eb.AddEvent("k", nullptr, [](const std::any&) {}));
  // A refused callback must not leave an empty list behind, hence the HasKey check that follows.
  EXPECT_FALSE(eb.AddEvent("k2", EventCallback{}));
  EXPECT_FALSE(eb.HasKey("k2"));
  eb.BroadEvent("nobody");  // a key nobody registered does nothing

  // Removing the last callback keeps the key's list.
  eb.RemoveAllOf(&owner1);
  // The list held "o1 tagged" and "o2". RemoveAllOf takes neither key nor tag, so the tagged entry
  // went with owner1, and this call brings the count to 0.
  eb.RemoveAllOf(&owner2);
  EXPECT_TRUE(eb.HasKey("k"));
  EXPECT_EQ(eb.CountOf("k"), 0);
}

TEST_F(Events, TheTwoBroadcastersHaveSeparateTables) {
  int o = 0;
  eb.AddEvent(EventKey::OnLanguageChange, &o, [&](const std::any&) { calls.push_back("broader"); });
  ed.AddEvent(EventKey::OnMoneyChange, &o, [&](const std::any& p) {
    // any_cast needs exactly the type that was announced and throws std::bad_any_cast for another
    // one, so sender and receiver must agree on std::array<int, 2>.
    auto v = std::any_cast<std::array<int, 2>>(p);
    calls.push_back("money " + std::to_string(v[0]) + " " + std::to_string(v[1]));
  });
  // Each key is announced on the broadcaster that has no callback for it; a shared table would
  // fill calls here.
  ed.DispatchEvent(EventKey::OnLanguageChange);
  eb.BroadEvent(EventKey::OnMoneyChange, std::array<int, 2>{0, 5});
  EXPECT_TRUE(calls.empty());
  eb.BroadEvent(EventKey::OnLanguageChange);
  ed.DispatchEvent(EventKey::OnMoneyChange, std::array<int, 2>{0, -3});
  EXPECT_EQ(calls, (std::vector<std::string>{"broader", "money 0 -3"}));
  EXPECT_EQ(EventKey::OnFocus, "OnFocus");
  EXPECT_EQ(EventKey::CheckTaskCanComplete, "CheckTaskCanComplete");
}

TEST_F(Events, ClearAndCleanDropLists) {
  int o = 0;
  eb.AddEvent("a", &o, [&](const std::any&) { calls.push_back("a"); });
  eb.AddEvent("b", &o, [&](const std::any&) { calls.push_back("b"); });
  eb.ClearEvent("a");
  EXPECT_FALSE(eb.HasKey("a"));
  eb.BroadEvent("a");
  EXPECT_TRUE(calls.empty());
  // Clearing also forgets the owner, so the same key and owner are accepted again, whereas a
  // duplicate would be refused.
  EXPECT_TRUE(eb.AddEvent("a", &o, [&](const std::any&) { calls.push_back("a2"); })) << "usable again";
  eb.BroadEvent("a");
  eb.CleanEvent();
  eb.BroadEvent("a");
  eb.BroadEvent("b");
  EXPECT_EQ(calls, (std::vector<std::string>{"a2"}));
}

TEST_F(Events, AnAnnouncementCallsWhatWasRegisteredWhenItBegan) {
  // The first announcement works on the list self, victim, third, and afterwards the table holds
  // third, later. That is why victim still runs once after its removal and later waits for the
  // second round.
  int self = 0, later = 0, victim = 0, third = 0;
  // The first callback removes itself and another, and adds a new one; all of that shows only in the next
  // announcement.
  eb.AddEvent("k", &self, [&](const std::any&) {
    calls.push_back("self");
    // These calls come from the announcing thread while it holds the table's lock, so the lock
    // must be one that the same thread can take again.
    eb.RemoveEvent("k", &self);
    eb.RemoveEvent("k", &victim);
    eb.AddEvent("k", &later, [&](const std::any&) { calls.push_back("later"); });
  });
  eb.AddEvent("k", &victim, [&](const std::any&) { calls.push_back("victim"); });
  eb.AddEvent("k", &third, [&](const std::any&) { calls.push_back("third"); });
  eb.BroadEvent("k");
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "victim", "third"}));
  calls.clear();
  eb.BroadEvent("k");
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "later"}));

  // ClearEvent from inside a callback: the running announcement completes.
  calls.clear();
  eb.AddEvent("c", &self, [&](const std::any&) {
    calls.push_back("clearer");
    // This drops the list that holds the running callback itself, so the announcement has to keep
    // its callbacks alive until it ends.
    eb.ClearEvent("c");
  });
  eb.AddEvent("c", &third, [&](const std::any&) { calls.push_back("after"); });
  eb.BroadEvent("c");
  EXPECT_EQ(calls, (std::vector<std::string>{"clearer", "after"}));
}

TEST_F(Events, ReentrantAnnouncementsAndPayloads) {
  int o = 0, p = 0;
  ed.AddEvent("outer", &o, [&](const std::any& param) {
    calls.push_back("outer " + std::to_string(std::any_cast<int>(param)));
    // Wrapped in std::string on purpose of the cast below: a bare literal would be stored as const
    // char* and the any_cast to std::string would throw.
    ed.DispatchEvent("inner", std::string("x"));
  });
  ed.AddEvent("inner", &p,
              [&](const std::any& param) { calls.push_back("inner " + std::any_cast<std::string>(param)); });
  ed.AddEvent("none", &o, [&](const std::any& param) { calls.push_back(param.has_value() ? "value" : "empty"); });
  ed.DispatchEvent("outer", 7);
  ed.DispatchEvent("none");
  eb.AddEvent("OnSwitchEventKey", &o,
              [&](const std::any& param) { calls.push_back(std::any_cast<bool>(param) ? "night" : "day"); });
  eb.BroadEvent("OnSwitchEventKey", true);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer 7", "inner x", "empty", "night"}));
}

TEST_F(Events, AThrowingCallbackIsLoggedAndTheRestStillRun) {
  LogCapture log;
  int a = 0, b = 0;
  eb.AddEvent("k", &a, [&](const std::any&) { throw std::runtime_error("boom"); });
  eb.AddEvent("k", &b, [&](const std::any&) { calls.push_back("b"); });
  eb.BroadEvent("k");
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
  // Exactly one entry, holding the exception's own message.
  EXPECT_EQ(log.Of(plat::LogType::Exception), (std::vector<std::string>{"boom"}));
}

TEST_F(Events, OperationsFromAnotherThreadWaitForARunningAnnouncement) {
  // A callback running on this thread holds the lock, so another thread's AddEvent completes only after
  // the announcement ends; the table is never seen half-changed.
  int o = 0;
  std::atomic<bool> started{false}, added{false};
  bool addedDuringCallback = true;
  // Declared outside the callback because it has to be joined after the announcement. Joining
  // inside would deadlock: the thread waits for the lock that the callback's thread holds.
  std::thread other;
  eb.AddEvent("k", &o, [&](const std::any&) {
    started = true;
    other = std::thread([&] {
      // Static, because the registration outlives this thread's stack and its owner address must
      // stay distinct from that of o.
      static int owner2 = 0;
      eb.AddEvent("k", &owner2, [](const std::any&) {});
      added = true;
    });
    // Gives the other thread time to reach AddEvent while the lock is still held.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    addedDuringCallback = added.load();
  });
  eb.BroadEvent("k");
  other.join();
  EXPECT_TRUE(started);
  EXPECT_FALSE(addedDuringCallback);
  EXPECT_EQ(eb.CountOf("k"), 2);

  // Many threads adding, announcing and removing at once leave a consistent table.
  eb.CleanEvent();
  std::atomic<int> hits{0};
  std::vector<std::thread> threads;
  static int owners[8];
  for (int t = 0; t < 8; ++t) {
    // t is captured by value, since the loop changes it while the threads are already running.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        eb.AddEvent("hot", &owners[t], [&](const std::any&) { ++hits; });
        // A thread's own callback is registered at this moment, so each announcement adds at least
        // one hit: 8 threads times 200 rounds gives 1600. Callbacks of other threads may add more,
        // hence the lower bound.
        eb.BroadEvent("hot");
        eb.RemoveEvent("hot", &owners[t]);
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(eb.CountOf("hot"), 0);
  EXPECT_GE(hits.load(), 1600);
}
