/*
 * Simulates an ad package inside the process: loads, shows and closes ads from settings alone,
 * without contacting a network. Callbacks to the app are posted to one background thread, which
 * runs them one at a time by due time. Ads keep their flags in a shared State that pending loads
 * hold too, so it can outlive the ad object. Full-screen ads write what is showing into one
 * FullState behind a mutex. Presentation counts that down in Tick and ends it in Close, which sets
 * off the reward and close callbacks.
 */
#include "platform/ads/MobileAds.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace plat::ads {
namespace {
using Clock = std::chrono::steady_clock;

// The package's own thread: runs posted callbacks at their due time, in order.
class Dispatcher {
 public:
  static Dispatcher& inst() {
    static Dispatcher* d = new Dispatcher();  // lives for the process with its thread
    return *d;
  }
  // The first post starts the thread. A new entry may be due sooner than the one the loop is
  // sleeping on, hence the wake-up.
  void Post(int delayMs, std::function<void()> fn) {
    std::lock_guard lk(mu_);
    if (!started_) {
      started_ = true;
      std::thread([this] { Loop(); }).detach();
    }
    q_.emplace(Clock::now() + std::chrono::milliseconds(std::max(0, delayMs)), std::move(fn));
    cv_.notify_all();
  }
  // Waits for delayed callbacks too, and for those they post in turn, as running_ is still up
  // while these are queued. Must not be called from a posted callback: running_ is then 1 and
  // can't drop until that callback returns.
  void Flush() {
    std::unique_lock lk(mu_);
    idle_.wait(lk, [this] { return q_.empty() && running_ == 0; });
  }

 private:
  void Loop() {
    std::unique_lock lk(mu_);
    for (;;) {
      if (q_.empty()) {
        cv_.wait(lk);
        continue;
      }
      auto due = q_.begin()->first;
      if (Clock::now() < due) {
        // A post ends this wait early, so the loop starts over and looks at the front entry again.
        cv_.wait_until(lk, due);
        continue;
      }
      auto fn = std::move(q_.begin()->second);
      q_.erase(q_.begin());
      ++running_;
      // Released during the call, as the callback may itself post, which takes mu_.
      lk.unlock();
      fn();
      lk.lock();
      --running_;
      if (q_.empty() && running_ == 0) idle_.notify_all();
    }
  }
  std::mutex mu_;
  std::condition_variable cv_, idle_;
  // Keyed by due time; entries with equal times keep the order in which they were posted.
  std::multimap<Clock::time_point, std::function<void()>> q_;
  int running_ = 0;
  bool started_ = false;
};

// A negative delay stands for the configured callback delay; 0 runs fn as soon as the thread gets
// to it.
void Post(std::function<void()> fn, int delayMs = -1) {
  Dispatcher::inst().Post(delayMs < 0 ? settings().callbackDelayMs : delayMs, std::move(fn));
}

// A load reports on the package thread: filled (loaded, OnAdLoaded) or a no-fill error, unless the ad went away.
template <typename State>
void PostLoad(const std::shared_ptr<State>& s, bool fill, std::function<void()> ok,
              std::function<void(const AdError&)> fail) {
  // The handlers were copied when LoadAd was called, so one assigned later is not seen by this
  // load. loaded is set before ok runs, so that handler can call Show directly.
  Post([s, fill, ok = std::move(ok), fail = std::move(fail)] {
    if (s->Gone()) return;
    if (fill) {
      s->loaded = true;
      if (ok) ok();
    } else if (fail) {
      fail(AdError{3, "No fill."});
    }
  });
}

struct FullState {
  std::mutex mu;
  Presentation::Kind kind = Presentation::Kind::None;
  float secondsLeft = 0;
  bool canClose = false;
  // Set when the countdown runs out; Close gives the reward only if it is set.
  bool completed = false;
  std::function<void()> onClosed;
  std::function<void()> onEarned;
  int bannersVisible = 0;
  // Holds false when an ad covers the app and true when it ends, until TakeFocusChanges collects
  // them.
  std::vector<bool> focusChanges;
};
FullState& Full() {
  static FullState* f = new FullState();
  return *f;
}
}  // namespace

