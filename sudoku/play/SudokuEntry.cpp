/*
 * Starts the Sudoku game's services in a fixed order and connects them to each other. DoInit
 * publishes the entry through held(), prepares the tool allowances and the player record, sets up
 * ads, menu, net parameters and star panel, and loads the chapters last. OnDestroy undoes the
 * subscriptions and the shared pointers set there. The static store, share and rate calls also
 * work when no entry exists.
 */
#include "sudoku/play/SudokuEntry.h"

#include "ads/AdsWrap.h"
#include "ads/NetParamsExtends.h"
#include "ads/StoreLinks.h"
#include "framework/data/DamagedFiles.h"
#include "framework/events/EventBroader.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/MoneyManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Application.h"
#include "platform/DeviceServices.h"
#include "platform/PlayerPrefs.h"
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/MenuHooks.h"
#include "sudoku/play/StarManager.h"
#include "sudoku/play/SudokuGameData.h"
#include "sudoku/play/SudokuWrap.h"
#include "ui/windows/MessageBox.h"

PLAT_REGISTER_COMPONENT(SudokuEntry);

// Both keys carry the product name, so a changed name reads as a first start: the bonus is given
// again and the first-game mark is unset.
std::string SudokuEntry::FirstEntryKey() { return plat::Application::productName() + "_IsFirstEntry"; }
std::string SudokuEntry::FirstGameKey() { return plat::Application::productName() + "_IsFirstGame"; }

void SudokuEntry::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ProjectEntry::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "toolLife", toolLife);
  ctx.Read(props, "starLvl", starLvl);
  ctx.Read(props, "starRate", starRate);
}

void SudokuEntry::DoInit() {
  ProjectEntry::DoInit();
  // Writes killed midway leave their temporary files behind; nothing ever reads them.
  DamagedFiles::RemoveStaleTemporaries(plat::Application::persistentDataPath());
  // From here on inst() finds this entry, so steps that reach it through inst() must come later.
  held().Reset(this);
  // The allowances live on the entry's object; a default one keeps the rules when the scene has none.
  if (!toolLife) toolLife = gameObject()->GetComponent<SudokuToolLife>();
  // Reached only when neither the template nor the object supplied the component.
  if (!toolLife) toolLife = gameObject()->AddComponent<SudokuToolLife>();
  plat::Ref<SudokuToolLife> life = toolLife;
  // The lambda holds its own reference and looks it up on each call, so it does not depend on this
  // entry still being there.
  SudokuGameData::ToolLifeSource() = [life]() -> const SudokuToolLife* { return life.get(); };

  userInfo = std::make_shared<UserInfoSudoku>();
  userInfo->Init();

  AdsWrap::interConditionType = InterAdConditionType::Or;
  AdsWrap::ShowInterPerSec = 180;
  AdsWrap::ShowInterPerGameTimes = 4;
  // These values replace the general ones above: 300 instead of 180, and 5 instead of 4.
  if (platform == AndroidPlatform::TapTap) {
    AdsWrap::ShowInterPerSec = 300;
    AdsWrap::ShowInterPerGameTimes = 5;
  }
  AdsWrap::Init(AdsManager::AdsType::Admob, false, false);

  MainSceneWindow::inst()->Show();

  GiveFirstStartBonus();
  // A missing key reads as 0, so the flag stays true until SetPlayPass has stored 1.
  isFirstPlayGame = plat::PlayerPrefs::GetInt(FirstGameKey(), 0) == 0;

  SoundManager::inst()->IsOneToggle = true;

  NetParamsExtends& net = NetParamsExtends::inst();
  // Set before Init so that an answer arriving during Init already finds its handler. The data is
  // tested as well as the success flag, since it is dereferenced.
  net.OnGetWebBack = [](bool success) {
    auto& n = NetParamsExtends::inst();
    if (success && n.data) menu_hooks::MiniGamesSetData(n.data->ext);
  };
  net.Init(appID, static_cast<NetParamsExtends::AndroidPlatform>(platform));
  menu_hooks::CrossPromotionInit(appID, static_cast<int>(platform), false);
  menu_hooks::MiniGamesInit();

  StarUI* star = StarUI::inst();
  star->Hide();
  StarManager::inst().Init(true, star, starRate);
  // Dropping the old token first keeps a repeated DoInit from subscribing twice and asking for the
  // star panel twice; the language event below follows the same pattern.
  AdsWrap::OnNoShowInterOrUnForceVideo.Unsubscribe(starToken_);
  starToken_ = AdsWrap::OnNoShowInterOrUnForceVideo.Subscribe([] { StarManager::inst().ShowStarPanel(); });

  SudokuManager::inst().LoadData();
  SudokuWrap::Init();

  EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, languageToken_);
  // The chapter names depend on the language, so they are set again at each change.
  languageToken_ = EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey,
                                                 [](const std::any&) { SudokuManager::inst().ResetCpsName(); });
}

