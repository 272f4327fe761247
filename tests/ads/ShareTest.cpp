// Rating in the build's store, sharing a text, the link opener's checks (nothing is spawned here), and the
// social hooks' log lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ShareHelper.h"
#include "ads/SocialManager.h"
#include "ads/StoreLinks.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/language/LanguageManager.h"
#include "platform/DeviceServices.h"
#include "platform/Log.h"
#include "tests/support/LogCapture.h"

using plat::DeviceServices;

namespace {

// DeviceServices keeps its settings, counters and last-used values in static state, so the records
// are cleared on both sides of a test; the absolute counts expected below rely on that.
class ShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With spawning off, an accepted address is recorded and OpenURL still returns true, but no
    // program is started.
    DeviceServices::settings().spawnLinks = false;
    DeviceServices::ResetRecords();
    // The expected market and Samsung links contain this identifier, so changing it means changing
    // the tables below as well.
    DeviceServices::applicationIdentifier("com.test.puzzle");
  }
  void TearDown() override {
    DeviceServices::applicationIdentifier("");
    DeviceServices::ResetRecords();
  }
  // As a member it is constructed before SetUp runs, so lines logged during set-up are captured
  // too.
  LogCapture log;
};

TEST_F(ShareTest, LinkOpenerTakesOnlyPlainWebAndMailLinks) {
  // The prefix has 18 bytes, so prefix plus longPath comes to exactly kMaxLinkBytes, and the row
  // with one more "x" is the first length over the limit.
  const std::string longPath(DeviceServices::kMaxLinkBytes - std::string("https://a.example/").size(), 'x');
  struct Case {
    std::string url;
    bool accepted;
  };
  // Order matters: the long-path row is the last accepted one, and the final expectation compares
  // against it, so a new accepted row belongs above it. The row with the embedded NUL passes its
  // length, 22, because a plain literal would end at the NUL and turn into an acceptable address.
  const std::vector<Case> cases = {
      {"https://example.com/app?id=1&x=y", true},
      {"http://example.com", true},
      {"mailto:a@b.c?subject=Number%20Garden", true},  // the contact link, for the mail program
      {"https://example.com/caf%C3%A9", true},
      {"mailto:", false},
      {"mailto:a b@c.d", false},
      {"https://a.example/" + longPath, true},         // exactly 2 KB
      {"https://a.example/" + longPath + "x", false},  // one byte over
      {"file:///etc/passwd", false},
      {"ftp://example.com", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"HTTPS//example.com", false},
      {"", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {" https://example.com", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/\t", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\x1b[31m", false},
      // Only what a URI may hold: no quotes, angle brackets, backslashes, braces or raw non-ASCII bytes;
      // percent escapes must be whole.
      {"https://example.com/a\"b", false},
      {"https://example.com/<script>", false},
      {"https://example.com/a\\b", false},
      {"https://example.com/{x}", false},
      {"https://example.com/caf\xc3\xa9", false},
      {"https://example.com/100%", false},
      {"https://example.com/%zz", false},
      {"https:///etc/passwd", false},
      {"mailto:?subject=x", false},
  };
  int accepted = 0, refused = 0;
  for (const auto& c : cases) {
    // Cut to 40 characters so that a failure in a 2 KB row stays readable.
    SCOPED_TRACE(c.url.substr(0, 40));
    // The check and the opener have to agree on each row. Both are called, yet the totals below
    // equal the number of rows, so IsOpenableLink must leave the counters alone.
    EXPECT_EQ(DeviceServices::IsOpenableLink(c.url), c.accepted);
    EXPECT_EQ(DeviceServices::OpenURL(c.url), c.accepted);
    (c.accepted ? accepted : refused)++;
    if (c.accepted) {
      // Compared inside EXPECT_TRUE, so a failure does not print the long address twice.
      EXPECT_TRUE(DeviceServices::lastOpenedLink() == c.url);
    }
  }
  // With the present table this is 5 accepted and 26 refused.
  EXPECT_EQ(DeviceServices::openedLinkCount(), accepted);
  EXPECT_EQ(DeviceServices::refusedLinkCount(), refused);
  EXPECT_TRUE(DeviceServices::lastOpenedLink() == "https://a.example/" + longPath) << "refusals leave the last link";
}

TEST_F(ShareTest, OpenerIsStartedWithoutAShellAndItsFailureIsReported) {
  // From here an accepted link really starts the opener. The program "true" ignores its arguments
  // and exits with 0, so OpenURL can report success without a browser.
  DeviceServices::settings().spawnLinks = true;
  DeviceServices::settings().opener = "true";  // a harmless program in place of the browser opener
  // Shell syntax a URI may hold is handed over as it is; a backtick is not URI text and never gets that far.
  EXPECT_TRUE(DeviceServices::OpenURL("https://example.com/$(id)&a=$HOME;ls"));
  // The working opener is still set, so a false result here comes from the link check and not from
  // starting the program.
  EXPECT_FALSE(DeviceServices::OpenURL("https://example.com/`id`"));
  DeviceServices::settings().opener = "no-such-opener-program";
  // The address is a valid one, so this false can only come from the opener that cannot be found.
  EXPECT_FALSE(DeviceServices::OpenURL("https://example.com"));
  // The end of the expected line is the system's own text for ENOENT, passed on after the program
  // name.
  EXPECT_GT(log.Count("打开链接失败: no-such-opener-program: No such file or directory", plat::LogType::Error), 0);
  // SetUp resets spawnLinks but not opener, so the replaced program name has to be undone here.
  // The checks above are EXPECT and not ASSERT, which lets a failing test still reach this line.
  DeviceServices::settings() = DeviceServices::Settings{};
  DeviceServices::settings().spawnLinks = false;
}

// Each store is reached by exactly one route, either the link opener or a view intent, and the
// row's empty strings say which route must stay unused.
TEST_F(ShareTest, RateToShopUsesTheBuildsStore) {
  using P = ProjectEntryStore::Platform;
  struct Case {
    P platform;
    std::string openedLink;  // through the link opener, or ""
    std::string intentData;  // through a view intent, or ""
    std::string intentPackage;
  };
  // Five stores share this address and differ only in the package that the intent is aimed at.
  const std::string market = "market://details?id=com.test.puzzle";
  // Google opens the link passed in, TapTap builds its address from the number 12345 and names no
  // package, and SamSung puts the application identifier into a web address.
  const std::vector<Case> cases = {
      {P::Google, "https://store.example/app/puzzle", "", ""},
      {P::TapTap, "", "taptap://taptap.com/app?app_id=12345&source=outer|update", ""},
      {P::SamSung, "https://apps.samsung.com/appquery/appDetail.as?appId=com.test.puzzle", "", ""},
      {P::HuaWei, "", market, "com.huawei.appmarket"},
      {P::Vivo, "", market, "com.bbk.appstore"},
      {P::C360, "", market, "com.qihoo.appstore"},
      {P::XiaoMi, "", market, "com.xiaomi.market"},
      {P::MeiZu, "", market, "com.meizu.mstore"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    // The counts expected per row are 0 or 1, so what the previous row recorded must go first.
    DeviceServices::ResetRecords();
    // The arguments after the platform are the same for all rows, so the platform alone decides
    // the result.
    ProjectEntryStore::GoToAppStore(static_cast<int32_t>(c.platform), "https://store.example/app/puzzle", 12345);
    EXPECT_EQ(DeviceServices::lastOpenedLink(), c.openedLink);
    EXPECT_EQ(DeviceServices::openedLinkCount(), c.openedLink.empty() ? 0 : 1);
    EXPECT_EQ(DeviceServices::intentCount(), c.intentData.empty() ? 0 : 1);
    if (!c.intentData.empty()) {
      auto in = DeviceServices::lastIntent();
      EXPECT_EQ(in.action, "android.intent.action.VIEW");
      EXPECT_EQ(in.data, c.intentData);
      EXPECT_EQ(in.package, c.intentPackage);
    }
  }
}

TEST_F(ShareTest, GoogleBuildWithoutAStoreLinkOpensNothing) {
  // The empty link still goes through the opener's check, which is why it is counted and logged as
  // a refusal instead of being dropped silently.
  ProjectEntryStore::RateToShop(0, "", 0);
  EXPECT_EQ(DeviceServices::openedLinkCount(), 0);
  EXPECT_EQ(DeviceServices::refusedLinkCount(), 1);
  EXPECT_GT(log.Count("拒绝打开链接: \"\"", plat::LogType::Error), 0);
  // The link is valid this time, but 42 selects no store, so neither route may be used. The
  // records are not reset in between; the sum covers both calls.
  ProjectEntryStore::RateToShop(42, "https://store.example", 0);
  EXPECT_EQ(DeviceServices::openedLinkCount() + DeviceServices::intentCount(), 0);
}

TEST_F(ShareTest, SharedTextIsTitleContentAndLinkOnThreeLines) {
  // The picture name is accepted but must not show up in the shared text.
  ShareHelper::Share("Title", "Play with me", "https://store.example/p", "ignored.png");
  EXPECT_EQ(DeviceServices::lastSharedText(), "Title\nPlay with me\nhttps://store.example/p");
  ShareHelper::ShareAndroid("Title", "Play", "");
  EXPECT_EQ(DeviceServices::lastSharedText(), "Title\nPlay\n") << "an empty link leaves an empty third line";
  // Share and ShareAndroid count once each, so neither may record a single request twice.
  EXPECT_EQ(DeviceServices::shareCount(), 2);
  EXPECT_GT(log.Count("Share (share to:): Title\nPlay\n", plat::LogType::Log), 0);
}

TEST_F(ShareTest, EntryShareUsesTheLocalisedTexts) {
  LanguageManager& lang = LanguageManager::inst();
  lang.Init();
  Language title, content;
  title.key = ProjectEntryStore::kShareTitleKey;
  // Both columns get the same text, and unfilled columns fall back to English, so the result does
  // not depend on the language that Init picks.
  title.cn = title.en = "Number puzzles";
  content.key = ProjectEntryStore::kShareContentKey;
  content.cn = content.en = "Come and play";
  // The manager is a singleton, so its table is kept here and put back before the expectation,
  // leaving later tests with the shipped texts.
  auto saved = lang.languages;
  lang.BuildLanguages({title, content});
  ProjectEntryStore::Share("https://store.example/p");
  lang.languages = saved;
  EXPECT_EQ(DeviceServices::lastSharedText(), "Number puzzles\nCome and play\nhttps://store.example/p");
}

TEST_F(ShareTest, SocialAndAnalyticsHooksOnlyLog) {
  ShareHelper::ShareImgIOS("t", "c", "l", "p");
  EXPECT_GT(log.Count("没有适用于安卓平台的方法", plat::LogType::Error), 0);
  EXPECT_EQ(DeviceServices::shareCount(), 0);

  SocialManager& social = SocialManager::inst();
  social.Init();
  social.ReportLeaderboard("best", 1200);
  social.HandleAuthenticated(true);
  // Reporting a failed score after the successful sign-in shows that only the sign-in result
  // decides GameCenterState.
  social.HandleScoreReported(false);
  social.HandleProgressReported(true);
  EXPECT_TRUE(social.GameCenterState);
  EXPECT_GT(log.Count("发送排行榜:1200", plat::LogType::Log), 0);
  EXPECT_GT(log.Count("初始化GameCenter: success=True", plat::LogType::Log), 0);
  EXPECT_GT(log.Count("上传排行榜得分: success=False", plat::LogType::Log), 0);
  EXPECT_GT(log.Count("设置玩家成就: success=True", plat::LogType::Log), 0);
  // Nothing is expected of this call except that it returns.
  AnalyticsManager::inst().SendAnalytics(AnalyticsManager::AnalyticsType::GameTime, 30);
}

}  // namespace