Settings& settings() {
  static Settings s;
  return s;
}

// An unset variable leaves its setting alone. The switches look only at the first character: "0"
// turns them off, while anything else, even "no" or an empty value, turns them on.
void LoadSettingsFromEnvironment() {
  auto& s = settings();
  if (const char* v = std::getenv("PUZZLE_ADS_FILL")) s.fillBanner = s.fillInterstitial = s.fillRewarded = v[0] != '0';
  if (const char* v = std::getenv("PUZZLE_ADS_DELAY_MS")) s.callbackDelayMs = std::atoi(v);
  if (const char* v = std::getenv("PUZZLE_ADS_AUTOCLOSE")) s.autoClose = v[0] != '0';
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  if (!onComplete) return;
  Post([cb = std::move(onComplete)] {
    InitializationStatus st{{"StandInAdapter", AdapterState::Ready}};
    cb(st);
  });
}

void MobileAds::Flush() { Dispatcher::inst().Flush(); }

// ---- Banner ----

struct BannerView::State {
  std::atomic<bool> destroyed{false};
  std::atomic<bool> loaded{false};
  std::atomic<bool> visible{false};
  bool Gone() const { return destroyed; }
};

BannerView::BannerView(std::string adUnitId, AdPosition) : s_(std::make_shared<State>()), unit_(std::move(adUnitId)) {}
BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&) {
  PostLoad(s_, settings().fillBanner && !unit_.empty(), OnAdLoaded, OnAdFailedToLoad);
}

void BannerView::Show() {
  // The exchange makes repeated calls count once, so bannersVisible goes up by one per shown
  // banner and Hide takes off the same one.
  if (s_->destroyed || s_->visible.exchange(true)) return;
  std::lock_guard lk(Full().mu);
  Full().bannersVisible++;
}

void BannerView::Hide() {
  if (!s_->visible.exchange(false)) return;
  std::lock_guard lk(Full().mu);
  Full().bannersVisible--;
}

void BannerView::Destroy() {
  // Gives back this banner's share of the visible count; a second Destroy finds it hidden and
  // changes nothing.
  Hide();
  s_->destroyed = true;
}

bool BannerView::isVisible() const { return s_->visible && s_->loaded; }
bool BannerView::isLoaded() const { return s_->loaded; }

// ---- Interstitial ----

struct InterstitialAd::State {
  std::atomic<bool> destroyed{false};
  std::atomic<bool> loaded{false};
  bool Gone() const { return destroyed; }
};

InterstitialAd::InterstitialAd(std::string adUnitId) : s_(std::make_shared<State>()), unit_(std::move(adUnitId)) {}
InterstitialAd::~InterstitialAd() { s_->destroyed = true; }

void InterstitialAd::LoadAd(const AdRequest&) {
  PostLoad(s_, settings().fillInterstitial && !unit_.empty(), OnAdLoaded, OnAdFailedToLoad);
}

bool InterstitialAd::IsLoaded() const { return s_->loaded && !s_->destroyed; }

void InterstitialAd::Show() {
  if (!IsLoaded()) return;
  s_->loaded = false;  // an ad is shown once
  auto s = s_;
  {
    std::lock_guard lk(Full().mu);
    auto& f = Full();
    // If another full-screen ad is already up, the loss of focus has been recorded and is not
    // added again.
    if (f.kind == Presentation::Kind::None) f.focusChanges.push_back(false);
    f.kind = Presentation::Kind::Interstitial;
    f.secondsLeft = settings().interstitialSeconds;
    f.canClose = false;
    f.completed = false;
    f.onEarned = nullptr;
    // Close calls this on its own caller's thread, and it only posts. destroyed is tested later on
    // the package thread, so an ad destroyed in between reports no close.
    f.onClosed = [s, closed = OnAdClosed] {
      Post(
          [s, closed] {
            if (!s->destroyed && closed) closed();
          },
          0);
    };
  }
  if (OnAdOpening) Post(OnAdOpening, 0);
}