void SudokuEntry::GiveFirstStartBonus() {
  // Any value but 0 means the bonus has been given, so further calls change nothing.
  if (plat::PlayerPrefs::GetInt(FirstEntryKey(), 0) != 0) return;
  // The flag and the coin go to disk in one write: a kill between two writes would keep the flag and lose
  // the coin for good.
  plat::PlayerPrefs::Batch together;
  plat::PlayerPrefs::SetInt(FirstEntryKey(), 1);
  MoneyManager::inst().AddMoney(1, MoneyType::Money1);
  MoneyManager::inst().Save();
}

void SudokuEntry::DoSave() {
  // Before DoInit has created the record there is nothing to save.
  if (userInfo) userInfo->Save();
}

void SudokuEntry::OnDestroy() {
  // The holder is cleared when it names this entry or already reads as null. If another entry has
  // taken over, inst() must go on returning that one.
  if (held().get() == this || !held()) held().Reset();
  AdsWrap::OnNoShowInterOrUnForceVideo.Unsubscribe(starToken_);
  EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, languageToken_);
  SudokuGameData::ToolLifeSource() = nullptr;
}

// The flag in memory makes repeated calls cheap: the preference is written on the first one, and
// later ones return at once.
void SudokuEntry::SetPlayPass() {
  if (!isFirstPlayGame) return;
  isFirstPlayGame = false;
  plat::PlayerPrefs::SetInt(FirstGameKey(), 1);
}

void SudokuEntry::Add100Money() {
  MoneyManager::inst().AddMoney(100, MoneyType::Money1);
  MoneyManager::inst().Save();
}

void SudokuEntry::ResetStar() { StarManager::inst().ResetStar(); }

std::string SudokuEntry::StoreLink() {
  SudokuEntry* e = inst();
  if (e && !e->google_appLink.empty()) return e->google_appLink;
  // Used both without an entry and with an entry whose link is empty.
  return kStorePagePrefix + ProjectEntryStore::OwnPackageName();
}

void SudokuEntry::ShareGame() {
  // The count is compared before and after because Share returns no result used here. An unchanged
  // count means nothing was shared, so no tip is shown; otherwise lastShareCopied decides between
  // the success and the failure text.
  const int before = plat::DeviceServices::shareCount();
  ProjectEntryStore::Share(StoreLink());
  // There is no share sheet on the desktop: the text went to the clipboard, and the player is told where it is.
  if (plat::DeviceServices::shareCount() == before) return;
  const char* tip = plat::DeviceServices::lastShareCopied() ? kSharedTipKey : kShareFailedKey;
  MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt(tip), 3);
}

void SudokuEntry::RateGame() {
  SudokuEntry* e = inst();
  // Without an entry there is no platform or tapTapId to pass, so both go as 0 and StoreLink
  // supplies the page built from the package name.
  if (!e) {
    ProjectEntryStore::GoToAppStore(0, StoreLink(), 0);
    return;
  }
  ProjectEntryStore::GoToAppStore(static_cast<int32_t>(e->platform), StoreLink(), e->tapTapId);
}
