// Stand-in for the mobile ads package: SDK start-up, banner view, interstitial and rewarded ads.
//
// Every callback is raised on the package's own thread after a short, settable delay, as the real package may do;
// callers must hand the work to the main loop themselves. Loads succeed or fail by setting. Full-screen ads are
// presented as an overlay (see Presentation) with a countdown and a close button; a rewarded video earns its
// reward when it has run to the end before it is closed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat::ads {

struct Settings {
  int callbackDelayMs = 150;  // delay before a load result or start-up completion is reported
  bool fillBanner = true;     // loads succeed when true, fail with a no-fill error otherwise
  bool fillInterstitial = true;
  bool fillRewarded = true;
  float rewardedSeconds = 5;      // length of a rewarded video
  float interstitialSeconds = 3;  // time before an interstitial can be closed
  bool autoClose = false;         // close full-screen ads by themselves once their time is up (headless runs)
  bool failShow = false;          // full-screen shows fail with a "failed to show" callback
};
Settings& settings();
// Applies PUZZLE_ADS_FILL=0/1, PUZZLE_ADS_DELAY_MS, PUZZLE_ADS_AUTOCLOSE=0/1 from the environment.
void LoadSettingsFromEnvironment();

struct AdError {
  int code = 0;
  std::string message;
};

struct AdRequest {};

enum class AdapterState { NotReady = 0, Ready = 1 };
using InitializationStatus = std::map<std::string, AdapterState>;

class MobileAds {
 public:
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  static void SetiOSAppPauseOnBackground(bool pause) {}
  // Waits until every queued callback has been raised (tests and shutdown).
  static void Flush();
};

enum class AdPosition { Top, Bottom };

class BannerView {
 public:
  BannerView(std::string adUnitId, AdPosition position);
  ~BannerView();
  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  bool isVisible() const;
  bool isLoaded() const;
  const std::string& adUnitId() const { return unit_; }

 private:
  struct State;
  std::shared_ptr<State> s_;
  std::string unit_;
};

class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();
  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  void Destroy();

 private:
  struct State;
  std::shared_ptr<State> s_;
  std::string unit_;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

class RewardedAd {
 public:
  explicit RewardedAd(std::string adUnitId);
  ~RewardedAd();
  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void(const AdError&)> OnAdFailedToShow;
  std::function<void(const Reward&)> OnUserEarnedReward;
  std::function<void()> OnAdClosed;
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();

 private:
  struct State;
  std::shared_ptr<State> s_;
  std::string unit_;
};

// What the drawing layer shows: the visible banner, and the full-screen ad on top with its countdown.
class Presentation {
 public:
  enum class Kind { None, Interstitial, Rewarded };
  struct FullScreen {
    Kind kind = Kind::None;
    float secondsLeft = 0;  // until the video ends / the ad may be closed
    bool canClose = false;
  };
  static bool bannerVisible();
  static FullScreen fullScreen();
  // Advances the shown ad's clock; called once per frame by the main loop.
  static void Tick(float dt);
  // The player pressed the close button of the full-screen ad (ignored until it may be closed, except that a
  // rewarded video may be left early, without its reward).
  static void Close();
  // Focus changes since the last call, oldest first: false when a full-screen ad opened, true when it closed,
  // as a phone tells the app around one. The main loop hands them to the game.
  static std::vector<bool> TakeFocusChanges();
};

}  // namespace plat::ads
