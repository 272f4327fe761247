// What the phone's services become on the desktop, tapped as a player would: Share puts the text and the
// store link on the clipboard and says so, Rate opens the store page, About shows our own panel, Contact
// opens the mail program.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ShareHelper.h"
#include "ads/StoreLinks.h"
#include "framework/language/LanguageManager.h"
#include "platform/Application.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/ui/Template.h"
#include "sudoku/play/AboutPanel.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/OverWindow.h"
#include "sudoku/play/SettingPanel.h"
#include "sudoku/play/SudokuEntry.h"
#include "tests/sudoku_play/PlayFixture.h"
#include "ui/pointer/UIEventTriggerListener.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"

using plat::DeviceServices;

namespace {

// Boots the program anew for each test, opens the start scene with Start, and triggers buttons
// through their click listeners. The effects are then read back from the static records of
// DeviceServices, the tips on show and the window stack. Those records outlive a single click, so
// they are reset around each test and between steps whose results would look alike. Expected texts
// come from the same language table the windows use, so the language has to be chosen before texts
// are compared.
class DesktopStandInsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // The link checks rely on DeviceServices recording a link even while spawnLinks is off.
    DeviceServices::settings().spawnLinks = false;
    DeviceServices::ResetRecords();
    Boot();
  }
  void TearDown() override {
    Boot();
    DeviceServices::ResetRecords();
    PlayFixture::TearDown();
  }
  // The start scene of the game program, with the store link the build sets (none by default).
  SudokuEntry* Start(const std::string& appLink = "") {
    auto* main = plat::GameObject::Create("Main");
    // The object stays inactive while it is put together, so the entry starts up at
    // SetActive(true) with SudokuToolLife beside it and appLink already set.
    main->SetActive(false);
    main->AddComponent<SudokuToolLife>();
    auto* entry = main->AddComponent<SudokuEntry>();
    entry->google_appLink = appLink;
    main->SetActive(true);
    return entry;
  }
  // Calls the listener directly, with no pointer position involved, so a button hidden behind
  // another window would still react. A failed ASSERT here leaves only this helper; the calling
  // test runs on.
  static void Click(OrvButton* b) {
    ASSERT_NE(b, nullptr);
    auto* l = UIEventTriggerListener::Get(b->gameObject());
    ASSERT_TRUE(l && l->onClick);
    l->onClick(b->gameObject());
  }
  // Each step is 1/60 s, so Frames(60) advances the game by one second.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60);
  }
  // Lists just the tips active in the hierarchy, so an empty result means no message is on show.
  static std::vector<std::string> Tips() {
    std::vector<std::string> out;
    for (MessageTip* t : MessageBoxManager::inst().parent->GetComponentsInChildren<MessageTip>())
      if (t->txt && t->gameObject()->activeInHierarchy()) out.push_back(t->txt->text());
    return out;
  }
  static std::string Txt(const char* key) { return LanguageManager::inst().GetTxt(key); }
};

TEST_F(DesktopStandInsTest, ShareCopiesTextAndStoreLinkAndSaysSo) {
  Start();
  LanguageManager::inst().languageType(LanguageType::EN);
  const std::string page = std::string(SudokuEntry::kStorePagePrefix) + ProjectEntryStore::OwnPackageName();
  ASSERT_EQ(SudokuEntry::StoreLink(), page) << "a build without its own link shares its identifier's page";

  Click(MainSceneWindow::inst()->btnShare.get());
  EXPECT_EQ(DeviceServices::clipboardText(), ShareHelper::ShareTextOf(Txt("分享标题"), Txt("分享内容"), page));
  EXPECT_EQ(Tips(), std::vector<std::string>{Txt(SudokuEntry::kSharedTipKey)});
  // The check above looks the key up on both sides; this literal pins the actual wording.
  EXPECT_EQ(Txt(SudokuEntry::kSharedTipKey), "Share text and link copied to the clipboard");

  // The end-of-game window shares the same way.
  DeviceServices::ResetRecords();
  // Both windows produce the same text, so without the reset the first share's clipboard could
  // pass for this one.
  OverWindow::inst()->OnShare();
  EXPECT_EQ(DeviceServices::clipboardText(), ShareHelper::ShareTextOf(Txt("分享标题"), Txt("分享内容"), page));
  EXPECT_EQ(DeviceServices::refusedLinkCount(), 0);
}

TEST_F(DesktopStandInsTest, RateOpensTheStorePage) {
  for (const std::string& own : {std::string(), std::string("https://store.example/app/number-garden")}) {
    // The second pass needs a fresh run, so that neither the first entry nor its recorded link can
    // satisfy the checks.
    Boot();
    DeviceServices::ResetRecords();
    Start(own);
    Click(MainSceneWindow::inst()->btnStar.get());
    const std::string want =
        own.empty() ? std::string(SudokuEntry::kStorePagePrefix) + ProjectEntryStore::OwnPackageName() : own;
    EXPECT_EQ(DeviceServices::lastOpenedLink(), want);
    EXPECT_EQ(DeviceServices::refusedLinkCount(), 0) << want;
  }
}

TEST_F(DesktopStandInsTest, AboutShowsOurOwnPanelAndContactOpensTheMailProgram) {
  Start();
  SettingPanel* s = SettingPanel::inst();
  s->Show();
  Click(s->btnAbout.get());
  AboutPanel* a = AboutPanel::inst();
  EXPECT_EQ(WindowManager::inst().topWindow(), a);
  // Neither count can be negative, so a sum of 0 rules out both an opened and a refused link.
  EXPECT_EQ(DeviceServices::openedLinkCount() + DeviceServices::refusedLinkCount(), 0) << "no address opened";
  for (LanguageType lang : {LanguageType::CN, LanguageType::EN}) {
    LanguageManager::inst().languageType(lang);
    // Shown again after the switch, so the texts belong to a panel opened in this language.
    a->Show();
    ASSERT_TRUE(a->txtName && a->txtVersion && a->txtLicence && a->txtLibs);
    EXPECT_EQ(a->txtName->text(), Txt("游戏名称"));
    EXPECT_NE(a->txtName->text(), "游戏名称") << "the name has a row in the language table";
    EXPECT_EQ(a->txtVersion->text(), plat::Application::version());
    EXPECT_EQ(a->txtLicence->text(), "MIT");
    for (const char* lib :
         {"SDL2", "SDL2_ttf", "SDL2_image", "SDL2_mixer", "libcurl", "nlohmann/json", "fontconfig", "HarfBuzz"})
      EXPECT_NE(a->txtLibs->text().find(lib), std::string::npos) << lib;
  }
  // The loop ended on EN, so this is the English name.
  EXPECT_EQ(Txt("游戏名称"), "Number Garden");
  Click(a->btnClose2.get());
  // Closing is given one second of frames before the window state is read.
  Frames(60);
  EXPECT_FALSE(a->isShowing);
  EXPECT_EQ(WindowManager::inst().topWindow(), s) << "back on the settings";

  Click(s->btnContact.get());
  EXPECT_EQ(DeviceServices::lastOpenedLink(), SettingPanel::ContactLink(s->email, plat::Application::productName()));
  EXPECT_EQ(DeviceServices::refusedLinkCount(), 0);
  EXPECT_TRUE(Tips().empty()) << "the address is shown only when no mail program can be started";
}

}  // namespace
