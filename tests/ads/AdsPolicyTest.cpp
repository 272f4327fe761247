// The screens' ad interface: the interstitial count-and-interval policy (And / Or), the remote switches,
// rewarded videos and their reward type, banner show / hide and the result events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/AdsWrap.h"
#include "ads/NetParamsExtends.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "utils/UtilsTime.h"

namespace ads = plat::ads;

namespace {

// Fixture that counts or records each result event AdsWrap can raise for interstitials and videos.
// AdsWrap keeps its settings and handlers in static members, so they have to be put back by hand
// around each test.
class AdsPolicyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Debug::SetEcho(false);
    ads::settings() = ads::Settings{};
    ads::settings().callbackDelayMs = 1;
    plat::Engine::Reset();
    // Must come before the subscriptions below, since it clears the events they are added to.
    ResetWrap();
    Switches(1, 1, 1);
    noInter = AdsWrap::OnNoShowInterOrUnForceVideo.Subscribe([this] { refused++; });
    AdsWrap::OnShowInterFail = [this] { interFail++; };
    AdsWrap::OnLookVideo.Subscribe([this](int t) { looked.push_back(t); });
    AdsWrap::OnLookVideoFailOrSkip.Subscribe([this](int t) { failedOrSkipped.push_back(t); });
  }
  void TearDown() override {
    ads::Presentation::Tick(100);
    ads::Presentation::Close();
    ads::MobileAds::Flush();
    plat::Engine::Reset();
    ads::MobileAds::Flush();
    // The handlers capture this fixture, which is destroyed after the test, so they must not stay
    // in the static events.
    ResetWrap();
    NetParamsExtends::inst().data.reset();
    ads::settings() = ads::Settings{};
  }
  // Puts the static state back by hand: handlers, policy values, counters and the started flags. A
  // new static member of AdsWrap that a test changes needs a line here, or its value leaks into
  // the next test.
  static void ResetWrap() {
    AdsWrap::VideoTypes.clear();
    AdsWrap::OnShowInterFail = nullptr;
    AdsWrap::OnHideBanner = nullptr;
    AdsWrap::OnShowBannerFail = nullptr;
    AdsWrap::OnShowBanner = nullptr;
    AdsWrap::OnLookVideo.Clear();
    AdsWrap::OnNoShowInterOrUnForceVideo.Clear();
    AdsWrap::OnLookVideoFailOrSkip.Clear();
    AdsWrap::ShowInterPerGameTimes = 3;
    AdsWrap::ShowInterPerSec = 80;
    AdsWrap::interConditionType = InterAdConditionType::And;
    AdsWrap::prevShowTime = 0;
    AdsWrap::curInterTimes = 0;
    // One before the first index, so the first video moves it to 0 and uses the first network.
    AdsWrap::rollVideo = -1;
    AdsManager::inst().isInits.fill(false);
    AdsManager::inst().OnVedioAdsEvent = nullptr;
    AdsManager::inst().OnBannerLoaded = nullptr;
  }
  // Installs a whole new row, so each call sets all three switches and keeps nothing from the row
  // before.
  static void Switches(int inter, int banner, int video) {
    auto row = std::make_shared<NetParams>();
    row->isShowInter = inter;
    row->isShowBanner = banner;
    row->isShowVideo = video;
    NetParamsExtends::inst().data = row;
  }
  void Settle() {
    for (int i = 0; i < 4; ++i) {
      ads::MobileAds::Flush();
      plat::Engine::inst().Step(0.016f);
    }
  }
  static AdmobAdsManager* Admob() { return AdmobAdsManager::inst(); }

  int noInter = 0;
  int refused = 0;
  int interFail = 0;
  std::vector<int> looked, failedOrSkipped;
};

TEST_F(AdsPolicyTest, InitRegistersTheNetworkAndStartsTheInterval) {
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  // Allows a second of difference, because the clock may move on between the two readings.
  EXPECT_NEAR(static_cast<double>(AdsWrap::prevShowTime), static_cast<double>(UtilsTime::GetNowSecond()), 1);
  EXPECT_EQ(AdsWrap::VideoTypes, std::vector<AdsManager::AdsType>{AdsManager::AdsType::Admob});
  EXPECT_TRUE(AdsManager::inst().isInits[0]);
  EXPECT_EQ(Admob()->reloadMaxTimes, -1);
  EXPECT_EQ(Admob()->OnVideoEarnReward.size(), 1u);
  // Options once true stay true.
  AdsManager::inst().isInits.fill(false);
  AdsManager::inst().Init(AdsManager::AdsType::Admob, true, false);
  // Clearing the started flags lets the same network go through Init again. The first repeat
  // passes true, false and the second false, true, and both options must end up true.
  AdsManager::inst().isInits.fill(false);
  AdsManager::inst().Init(AdsManager::AdsType::Admob, false, true);
  EXPECT_TRUE(AdsManager::inst().isChildren);
  EXPECT_TRUE(AdsManager::inst().isTest);
  EXPECT_EQ(Admob()->OnVideoEarnReward.size(), 1u) << "a repeated start does not subscribe twice";
}

