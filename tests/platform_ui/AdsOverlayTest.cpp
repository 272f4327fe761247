// The ads package's overlay: its clock runs from the frame loop, the close button follows the package's
// rules, full-screen ads and the banner bar take the pointer events that land on them, and the settings
// come from the environment.
#include <cstdlib>
#include <filesystem>

#include "UiKitFixture.h"
#include "platform/ads/MobileAds.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/AdsOverlay.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/Selectable.h"

using namespace plat;
namespace pads = plat::ads;

namespace {
// Centre of the close button in canvas units (top-right corner, 40 in, 120 wide) on the 1080 x 1920 canvas.
constexpr Vec2 kClose{1080 - 40 - 60, 1920 - 40 - 60};

class AdsOverlayTest : public UiKitTest {
 public:
  void SetUp() override {
    UiKitTest::SetUp();
    ::unsetenv("PUZZLE_ADS_AUTOCLOSE");
    ::unsetenv("PUZZLE_ADS_FILL");
    ::unsetenv("PUZZLE_ADS_DELAY_MS");
    pads::settings() = pads::Settings{};
    pads::settings().callbackDelayMs = 1;
    overlay = AdsOverlay::Install();
  }
  void TearDown() override {
    pads::Presentation::Tick(100);
    pads::Presentation::Close();
    pads::MobileAds::Flush();
    pads::settings() = pads::Settings{};
    UiKitTest::TearDown();
  }
  // A button under the overlay, on the game's own canvas, counting its clicks.
  Button* GameButton(Vec2 pos, Vec2 size) {
    GameObject* canvas = MakeCanvas("game");
    GameObject* g = Node("gameButton", canvas, pos, size);
    g->AddComponent<Image>();
    Button* b = g->AddComponent<Button>();
    b->onClick.AddListener([this] { ++gameClicks; });
    return b;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

  AdsOverlay* overlay = nullptr;
  int gameClicks = 0;
};

struct Calls {
  int opened = 0, closed = 0, earned = 0;
};

// Loads and shows one full-screen ad of the kind; callbacks counted in c.
template <typename Ad>
void LoadAndShow(Ad& ad, Calls& c) {
  ad.OnAdOpening = [&c] { ++c.opened; };
  ad.OnAdClosed = [&c] { ++c.closed; };
  if constexpr (std::is_same_v<Ad, pads::RewardedAd>) ad.OnUserEarnedReward = [&c](const pads::Reward&) { ++c.earned; };
  ad.LoadAd({});
  pads::MobileAds::Flush();
  ASSERT_TRUE(ad.IsLoaded());
  ad.Show();
}
}  // namespace

TEST_F(AdsOverlayTest, InterstitialCountsDownThenClosesThroughItsButton) {
  ASSERT_TRUE(overlay);
  EXPECT_EQ(AdsOverlay::Install(), overlay) << "installed once";
  Frame();
  EXPECT_FALSE(overlay->full->activeSelf());
  EXPECT_FALSE(overlay->banner->activeSelf());

  pads::InterstitialAd ad("unit");
  Calls c;
  LoadAndShow(ad, c);
  Frame();
  ASSERT_TRUE(overlay->full->activeSelf());
  EXPECT_EQ(overlay->kindLabel->text(), "Ad");
  EXPECT_EQ(overlay->countdown->text(), "You can close this ad in 3 s");
  EXPECT_FALSE(overlay->closeButton->interactable());

  Tap(kClose.x, kClose.y);
  EXPECT_EQ(pads::Presentation::fullScreen().kind, pads::Presentation::Kind::Interstitial) << "too early";

  Seconds(1.5f);
  EXPECT_EQ(overlay->countdown->text(), "You can close this ad in 2 s");
  Seconds(1.5f);  // the clock runs on unscaled frame time
  EXPECT_TRUE(pads::Presentation::fullScreen().canClose);
  EXPECT_TRUE(overlay->closeButton->interactable());
  EXPECT_EQ(overlay->countdown->text(), "");

  Tap(kClose.x, kClose.y);
  EXPECT_EQ(pads::Presentation::fullScreen().kind, pads::Presentation::Kind::None);
  Frame();
  EXPECT_FALSE(overlay->full->activeSelf());
  pads::MobileAds::Flush();
  EXPECT_EQ(c.opened, 1);
  EXPECT_EQ(c.closed, 1);
}

TEST_F(AdsOverlayTest, RewardedVideoMayBeLeftEarlyWithoutItsReward) {
  for (bool early : {true, false}) {
    SCOPED_TRACE(early ? "left early" : "watched to the end");
    pads::RewardedAd ad("unit");
    Calls c;
    LoadAndShow(ad, c);
    Frame();
    ASSERT_TRUE(overlay->full->activeSelf());
    EXPECT_EQ(overlay->kindLabel->text(), "Rewarded video");
    EXPECT_EQ(overlay->countdown->text(), "Reward in 5 s");
    EXPECT_EQ(overlay->note->text(), "Closing the video now forfeits the reward");
    EXPECT_TRUE(overlay->closeButton->interactable()) << "a video can always be left";
    if (!early) {
      Seconds(5);
      EXPECT_EQ(overlay->countdown->text(), "Reward earned");
      EXPECT_EQ(overlay->note->text(), "");
    }
    Tap(kClose.x, kClose.y);
    pads::MobileAds::Flush();
    EXPECT_EQ(pads::Presentation::fullScreen().kind, pads::Presentation::Kind::None);
    EXPECT_EQ(c.closed, 1);
    EXPECT_EQ(c.earned, early ? 0 : 1);
    Frame();
    EXPECT_FALSE(overlay->full->activeSelf());
  }
}

TEST_F(AdsOverlayTest, FullScreenAdAndBannerSwallowInputUnderThem) {
  // A game button under the close button's corner and one under the banner bar.
  GameButton({400, 860}, {280, 200});
  GameButton({0, -900}, {1080, 120});
  Frame();
  Tap(kClose.x, kClose.y);
  Tap(540, 60);
  ASSERT_EQ(gameClicks, 2) << "nothing shown: the game gets its taps";

  pads::BannerView banner("unit", pads::AdPosition::Bottom);
  banner.LoadAd({});
  pads::MobileAds::Flush();
  banner.Show();
  Frame();
  EXPECT_TRUE(overlay->banner->activeSelf());
  Tap(540, 60);
  EXPECT_EQ(gameClicks, 2) << "the banner bar takes taps on it";
  Tap(kClose.x, kClose.y);
  EXPECT_EQ(gameClicks, 3) << "above the banner the game is reachable";

  pads::InterstitialAd ad("unit");
  Calls c;
  LoadAndShow(ad, c);
  Frame();
  EXPECT_FALSE(overlay->banner->activeSelf()) << "covered by the full-screen ad";
  for (Vec2 p : {Vec2{kClose.x, kClose.y}, Vec2{540, 60}, Vec2{540, 960}}) Tap(p.x, p.y);
  EXPECT_EQ(gameClicks, 3) << "the full-screen ad takes every tap";
  EXPECT_EQ(pads::Presentation::fullScreen().kind, pads::Presentation::Kind::Interstitial);

  banner.Hide();
  Seconds(3);
  Tap(kClose.x, kClose.y);  // closes the ad, not the button under it
  EXPECT_EQ(gameClicks, 3);
  Tap(kClose.x, kClose.y);
  EXPECT_EQ(gameClicks, 4);
}

TEST_F(AdsOverlayTest, EnvironmentTurnsOnAutoClose) {
  Engine::Reset();
  UICanvasRuntime::Install();
  ::setenv("PUZZLE_ADS_AUTOCLOSE", "1", 1);
  overlay = AdsOverlay::Install();
  ::unsetenv("PUZZLE_ADS_AUTOCLOSE");
  ASSERT_TRUE(pads::settings().autoClose);
  pads::RewardedAd ad("unit");
  Calls c;
  LoadAndShow(ad, c);
  Seconds(5.1f);  // no tap: the video closes itself once watched, with its reward
  pads::MobileAds::Flush();
  EXPECT_EQ(pads::Presentation::fullScreen().kind, pads::Presentation::Kind::None);
  EXPECT_EQ(c.earned, 1);
  EXPECT_EQ(c.closed, 1);
}

// Writes the overlay's looks as PNGs into $PUZZLE_TEST_SHOTS when set (for a person to look at).
TEST_F(AdsOverlayTest, ScreenshotsWhenAsked) {
  const char* dir = std::getenv("PUZZLE_TEST_SHOTS");
  if (!dir) GTEST_SKIP() << "set PUZZLE_TEST_SHOTS to a folder to write the screenshots";
  std::filesystem::create_directories(dir);
  render::HeadlessRenderer r({540, 960});
  ASSERT_TRUE(r.Ok());
  Screen::SetSize(540, 960);
  UIRenderBridge::Attach(&r);
  // Something to cover: a game screen stand-in.
  GameObject* game = MakeCanvas("game");
  GameObject* bg = Node("bg", game, {0, 0}, {0, 0});
  bg->transform().anchorMin = {0, 0};
  bg->transform().anchorMax = {1, 1};
  bg->AddComponent<Image>()->color = {0.96f, 0.93f, 0.86f, 1};
  GameObject* board = Node("board", game, {0, 100}, {900, 900});
  Image* bi = board->AddComponent<Image>();
  bi->color = {1, 1, 1, 1};
  bi->shape = Image::Shape::RoundedRect;
  bi->cornerRadius = 32;

  pads::BannerView banner("unit", pads::AdPosition::Bottom);
  banner.LoadAd({});
  pads::MobileAds::Flush();
  banner.Show();
  Frames(2);
  EXPECT_TRUE(r.SavePNG(std::string(dir) + "/ads_banner.png"));

  pads::InterstitialAd inter("unit");
  Calls c;
  LoadAndShow(inter, c);
  Frames(2);
  EXPECT_TRUE(r.SavePNG(std::string(dir) + "/ads_interstitial.png"));
  Seconds(3);
  Tap(kClose.x, kClose.y);
  pads::RewardedAd video("unit");
  LoadAndShow(video, c);
  Seconds(1);
  EXPECT_TRUE(r.SavePNG(std::string(dir) + "/ads_rewarded.png"));
  UIRenderBridge::Detach();
}
