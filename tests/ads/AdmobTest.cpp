// The AdMob adapter against the ads package stand-in: load retries and their budgets, notifications queued
// from the package thread and run on a later frame, reloads after a close, and late callbacks after the
// adapter is gone.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdmobAdsHelper.h"
#include "ads/AdmobAdsManager.h"
#include "ads/VideoAdsManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Template.h"

namespace ads = plat::ads;

namespace {

// One ordered record of log lines (with level) and event calls, so tests can check what came first.
class Timeline {
 public:
  // The listener captures this and may be called from the package thread, so items_ is touched
  // only under mu_ and the destructor removes the listener.
  Timeline() {
    plat::Debug::SetEcho(false);
    token_ = plat::Debug::AddListener([this](const std::string& m, const std::string&, plat::LogType t) {
      // Levels other than Error and Warning all get the prefix "L:".
      const char* level = t == plat::LogType::Error ? "E:" : t == plat::LogType::Warning ? "W:" : "L:";
      Add(level + m);
    });
  }
  ~Timeline() { plat::Debug::RemoveListener(token_); }
  void Add(const std::string& s) {
    std::lock_guard lk(mu_);
    items_.push_back(s);
  }
  // Returns a copy, so Count and IndexOf can walk it without holding the lock while other threads
  // add entries.
  std::vector<std::string> items() const {
    std::lock_guard lk(mu_);
    return items_;
  }
  int Count(const std::string& s) const {
    int n = 0;
    for (auto& i : items()) n += i == s;
    return n;
  }
  // Gives the first match, or -1 when there is none. As -1 is below any index, a check that one
  // entry comes before another says nothing about the first one being there; pair it with a Count
  // or a >= 0 check.
  int IndexOf(const std::string& s) const {
    auto v = items();
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i] == s) return static_cast<int>(i);
    return -1;
  }
  void Clear() {
    std::lock_guard lk(mu_);
    items_.clear();
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::string> items_;
  int token_ = 0;
};

// Builds the text Watch records, for example Ev("earn", true, 1) gives "earn(true,1)".
std::string Ev(const std::string& name, bool flag, int type) {
  return name + "(" + (flag ? "true" : "false") + "," + std::to_string(type) + ")";
}

// Fixture with a fresh adapter for each test. The timeline is a member, so it listens before SetUp
// runs and until after TearDown.
class AdmobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are restored before the adapter is created, so nothing it does runs under
    // values left by another test. The delay of 1 ms keeps each Flush short.
    ads::settings() = ads::Settings{};
    ads::settings().callbackDelayMs = 1;
    plat::Engine::Reset();
    mgr = AdmobAdsManager::inst();
  }
  // Runs an open ad past its length and closes it, then lets pending answers arrive while the
  // adapter still exists. The second Flush takes whatever is still pending once the engine has
  // been reset, so no late answer reaches the next test. The settings go back last, when nothing
  // is left to use them.
  void TearDown() override {
    ads::Presentation::Tick(100);
    ads::Presentation::Close();
    ads::MobileAds::Flush();
    plat::Engine::Reset();
    ads::MobileAds::Flush();
    ads::settings() = ads::Settings{};
  }
  // Lets the package answer everything pending, running a frame after each wave (a frame may start new loads).
  void Settle() {
    // An answer from the package needs a Flush to arrive and a Step to be handled, and handling it
    // may start another load, hence several rounds. A longer chain than four would need more.
    for (int i = 0; i < 4; ++i) {
      ads::MobileAds::Flush();
      plat::Engine::inst().Step(0.016f);
    }
  }
  // Events go into the same list as the log lines, so their order can be compared. Each call adds
  // a further subscription and replaces none.
  void Watch(AdmobAdsManager::Event& e, const std::string& name) {
    e.Subscribe([this, name](bool f, int t) { log.Add(Ev(name, f, t)); });
  }
  // Gives the adapter identifiers without calling Init, which would also preload an interstitial
  // and a rewarded video and add their lines to the log.
  void UseIds() { mgr->ids = std::make_shared<AdmobIds>(AdmobIds{{"", "b", "i", "r"}, {"", "b", "i", "r"}}); }
  size_t Queued() {
    return mgr->callBackList.size();  // read only while the package thread is idle (after Flush)
  }

  Timeline log;
  AdmobAdsManager* mgr = nullptr;
};