void InterstitialAd::Destroy() { s_->destroyed = true; }

// ---- Rewarded ----

struct RewardedAd::State {
  std::atomic<bool> loaded{false};
  std::atomic<bool> gone{false};
  bool Gone() const { return gone; }
};

RewardedAd::RewardedAd(std::string adUnitId) : s_(std::make_shared<State>()), unit_(std::move(adUnitId)) {}
RewardedAd::~RewardedAd() { s_->gone = true; }

void RewardedAd::LoadAd(const AdRequest&) {
  PostLoad(s_, settings().fillRewarded && !unit_.empty(), OnAdLoaded, OnAdFailedToLoad);
}

bool RewardedAd::IsLoaded() const { return s_->loaded; }

void RewardedAd::Show() {
  if (!IsLoaded()) return;
  // The ad is used up even when showing fails, so a new load is needed either way.
  s_->loaded = false;
  if (settings().failShow) {
    if (OnAdFailedToShow) Post([f = OnAdFailedToShow] { f(AdError{1, "Ad failed to show."}); }, 0);
    return;
  }
  {
    std::lock_guard lk(Full().mu);
    auto& f = Full();
    if (f.kind == Presentation::Kind::None) f.focusChanges.push_back(false);
    f.kind = Presentation::Kind::Rewarded;
    f.secondsLeft = settings().rewardedSeconds;
    f.canClose = false;
    f.completed = false;
    // Captures copies of the handlers and not the ad's state, so they are still delivered if the
    // RewardedAd is gone when the video ends.
    f.onEarned = [earned = OnUserEarnedReward] {
      if (earned) Post([earned] { earned(Reward{}); }, 0);
    };
    f.onClosed = [closed = OnAdClosed] {
      if (closed) Post(closed, 0);
    };
  }
  if (OnAdOpening) Post(OnAdOpening, 0);
}

// ---- Presentation ----

bool Presentation::bannerVisible() {
  std::lock_guard lk(Full().mu);
  return Full().bannersVisible > 0;
}

Presentation::FullScreen Presentation::fullScreen() {
  std::lock_guard lk(Full().mu);
  auto& f = Full();
  return {f.kind, std::max(0.0f, f.secondsLeft), f.canClose};
}

void Presentation::Tick(float dt) {
  bool close = false;
  {
    std::lock_guard lk(Full().mu);
    auto& f = Full();
    if (f.kind == Kind::None) return;
    // May drop below zero: 0.01 less a dt of 0.016 leaves -0.006, which fullScreen reports as 0.
    f.secondsLeft -= dt;
    if (f.secondsLeft <= 0) {
      f.canClose = true;
      f.completed = true;
      close = settings().autoClose;
    }
  }
  // Called after the lock is released, since Close takes the same mutex and it is not recursive.
  if (close) Close();
}

void Presentation::Close() {
  std::function<void()> earned, closed;
  {
    std::lock_guard lk(Full().mu);
    auto& f = Full();
    if (f.kind == Kind::None) return;
    // An interstitial stays up until its countdown ends. A rewarded ad can be closed early, but
    // completed is then still false and no reward follows.
    if (f.kind == Kind::Interstitial && !f.canClose) return;
    if (f.completed) earned = std::move(f.onEarned);
    closed = std::move(f.onClosed);
    f.kind = Kind::None;
    f.focusChanges.push_back(true);
    f.onEarned = nullptr;
    f.onClosed = nullptr;
  }
  // The reward is reported before the close, as the player saw the video through.
  if (earned) earned();
  if (closed) closed();
}

// Empties the list as it reads, so each change is handed out once.
std::vector<bool> Presentation::TakeFocusChanges() {
  std::lock_guard lk(Full().mu);
  return std::exchange(Full().focusChanges, {});
}

}  // namespace plat::ads
