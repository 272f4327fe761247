// The Sudoku start-up on the start scene: the order of the set-up, the first-start money, the first-game
// flag, the interstitial policy of each store, and the save on pause.
#include <string>

#include <gtest/gtest.h>

#include "ads/AdsWrap.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/MoneyManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Template.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/StarManager.h"
#include "sudoku/play/SudokuEntry.h"
#include "tests/sudoku_play/PlayFixture.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"

namespace {

// Plays the part of successive program runs: Boot ends one run, Start begins the next, and what
// was stored in the preferences carries over between them. The tests look at what start-up leaves
// in the shared managers and in AdsWrap's static settings. A value meant to survive must therefore
// be saved before the next Boot, and a value meant for start-up must be set before Start activates
// the object.
class EntryTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Boot();
  }
  void TearDown() override {
    Boot();
    PlayFixture::TearDown();
  }
  // The start scene of the game program.
  SudokuEntry* Start(ProjectEntry::AndroidPlatform platform = ProjectEntry::AndroidPlatform::Google) {
    auto* main = plat::GameObject::Create("Main");
    // Activation comes last, so start-up sees the chosen platform and the changed allowance
    // instead of their defaults.
    main->SetActive(false);
    // The 3 is a marker: the start-up test reads it back through SudokuGameData::ToolLife().
    main->AddComponent<SudokuToolLife>()->F4TL2 = 3;
    auto* entry = main->AddComponent<SudokuEntry>();
    entry->platform = platform;
    main->SetActive(true);
    return entry;
  }
};

TEST_F(EntryTest, StartUpWiresTheGameAndShowsTheMainMenu) {
  // Today's puzzle already solved: the menu's done mark shows only if the menu existed before the daily
  // state was read, which is the order of the start-up.
  plat::PlayerPrefs::SetString(SudokuDailyInfo::cachekey, R"({"Year":2026,"Month":3,"Day":14,"isComplected":true})");
  EXPECT_EQ(SudokuEntry::inst(), nullptr);
  SudokuEntry* entry = Start();
  ASSERT_EQ(SudokuEntry::inst(), entry);
  ASSERT_NE(entry->GetUserInfo<UserInfoSudoku>(), nullptr);

  EXPECT_EQ(WindowManager::inst().topWindow(), MainSceneWindow::inst());
  EXPECT_TRUE(MainSceneWindow::inst()->clear->activeSelf());
  EXPECT_FALSE(StarUI::inst()->isShowing);
  EXPECT_EQ(StarManager::inst().starUI.get(), StarUI::inst());
  EXPECT_FLOAT_EQ(StarManager::inst().showRate, 0.5f);

  // Fatal on a wrong count, because the loop below would pass without checking anything on an
  // empty map.
  ASSERT_EQ(SudokuManager::inst().cps.size(), 6u);
  for (auto& [n, cp] : SudokuManager::inst().cps) EXPECT_NE(cp->userData, nullptr) << "progress attached to " << n;
  ASSERT_TRUE(SudokuGameData::ToolLifeSource());
  // Compares addresses, so a copy holding equal numbers would fail.
  EXPECT_EQ(&SudokuGameData::ToolLife(), entry->toolLife.get()) << "the allowances on the entry's object";
  EXPECT_EQ(SudokuGameData::ToolLife().F4TL2, 3);
  EXPECT_TRUE(SoundManager::inst()->IsOneToggle);

  // The language listener renames the chapters.
  LanguageManager::inst().languageType(LanguageType::CN);
  // Copied by value, since the next switch replaces the name. The test never calls ResetCpsName
  // itself, so the rename has to come from the listener.
  const std::string cn = SudokuManager::inst().GetCp(0)->name;
  LanguageManager::inst().languageType(LanguageType::EN);
  EXPECT_NE(SudokuManager::inst().GetCp(0)->name, cn);

  // Destroying the entry drops its subscriptions and its handle.
  const size_t subs = AdsWrap::OnNoShowInterOrUnForceVideo.size();
  plat::GameObject::Destroy(entry->gameObject());
  // Gives the destruction a frame to take effect before the handle and the subscriptions are
  // checked.
  plat::Engine::inst().Step(1.0f / 60);
  EXPECT_EQ(SudokuEntry::inst(), nullptr);
  // Only a drop is required, so subscribers other than the entry may remain.
  EXPECT_LT(AdsWrap::OnNoShowInterOrUnForceVideo.size(), subs);
}

TEST_F(EntryTest, FirstStartGivesOneMoneyAndTheFirstGameFlagLastsUntilPlayed) {
  SudokuEntry* entry = Start();
  EXPECT_EQ(plat::PlayerPrefs::GetInt(SudokuEntry::FirstEntryKey()), 1);
  EXPECT_EQ(MoneyManager::inst().GetMoney(), 1);
  EXPECT_TRUE(entry->isFirstPlayGame);
  // 1 - 1 + 5 leaves 5, a balance that a repeated bonus would visibly change, to 6 if it were
  // added again.
  MoneyManager::inst().UseMoney(1);
  MoneyManager::inst().AddMoney(5);
  MoneyManager::inst().Save();

  Boot();
  entry = Start();
  EXPECT_EQ(MoneyManager::inst().GetMoney(), 5) << "later starts leave money alone";
  EXPECT_TRUE(entry->isFirstPlayGame) << "no game marked yet";
  // Clears the flag in memory and stores the mark under FirstGameKey, which the third start below
  // reads.
  entry->SetPlayPass();
  EXPECT_FALSE(entry->isFirstPlayGame);
  EXPECT_EQ(plat::PlayerPrefs::GetInt(SudokuEntry::FirstGameKey()), 1);

  Boot();
  entry = Start();
  EXPECT_FALSE(entry->isFirstPlayGame);
  entry->Add100Money();
  Boot();
  // Init reloads the stored balance without starting an entry. The test did not call Save after
  // Add100Money, so 5 + 100 = 105 shows that the method stored it itself.
  MoneyManager::inst().Init();
  EXPECT_EQ(MoneyManager::inst().GetMoney(), 105) << "saved at once";
}

TEST_F(EntryTest, InterstitialPolicyOfTheStore) {
  struct Case {
    ProjectEntry::AndroidPlatform platform;
    int seconds, games;
  };
  for (Case c :
       {Case{ProjectEntry::AndroidPlatform::Google, 180, 4}, Case{ProjectEntry::AndroidPlatform::TapTap, 300, 5},
        Case{ProjectEntry::AndroidPlatform::XiaoMi, 180, 4}}) {
    // TapTap stands between two stores with equal numbers, so 300 and 5 left over from its run
    // would fail the XiaoMi pass.
    Boot();
    Start(c.platform);
    EXPECT_EQ(AdsWrap::interConditionType, InterAdConditionType::Or);
    EXPECT_EQ(AdsWrap::ShowInterPerSec, c.seconds) << static_cast<int>(c.platform);
    EXPECT_EQ(AdsWrap::ShowInterPerGameTimes, c.games) << static_cast<int>(c.platform);
  }
}

TEST_F(EntryTest, PauseSavesThePlayerRecord) {
  SudokuEntry* entry = Start();
  // Changed directly on the record with no save call, so the value can reach the preferences only
  // through the pause that follows.
  entry->userInfo->skin = SkinSetting::Colors;
  plat::Engine::inst().SendApplicationPause(true);
  EXPECT_EQ(plat::PlayerPrefs::GetInt(UserInfoSudoku::Save_Path), static_cast<int>(SkinSetting::Colors));
}

}  // namespace