TEST_F(AdmobTest, StartUpLogsAdapterStatusAndPreloadsTheFlaggedKinds) {
  mgr->Init("placement", "ignored", -1);
  EXPECT_EQ(mgr->reloadMaxTimes, -1);
  EXPECT_TRUE(mgr->isSdkInit);
  ASSERT_TRUE(mgr->ids);
  // The shipped helper resource supplies the identifiers, the same for both platforms.
  EXPECT_EQ(mgr->ids->android.bannerId, AdmobAdsHelper::bannerId);
  EXPECT_FALSE(mgr->ids->android.rewardId.empty());
  EXPECT_EQ(mgr->ids->ios.interstitialId, mgr->ids->android.interstitialId);
  Settle();
  int warn = log.IndexOf("W:Adapter: StandInAdapter is initialized.");
  int init = log.IndexOf("L:初始化Admob0:True");
  // Proves that the adapter line exists before the order is compared, since a missing one would be
  // -1 and come before everything.
  ASSERT_GE(warn, 0);
  EXPECT_GT(init, warn);
  EXPECT_EQ(log.Count("L:加载插页成功"), 1);
  EXPECT_EQ(log.Count("L:video加载成功"), 1);
  EXPECT_TRUE(mgr->isLoadedInter());
  EXPECT_TRUE(mgr->IsReady());
  EXPECT_FALSE(mgr->bannerView) << "banners only on request";
  // A second Init keeps the SDK as it is but takes the new retry limit.
  mgr->Init("placement", "", 2);
  Settle();
  // Still one line after the second Init and another Settle, so the SDK was not started again.
  EXPECT_EQ(log.Count("L:初始化Admob0:True"), 1);
  EXPECT_EQ(mgr->reloadMaxTimes, 2);
}

TEST_F(AdmobTest, BannerRetriesThreeTimesThenReportsFailureWithoutFurtherRetries) {
  ads::settings().fillBanner = false;
  UseIds();
  Watch(mgr->OnBannerLoad, "banner");
  mgr->RequestBanner();
  // Each failure starts its retry straight from the package's callback, so the request and its
  // three retries all finish within this Flush while their log lines wait in the queue.
  ads::MobileAds::Flush();
  EXPECT_EQ(log.Count("L:加载banner失败:3|No fill."), 0) << "nothing runs before the frame";
  EXPECT_EQ(mgr->curReloadTimesBanner, 3) << "the retries themselves start at once";
  plat::Engine::inst().Step(0.016f);
  // One request and three retries make four failure lines, but the event is raised once, when no
  // retry is left.
  EXPECT_EQ(log.Count("L:加载banner失败:3|No fill."), 4);
  EXPECT_EQ(log.Count(Ev("banner", false, 0)), 1);
  EXPECT_LT(log.IndexOf("L:加载banner失败:3|No fill."), log.IndexOf(Ev("banner", false, 0)));

  // The budget is spent for the life of the process: the next failure is reported at once.
  mgr->RequestBanner();
  Settle();
  // The counter already stands at 3, so this request adds a single failure line (4 + 1 = 5) and
  // its own event.
  EXPECT_EQ(log.Count("L:加载banner失败:3|No fill."), 5);
  EXPECT_EQ(log.Count(Ev("banner", false, 0)), 2);
  EXPECT_EQ(mgr->curReloadTimesBanner, 3);
}

TEST_F(AdmobTest, BannerLoadsShowsAndHides) {
  UseIds();
  Watch(mgr->OnBannerLoad, "banner");
  mgr->RequestBanner();
  Settle();
  // On success the event is queued ahead of the log line.
  EXPECT_LT(log.IndexOf(Ev("banner", true, 0)), log.IndexOf("L:加载banner成功"));
  EXPECT_TRUE(ads::Presentation::bannerVisible());
  mgr->HideBanner();
  EXPECT_FALSE(mgr->bannerView);
  EXPECT_FALSE(ads::Presentation::bannerVisible());
  mgr->HideBanner();  // nothing held: nothing happens
  mgr->ShowBanner();  // nothing held: a new request
  Settle();
  EXPECT_TRUE(ads::Presentation::bannerVisible());
  // One event for each of the two requests; hiding adds none.
  EXPECT_EQ(log.Count(Ev("banner", true, 0)), 2);
}