// Each step sets how long ago the last attempt was (or keeps it, -1) and makes one request.
struct Step {
  int secondsSinceLast;
  // True when the policy lets the request through, even if no ad is loaded; false when it is
  // refused.
  bool attempted;
};
// One policy setting with a run of requests. The steps of a case share one request count, which
// starts at 0, so their order matters.
struct PolicyCase {
  const char* name;
  InterAdConditionType type;
  int perTimes;
  int perSec;
  std::vector<Step> steps;
};

TEST_F(AdsPolicyTest, CountAndIntervalPolicy) {
  // In the first case requests 1 to 3 are refused and the fourth goes through and sets the count
  // to 0, so the eighth goes through too. In the second, 181 s is past 180 whatever the count, but
  // the attempt restarts the interval and the next request is refused. In the last, the third
  // request meets the count but not the time; the fourth, at exactly 80 s, meets both.
  const std::vector<PolicyCase> cases = {
      {"Or: every fourth request within the interval",
       InterAdConditionType::Or,
       4,
       180,
       {{0, false}, {-1, false}, {-1, false}, {-1, true}, {-1, false}, {-1, false}, {-1, false}, {-1, true}}},
      {"Or: the first request after the interval",
       InterAdConditionType::Or,
       4,
       180,
       {{0, false}, {181, true}, {181, true}, {-1, false}}},
      {"Or: exactly the interval is due", InterAdConditionType::Or, 4, 180, {{180, true}}},
      {"And: count reached but too soon",
       InterAdConditionType::And,
       3,
       80,
       {{0, false}, {-1, false}, {-1, false}, {-1, false}}},
      {"And: time passed but too few requests",
       InterAdConditionType::And,
       3,
       80,
       {{100, false}, {100, false}, {100, true}, {100, false}}},
      {"And: at least the third request and at least 80 s",
       InterAdConditionType::And,
       3,
       80,
       {{0, false}, {-1, false}, {-1, false}, {80, true}, {0, false}}},
  };
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  // An attempt therefore ends in OnShowInterFail, which is how the loop tells it from a refusal.
  ads::settings().fillInterstitial = false;  // every attempt finds nothing loaded
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWrap::interConditionType = c.type;
    AdsWrap::ShowInterPerGameTimes = c.perTimes;
    AdsWrap::ShowInterPerSec = c.perSec;
    // The time of the last attempt is not reset here, so the first step of each case has to set it
    // and cannot use -1.
    AdsWrap::curInterTimes = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const Step& s = c.steps[i];
      int64_t now = UtilsTime::GetNowSecond();
      // Moves the last attempt back in time instead of waiting, so a step of 181 s takes no time
      // to run.
      if (s.secondsSinceLast >= 0) AdsWrap::prevShowTime = now - s.secondsSinceLast;
      int64_t prevBefore = AdsWrap::prevShowTime;
      int timesBefore = AdsWrap::curInterTimes;
      int refusedBefore = refused, failBefore = interFail;
      AdsWrap::ShowIntersAds();
      if (s.attempted) {
        EXPECT_EQ(interFail, failBefore + 1);
        EXPECT_EQ(refused, refusedBefore);
        EXPECT_EQ(AdsWrap::curInterTimes, 0);
        // Not an exact comparison, since the clock may have moved on since now was read.
        EXPECT_GE(AdsWrap::prevShowTime, now);
      } else {
        EXPECT_EQ(refused, refusedBefore + 1);
        EXPECT_EQ(interFail, failBefore);
        EXPECT_EQ(AdsWrap::curInterTimes, timesBefore + 1) << "a refusal keeps the count";
        EXPECT_EQ(AdsWrap::prevShowTime, prevBefore);
      }
    }
  }
}

