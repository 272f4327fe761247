/*
 * Drives banner, interstitial and rewarded ads through load, show and close, and checks which
 * callbacks arrive, in what order, and what is on screen. Callbacks run on the package's own
 * thread, so each test calls MobileAds::Flush before it compares recorded events.
 * Presentation::Tick moves a full-screen ad's time forward, which spares the tests real waiting.
 * Settings are shared by the whole process, so the fixture resets them around each test.
 */
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/MobileAds.h"

using namespace plat::ads;

namespace {
// Add locks because it is called off the test thread. The tests read events without the lock, so
// they must flush first.
struct Recorder {
  std::mutex mu;
  std::vector<std::string> events;
  std::thread::id thread;
  void Add(const std::string& e) {
    std::lock_guard lk(mu);
    events.push_back(e);
    thread = std::this_thread::get_id();
  }
};

class AdsPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings() = Settings{};
    settings().callbackDelayMs = 1;
  }
  void TearDown() override {
    // Pending callbacks are flushed before the settings they may depend on are reset.
    MobileAds::Flush();
    settings() = Settings{};
  }
};
}  // namespace

TEST_F(AdsPackageTest, CallbacksArriveOnThePackageThread) {
  Recorder r;
  // Recording "empty" for an empty status makes the expected "init" prove that some status was
  // passed.
  MobileAds::Initialize([&](const InitializationStatus& st) { r.Add(st.empty() ? "empty" : "init"); });
  BannerView banner("unit", AdPosition::Bottom);
  banner.OnAdLoaded = [&] { r.Add("loaded"); };
  banner.LoadAd({});
  MobileAds::Flush();
  EXPECT_EQ(r.events, (std::vector<std::string>{"init", "loaded"}));
  // The recorder keeps the thread of its latest event, so this checks the "loaded" callback.
  EXPECT_NE(r.thread, std::this_thread::get_id());
  banner.Show();
  EXPECT_TRUE(Presentation::bannerVisible());
  banner.Destroy();
  EXPECT_FALSE(Presentation::bannerVisible());
}

TEST_F(AdsPackageTest, NoFillAndEmptyUnitFail) {
  settings().fillInterstitial = false;
  Recorder r;
  InterstitialAd a("unit");
  a.OnAdFailedToLoad = [&](const AdError& e) { r.Add("fail " + std::to_string(e.code)); };
  a.LoadAd({});
  // Fill comes back on before the flush, so "fail 3" relies on the first load having already used
  // the false value.
  settings().fillInterstitial = true;
  RewardedAd v("");
  v.OnAdFailedToLoad = [&](const AdError&) { r.Add("fail empty"); };
  v.LoadAd({});
  MobileAds::Flush();
  EXPECT_EQ(r.events, (std::vector<std::string>{"fail 3", "fail empty"}));
  EXPECT_FALSE(a.IsLoaded());
}

TEST_F(AdsPackageTest, RewardOnlyWhenWatchedToTheEnd) {
  Recorder r;
  RewardedAd v("unit");
  v.OnAdLoaded = [&] { r.Add("loaded"); };
  v.OnAdOpening = [&] { r.Add("opening"); };
  v.OnUserEarnedReward = [&](const Reward&) { r.Add("earned"); };
  v.OnAdClosed = [&] { r.Add("closed"); };
  v.LoadAd({});
  MobileAds::Flush();
  ASSERT_TRUE(v.IsLoaded());
  v.Show();
  EXPECT_FALSE(v.IsLoaded()) << "shown once";
  EXPECT_EQ(Presentation::fullScreen().kind, Presentation::Kind::Rewarded);
  // One second short of the full length, so closing must give "closed" without "earned".
  Presentation::Tick(settings().rewardedSeconds - 1);
  Presentation::Close();  // left early
  MobileAds::Flush();
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "opening", "closed"}));

  r.events.clear();
  // Showing used up the first load, so the same ad is loaded again; its callbacks are still set.
  v.LoadAd({});
  MobileAds::Flush();
  v.Show();
  Presentation::Tick(settings().rewardedSeconds + 0.1f);
  EXPECT_TRUE(Presentation::fullScreen().canClose);
  Presentation::Close();
  MobileAds::Flush();
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "opening", "earned", "closed"}));
  EXPECT_EQ(Presentation::fullScreen().kind, Presentation::Kind::None);
}

TEST_F(AdsPackageTest, InterstitialClosesOnlyAfterItsTimeOrByItselfWhenAutoClosing) {
  Recorder r;
  settings().autoClose = true;
  InterstitialAd a("unit");
  a.OnAdClosed = [&] { r.Add("closed"); };
  a.LoadAd({});
  MobileAds::Flush();
  a.Show();
  Presentation::Close();
  EXPECT_EQ(Presentation::fullScreen().kind, Presentation::Kind::Interstitial) << "too early to close";
  // With autoClose on, reaching the full time is enough and no second Close is needed. A single
  // "closed" also shows that the early Close queued nothing.
  Presentation::Tick(settings().interstitialSeconds);
  MobileAds::Flush();
  EXPECT_EQ(r.events, (std::vector<std::string>{"closed"}));
}

TEST_F(AdsPackageTest, FullScreenAdsTakeTheFocusAndGiveItBack) {
  // Reading empties the list, so this drops changes left by earlier tests.
  Presentation::TakeFocusChanges();
  BannerView banner("unit", AdPosition::Bottom);
  banner.LoadAd({});
  InterstitialAd a("unit");
  a.LoadAd({});
  RewardedAd v("unit");
  v.LoadAd({});
  MobileAds::Flush();
  banner.Show();
  EXPECT_TRUE(Presentation::TakeFocusChanges().empty()) << "a banner leaves the focus alone";

  a.Show();
  // False means the focus was taken, true that it came back.
  EXPECT_EQ(Presentation::TakeFocusChanges(), std::vector<bool>{false});
  Presentation::Tick(settings().interstitialSeconds);
  Presentation::Close();
  EXPECT_EQ(Presentation::TakeFocusChanges(), std::vector<bool>{true});

  // Opened and closed between two looks: both, in order; a video that fails to show takes nothing.
  v.Show();
  Presentation::Close();
  EXPECT_EQ(Presentation::TakeFocusChanges(), (std::vector<bool>{false, true}));
  settings().failShow = true;
  v.LoadAd({});
  MobileAds::Flush();
  v.Show();
  EXPECT_TRUE(Presentation::TakeFocusChanges().empty());
}