TEST_F(AdmobTest, RewardedLoadFailureFollowsTheRetryLimit) {
  ads::settings().fillRewarded = false;
  UseIds();
  struct Case {
    int limit;
    int failureLines;
  };
  // A limit of -1 or 0 means no retry, so one failure line. A limit of 2 allows two retries after
  // the first load, so three lines.
  for (Case c : {Case{-1, 1}, Case{0, 1}, Case{2, 3}}) {
    SCOPED_TRACE(c.limit);
    log.Clear();
    // Without this the subscriptions of earlier passes would remain, and one failure would be
    // recorded more than once.
    mgr->OnVideoLoad.Clear();
    Watch(mgr->OnVideoLoad, "load");
    mgr->reloadMaxTimes = c.limit;
    // The count of used retries stays in the adapter between loads, so each case has to start it
    // at 0.
    mgr->curReloadTimes = 0;
    mgr->CreateAndLoadRewardedAd();
    Settle();
    EXPECT_EQ(log.Count("L:加载video失败:3|No fill."), c.failureLines);
    // The event is the last entry, so it comes after the final retry has failed.
    EXPECT_EQ(log.items().back(), Ev("load", false, 0));
    EXPECT_EQ(log.Count(Ev("load", false, 0)), 1);
  }
}

TEST_F(AdmobTest, RewardedWatchedToTheEndEarnsOnALaterFrameThenReloads) {
  mgr->Init("p", "", -1);
  Settle();
  ASSERT_TRUE(mgr->IsReadyVideo());
  Watch(mgr->OnVideoShow, "show");
  Watch(mgr->OnVideoEarnReward, "earn");
  Watch(mgr->OnVideoClose, "close");
  // Kept so that the ad loaded after the close can be told apart from the one being shown.
  auto shown = mgr->rewardedAd;
  log.Clear();

  mgr->ShowRewardedAd(1);
  EXPECT_EQ(mgr->videoType, 1);
  EXPECT_EQ(ads::Presentation::fullScreen().kind, ads::Presentation::Kind::Rewarded);
  // Runs 0.1 s past the full length, so the video counts as watched when it is closed.
  ads::Presentation::Tick(ads::settings().rewardedSeconds + 0.1f);
  ads::Presentation::Close();
  ads::MobileAds::Flush();
  // Flush has delivered the package's callbacks, but what they queued waits for Step. The reload
  // does not wait, which the next check shows.
  EXPECT_EQ(log.IndexOf("L:获得奖励"), -1) << "queued until the next frame";
  EXPECT_NE(mgr->rewardedAd, shown) << "the close asks for the next one at once";
  plat::Engine::inst().Step(0.016f);

  int earnedLine = log.IndexOf("L:获得奖励");
  int earned = log.IndexOf(Ev("earn", true, 1));
  int closed = log.IndexOf(Ev("close", false, 1));
  ASSERT_GE(earnedLine, 0);
  // The expected order is shown, reward line, earn event, close event. The type given to
  // ShowRewardedAd, here 1, comes back in each of the events.
  EXPECT_LT(log.IndexOf(Ev("show", true, 1)), earnedLine);
  EXPECT_LT(earnedLine, earned);
  EXPECT_LT(earned, closed);
  Settle();
  EXPECT_TRUE(mgr->IsReady()) << "the next video is loaded";
}

TEST_F(AdmobTest, RewardedLeftEarlyOrFailingToShowEarnsNothing) {
  mgr->Init("p", "", -1);
  Settle();
  Watch(mgr->OnVideoShow, "show");
  Watch(mgr->OnVideoEarnReward, "earn");
  mgr->ShowRewardedAd(0);
  // No Tick came before this, so no viewing time has passed and no reward is due.
  ads::Presentation::Close();  // left early
  Settle();
  EXPECT_EQ(log.Count(Ev("earn", true, 0)), 0);
  ASSERT_TRUE(mgr->IsReady());

  ads::settings().failShow = true;
  mgr->ShowRewardedAd(0);
  Settle();
  // The first video was shown with true, so the entry with false can only come from this second
  // attempt.
  EXPECT_LT(log.IndexOf("L:video显示失败"), log.IndexOf(Ev("show", false, 0)));
  EXPECT_EQ(log.Count(Ev("earn", true, 0)), 0);
}