TEST_F(AdsPolicyTest, DueInterstitialIsShownWhenLoadedElseFailReportedBeforeTheReload) {
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  Settle();
  AdsWrap::interConditionType = InterAdConditionType::Or;
  // With Or and a count of 1, each request is due at once, whatever time has passed.
  AdsWrap::ShowInterPerGameTimes = 1;
  ASSERT_TRUE(Admob()->isLoadedInter());
  AdsWrap::ShowIntersAds();
  EXPECT_EQ(ads::Presentation::fullScreen().kind, ads::Presentation::Kind::Interstitial);
  EXPECT_EQ(interFail, 0);
  ads::Presentation::Tick(100);
  ads::Presentation::Close();

  ads::settings().fillInterstitial = false;
  // Marks the retries as used up, so the failed load below is not retried and the interstitial
  // held afterwards stays the failed one.
  Admob()->curReloadTimesInter = Admob()->reloadMaxTimesInter;
  Admob()->RequestInterstitial();
  Settle();
  auto failed = Admob()->interstitial;
  // Starts as true, so the check below also fails if the callback is not run.
  bool reloadedBeforeFail = true;
  AdsWrap::OnShowInterFail = [&] {
    interFail++;
    // If the interstitial is still the failed one at this moment, the reload has not begun yet.
    reloadedBeforeFail = Admob()->interstitial != failed;
  };
  AdsWrap::ShowIntersAds();
  EXPECT_EQ(interFail, 1);
  EXPECT_FALSE(reloadedBeforeFail);
  EXPECT_NE(Admob()->interstitial, failed) << "a new load follows";
  EXPECT_EQ(AdsWrap::curInterTimes, 0);
}

TEST_F(AdsPolicyTest, RemoteSwitchesGateEachKind) {
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  Settle();
  ASSERT_TRUE(Admob()->IsReady());

  // Before the remote table is set up everything is off; the banner hide still works.
  NetParamsExtends::inst().data.reset();
  int hidden = 0;
  AdsWrap::OnHideBanner = [&] { hidden++; };
  EXPECT_FALSE(AdsWrap::IsReadyVideo());
  AdsWrap::ShowIntersAds();
  AdsWrap::ShowBanner();
  AdsWrap::ShowVideo(1);
  AdsWrap::HideBanner();
  // With the switch off a request is dropped before the policy, so it is neither refused nor
  // failed.
  EXPECT_EQ(refused + interFail, 0);
  EXPECT_EQ(AdsWrap::curInterTimes, 0) << "nothing is counted while interstitials are off";
  EXPECT_FALSE(Admob()->bannerView);
  EXPECT_EQ(ads::Presentation::fullScreen().kind, ads::Presentation::Kind::None);
  EXPECT_EQ(hidden, 1);

  // Banners need exactly 1.
  Switches(1, 2, 1);
  AdsWrap::ShowBanner();
  EXPECT_FALSE(Admob()->bannerView);
  EXPECT_TRUE(AdsWrap::IsReadyVideo("any zone"));
  Switches(1, 1, 0);
  EXPECT_FALSE(AdsWrap::IsReadyVideo());
  // The row now has banners at 1 and videos at 0, so the banner is requested although videos are
  // off.
  AdsWrap::ShowBanner();
  EXPECT_TRUE(Admob()->bannerView);
}

TEST_F(AdsPolicyTest, VideoRewardTypeComesBackThroughOnLookVideo) {
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  Settle();
  ASSERT_TRUE(AdsWrap::IsReadyVideo());
  AdsWrap::ShowVideo(1);
  EXPECT_EQ(AdsWrap::rollVideo, 0) << "the first video uses the first network";
  // Runs the video to its full length, so the close below leads to a reward.
  ads::Presentation::Tick(ads::settings().rewardedSeconds);
  ads::Presentation::Close();
  ads::MobileAds::Flush();
  EXPECT_TRUE(looked.empty()) << "results arrive on the main loop";
  plat::Engine::inst().Step(0.016f);
  EXPECT_EQ(looked, std::vector<int>{1});

  // Left early: no event at all.
  Settle();
  ASSERT_TRUE(AdsWrap::IsReadyVideo());
  AdsWrap::ShowVideo(0);
  ads::Presentation::Close();
  Settle();
  // Still only the first video's type. The second, with type 0, reached neither list.
  EXPECT_EQ(looked, std::vector<int>{1});
  EXPECT_TRUE(failedOrSkipped.empty());
}