TEST_F(AdmobTest, InterstitialCloseRequestsTheNextOneAtOnce) {
  mgr->Init("p", "", -1);
  Settle();
  ASSERT_TRUE(mgr->isLoadedInter());
  auto shown = mgr->interstitial;
  mgr->ShowInterstitial();
  // A shown interstitial no longer counts as loaded, even while it is still open.
  EXPECT_FALSE(mgr->isLoadedInter());
  ads::Presentation::Tick(ads::settings().interstitialSeconds);
  ads::Presentation::Close();
  ads::MobileAds::Flush();
  EXPECT_NE(mgr->interstitial, shown);
  EXPECT_TRUE(mgr->isLoadedInter()) << "the package answered the new request before Flush returned";
  plat::Engine::inst().Step(0.016f);
  EXPECT_GE(log.IndexOf("L:关闭插页"), 0);
  // One line from the preload at Init and one from the reload after the close.
  EXPECT_EQ(log.Count("L:加载插页成功"), 2);
}

TEST_F(AdmobTest, ShowingWhatIsNotLoadedLogsAPlainLineAndChangesNothing) {
  UseIds();
  // A marker value: a show that went ahead would set videoType to 1, so finding 7 afterwards
  // proves that the call returned early.
  mgr->videoType = 7;
  mgr->ShowRewardedAd(1);
  mgr->ShowInterstitial();
  EXPECT_EQ(mgr->videoType, 7);
  EXPECT_EQ(log.Count("L:Rewarded ad is not ready yet"), 1);
  EXPECT_EQ(log.Count("L:Interstitial is not ready yet"), 1);
  EXPECT_EQ(ads::Presentation::fullScreen().kind, ads::Presentation::Kind::None);
  EXPECT_FALSE(mgr->IsReady());
  EXPECT_FALSE(mgr->isLoadedInter());
}

TEST_F(AdmobTest, EventsWithoutSubscribersQueueNothing) {
  mgr->Init("p", "", -1);
  Settle();
  // Opening and closing a video notify OnVideoShow and OnVideoClose; the reload after the close adds its log
  // line and OnVideoLoad.
  struct Case {
    bool subscribe;
    size_t queued;
  };
  // Without subscribers only the log line of the reload is queued. With them the show, close and
  // load events are added, which makes four.
  for (Case c : {Case{false, 1}, Case{true, 4}}) {
    SCOPED_TRACE(c.subscribe);
    if (c.subscribe) {
      Watch(mgr->OnVideoShow, "show");
      Watch(mgr->OnVideoClose, "close");
      Watch(mgr->OnVideoLoad, "load");
    }
    ASSERT_TRUE(mgr->IsReady());
    mgr->ShowRewardedAd(0);
    // Closed without a Tick, so no reward entries are queued to upset the count.
    ads::Presentation::Close();
    ads::MobileAds::Flush();
    EXPECT_EQ(Queued(), c.queued);
    // Empties the queue and leaves the next video loaded, so the second pass starts its count from
    // zero and finds an ad to show.
    Settle();
  }
}

TEST_F(AdmobTest, QueueRunsEntriesAddedDuringTheDrainAndLosesNoneAcrossThreads) {
  std::vector<std::string> seen;
  // Queued callbacks get the flag they were added with and the adapter's videoType, hence "first 1
  // 5" below.
  mgr->videoType = 5;
  mgr->addCallBack(nullptr, true);  // ignored
  mgr->addCallBack(
      [&](bool p, int t) {
        seen.push_back("first " + std::to_string(p) + " " + std::to_string(t));
        mgr->addCallBack([&](bool p2, int t2) { seen.push_back("nested " + std::to_string(p2)); }, false);
      },
      true);
  plat::Engine::inst().Step(0.016f);
  // A single Step ran both entries, although the nested one was added while the first was running.
  EXPECT_EQ(seen, (std::vector<std::string>{"first 1 5", "nested 0"}));
  EXPECT_TRUE(mgr->callBackList.empty());

  std::atomic<int> ran{0};
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t)
    producers.emplace_back([&] {
      // Four threads add 500 entries each, 2000 in all.
      for (int i = 0; i < 500; ++i) mgr->addCallBack([&](bool, int) { ran++; }, true);
    });
  // The main loop drains while the producers append.
  for (int i = 0; i < 20000 && ran < 2000; ++i) plat::Engine::inst().Step(0.001f);
  // The draining loop above is bounded, so a lost entry fails the final check instead of hanging
  // the test. The threads must be joined before the locals they refer to go out of scope.
  for (auto& p : producers) p.join();
  // Runs the entries added after the last frame of the loop.
  plat::Engine::inst().Step(0.001f);
  EXPECT_EQ(ran, 2000);
}

TEST_F(AdmobTest, CallbacksArrivingAfterTheAdapterIsGoneAreDropped) {
  UseIds();
  // The longer delay holds the answers back so that the reset below comes first.
  ads::settings().callbackDelayMs = 20;
  Watch(mgr->OnBannerLoad, "banner");
  mgr->RequestBanner();
  mgr->CreateAndLoadRewardedAd();
  // From here on mgr points to a destroyed object and must not be used.
  plat::Engine::Reset();  // destroys the adapter before the package answers
  ads::MobileAds::Flush();
  plat::Engine::inst().Step(0.016f);
  EXPECT_EQ(log.Count(Ev("banner", true, 0)), 0);
  // Asks exists() because inst(), as SetUp uses it, would provide a new adapter.
  EXPECT_FALSE(AdmobAdsManager::exists());
  EXPECT_FALSE(ads::Presentation::bannerVisible());
}

TEST(AdmobHelperTest, MissingResourceIsReportedAndTheShippedOneIsFound) {
  Timeline log;
  plat::Engine::Reset();
  std::string shipped = plat::Application::resourcesPath();
  plat::Application::resourcesPath(::testing::TempDir());
  // The cache has to be cleared each time the path changes, or a template loaded before could
  // still be served.
  plat::Templates::ClearCache();
  EXPECT_EQ(AdmobAdsHelper::inst(), nullptr);
  EXPECT_EQ(log.Count("E:找不到广告对象"), 1);

  // The path is shared by the whole process, so it has to be put back for the tests that follow.
  plat::Application::resourcesPath(shipped);
  plat::Templates::ClearCache();
  AdmobAdsHelper* h = AdmobAdsHelper::inst();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(AdmobAdsHelper::inst(), h) << "cached";
  EXPECT_TRUE(h->hasReward);
  EXPECT_TRUE(h->hasInterAd);
  EXPECT_FALSE(h->bannerIdAnd.empty());
  EXPECT_TRUE(AdmobAdsHelper::isInit);
  EXPECT_EQ(AdmobAdsHelper::bannerId, h->bannerIdAnd) << "creation copies the Android identifiers";
  EXPECT_EQ(plat::Templates::lastErrorCount(), 0);
  plat::Engine::Reset();
}

TEST(VideoAdsTest, ReportsThatTheNetworkIsUnsupported) {
  Timeline log;
  plat::Engine::Reset();
  VideoAdsManager* v = VideoAdsManager::inst();
  EXPECT_EQ(VideoAdsManager::inst(), v);
  EXPECT_EQ(v->gameObject()->name(), "VideoAdsManager");
  // inst() was called twice, yet the warning appears once, as both calls returned the same object.
  EXPECT_EQ(log.Count("W:Video Ads is not supported under the current build platform."), 1);
  EXPECT_TRUE(v->androidGameID.empty()) << "no absSetting resource is shipped";
  bool called = false;
  v->ShowAd();
  v->ShowAd(
      VideoAdsManager::ZONE_REWARD, [&] { called = true; }, [&] { called = true; }, [&] { called = true; });
  // Both forms of ShowAd log the same error, and the callbacks for the rewarded zone are not run.
  EXPECT_EQ(log.Count("E:Failed to show ad. Video Ads is not supported under the current build platform."), 2);
  EXPECT_FALSE(called);
  EXPECT_FALSE(v->IsReady(VideoAdsManager::ZONE_NORMAL));
  plat::Engine::Reset();
}

}  // namespace