TEST_F(AdsPolicyTest, VideoWithNothingLoadedStartsOneLoadSilently) {
  ads::settings().fillRewarded = false;
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  Settle();
  ASSERT_FALSE(AdsWrap::IsReadyVideo());
  // ShowVideo finds nothing loaded and replaces this ad with a new request, so a changed
  // rewardedAd is the sign of the load.
  auto before = Admob()->rewardedAd;
  AdsWrap::ShowVideo(0);
  EXPECT_NE(Admob()->rewardedAd, before) << "one load request";
  Settle();
  EXPECT_TRUE(looked.empty());
  EXPECT_TRUE(failedOrSkipped.empty());
  EXPECT_EQ(ads::Presentation::fullScreen().kind, ads::Presentation::Kind::None);

  before = Admob()->rewardedAd;
  AdsWrap::ReLoadVideo();
  EXPECT_NE(Admob()->rewardedAd, before);
}

TEST_F(AdsPolicyTest, ResultTextsMapToEvents) {
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  auto& mgr = AdsManager::inst();
  // A finished video goes to OnLookVideo; a skipped and a failed one both go to
  // OnLookVideoFailOrSkip, with the type passed along.
  mgr.OnFinshAdsVedio(3);
  mgr.OnSkipAdsVedio(4);
  mgr.OnFailAdsEvent(5);
  // Neither this text nor "other" matches a known result, so 6 and 7 turn up in no list.
  mgr.OnVedioAdsEvent("", 6);
  mgr.OnVedioAdsEvent("other", 7);
  EXPECT_EQ(looked, std::vector<int>{3});
  EXPECT_EQ(failedOrSkipped, (std::vector<int>{4, 5}));
  // An adapter result of "not earned" is a skip.
  Admob()->OnVideoEarnReward.Invoke(false, 8);
  EXPECT_EQ(failedOrSkipped, (std::vector<int>{4, 5, 8}));
  // Events with no subscriber are skipped.
  AdsWrap::OnLookVideo.Clear();
  // With its subscriber cleared, the event for type 9 reaches nobody and the list keeps its single
  // entry.
  mgr.OnFinshAdsVedio(9);
  EXPECT_EQ(looked, std::vector<int>{3});
}

TEST_F(AdsPolicyTest, BannerOutcomeReachesTheCallbacks) {
  int shown = 0, failed = 0, hidden = 0;
  AdsWrap::OnShowBanner = [&] { shown++; };
  AdsWrap::OnShowBannerFail = [&] { failed++; };
  AdsWrap::OnHideBanner = [&] { hidden++; };
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);
  Settle();
  AdsWrap::ShowBanner();
  // The callback needs the package's answer and then a frame, so the outcome cannot be checked
  // right after ShowBanner.
  Settle();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ads::Presentation::bannerVisible());
  AdsWrap::HideBanner();
  // Hiding is reported directly by the call, with no frame in between.
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(ads::Presentation::bannerVisible());

  ads::settings().fillBanner = false;
  AdsWrap::ShowBanner();
  Settle();
  // The failed load is retried by the adapter first, and only the final failure is passed on, so
  // the count is 1.
  EXPECT_EQ(failed, 1) << "after the retries";
  EXPECT_EQ(shown, 1);
}

TEST_F(AdsPolicyTest, EventsUnsubscribeByTokenAndOwner) {
  AdsEvent<int> e;
  std::vector<std::string> got;
  int owner = 0;
  int a = e.Subscribe([&](int v) { got.push_back("a" + std::to_string(v)); });
  // The address of owner serves as a key, so this handler can be removed without its token.
  e.Subscribe([&](int v) { got.push_back("b" + std::to_string(v)); }, &owner);
  e.Subscribe([&](int v) {
    got.push_back("c" + std::to_string(v));
    // In the first raise a has already run, so "a1" is recorded and only the second raise goes
    // without it. That second raise asks to remove a again, which changes nothing.
    e.Unsubscribe(a);  // changes during a raise take effect next time
  });
  e.Invoke(1);
  e.UnsubscribeOwner(&owner);
  e.Invoke(2);
  // The first raise reaches all three handlers in the order they subscribed. Before the second, a
  // is gone by token and b by owner, which leaves "c2".
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "c1", "c2"}));
  // An empty handler gives 0 instead of a token.
  EXPECT_EQ(e.Subscribe(nullptr), 0);
}

}  // namespace
