/*
 * Runs the main menu and starts games from it. DoInit wires the buttons to other windows or to the
 * mode handlers, and every mode goes through StartGame, which builds the game data and hands it to
 * the game screen. Endless and daily puzzles live in shared objects that are loaded only when they
 * hold no puzzle. The mark on the daily button is set by checkClear, at start and whenever the
 * daily state is read again.
 */
#include "sudoku/play/MainSceneWindow.h"

#include "framework/language/LanguageManager.h"
#include "framework/settings/NightModeMgr.h"
#include "platform/Application.h"
#include "platform/ui/Input.h"
#include "sudoku/play/GameScreenLink.h"
#include "sudoku/play/LvlWindow.h"
#include "sudoku/play/MenuHooks.h"
#include "sudoku/play/MoreGameWindow.h"
#include "sudoku/play/PlayRuleWindow.h"
#include "sudoku/play/SettingPanel.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuEntry.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIBind.h"
#include "ui/windows/WindowTransform.h"

PLAT_REGISTER_COMPONENT(MainSceneWindow);

namespace {
constexpr int kLeftToRight = static_cast<int>(TransformType::LeftToRight);

// A process that runs past midnight still holds yesterday's daily state; read it again so the day's mark
// and puzzle are today's.
void RefreshDailyForToday() {
  SudokuDailyInfo& daily = SudokuDailyInfo::inst();
  // State that is already today's is kept, so a puzzle loaded earlier today is not thrown away.
  if (daily.isCurrentDay()) return;
  // The handler is saved across the reset and put back before Init, so the menu still hears of the
  // new state and updates its mark.
  auto onInit = daily.OnInit;
  daily.ResetState();
  daily.OnInit = onInit;
  daily.Init();
}
}  // namespace

void MainSceneWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnLvl = ui_bind::Get<OrvButton>(r, "menus/btnLvl");
  btnEndless = ui_bind::Get<OrvButton>(r, "menus/btnEndless");
  btnDaily = ui_bind::Get<OrvButton>(r, "menus/btnDaily");
  clear = ui_bind::Child(r, "menus/btnDaily/clear");
  btnCustom = ui_bind::Get<OrvButton>(r, "menus/btnCustom");
  btnCustomEditor = ui_bind::Get<OrvButton>(r, "menus/btnCustomEditor");
  btnMoreGame = ui_bind::Get<OrvButton>(r, "menus/btnMoreGame");
  btnSet = ui_bind::Get<OrvButton>(r, "topPar/top/btns/btnSet");
  btnGuide = ui_bind::Get<OrvButton>(r, "topPar/top/btns/btnGuide");
  btnStar = ui_bind::Get<OrvButton>(r, "topPar/top/btns/btnStar");
  btnShare = ui_bind::Get<OrvButton>(r, "topPar/top/btns/btnShare");
  btnMoon = ui_bind::Get<OrvButton>(r, "topPar/top/btnMoon");
}

void MainSceneWindow::DoInit() {
  MainSceneWindowAutoProduce::DoInit();
  plat::Ref<MainSceneWindow> self(this);
  // SudokuDailyInfo is shared and can outlive this window, so the handler holds a Ref and checks
  // it rather than capturing this.
  SudokuDailyInfo::inst().OnInit = [self] {
    if (self) self->checkClear();
  };
  // Each tap reads the present mode and sets its opposite.
  SetOnClick(btnMoon.get(), [] { NightModeMgr::inst().IsOpen(!NightModeMgr::inst().IsOpen()); });
  SetOnClick(btnEndless.get(), [this] { OnEndless(); });
  SetOnClick(btnDaily.get(), [this] { OnDaily(); });
  SetOnClick(btnMoreGame.get(), [this] { btnMoreGameClick(); });
  SetOnClick(btnLvl.get(), [] { LvlWindow::inst()->ShowByTransform(nullptr, kLeftToRight); });
  SetOnClick(btnGuide.get(), [] { PlayRuleWindow::inst()->ShowByTransform(nullptr, kLeftToRight); });
  SetOnClick(btnSet.get(), [] { SettingPanel::inst()->Show(); });
  SetOnClick(btnShare.get(), [] { SudokuEntry::ShareGame(); });
  SetOnClick(btnStar.get(), [] { SudokuEntry::RateGame(); });
  // No screen of the game starts or edits a custom puzzle yet.
  SetOnClick(btnCustom.get(), [] {});
  SetOnClick(btnCustomEditor.get(), [] {});
  checkClear();
}

void MainSceneWindow::Update() {
  // The shortcut works only while the menu is the top window with no message box open; otherwise
  // the rules would slide in over something else.
  if (plat::Input::GetKeyDown(plat::Key::F1) && isTop() && !MessageBoxManager::inst().isShowingMsgBox())
    PlayRuleWindow::inst()->ShowByTransform(nullptr, kLeftToRight);
}

// Drops the handler set in DoInit, since the object that holds it is shared.
void MainSceneWindow::OnDestroy() { SudokuDailyInfo::inst().OnInit = nullptr; }

std::shared_ptr<SudokuGameData> MainSceneWindow::StartGame(ModeType mode, std::shared_ptr<Sudoku> s) {
  auto game = std::make_shared<SudokuGameData>();
  game->modeType = mode;
  // The mode and puzzle are filled in before Start, so the screen receives a complete game. The
  // screen shares ownership of it with the caller.
  game->SetData(std::move(s), false);
  game_screen::Start(game);
  return game;
}

void MainSceneWindow::OnEndless() {
  SudokuEndlessData& endless = SudokuEndlessData::inst();
  // A puzzle already held is used again, so leaving the endless game and tapping the button again
  // brings back the same one.
  if (!endless.sudoku) endless.Load();
  StartGame(ModeType::Endless, endless.sudoku);
}

void MainSceneWindow::OnDaily() {
  // This must come before the completion test: a puzzle solved yesterday would otherwise block
  // today's in a process left running overnight.
  RefreshDailyForToday();
  SudokuDailyInfo& daily = SudokuDailyInfo::inst();
  // Once today's puzzle is solved, the button does nothing until the day changes.
  if (daily.cache.isComplected) return;
  if (!daily.sudoku) daily.Load();
  StartGame(ModeType::Daily, daily.sudoku);
}

void MainSceneWindow::checkClear() {
  SudokuDailyInfo& daily = SudokuDailyInfo::inst();
  // Both tests are needed, because a completed state may belong to an earlier day and must not
  // mark today's puzzle.
  SetActive(clear.get(), daily.cache.isComplected && daily.isCurrentDay());
}

void MainSceneWindow::btnMoreGameClick() {
  // The mini-game hub comes first when it has a game to show; the plain window is the fallback.
  if (menu_hooks::MiniGamesHasGame()) {
    menu_hooks::ShowMiniGamesHub();
    return;
  }
  MoreGameWindow::inst()->ShowByTransform(nullptr, kLeftToRight);
}

std::string MainSceneWindow::QuitText() {
  // The two Chinese scripts have their own text, and every other language gets the English one.
  switch (LanguageManager::inst().languageType()) {
    case LanguageType::HANT: return "是否要退出遊戲?";
    case LanguageType::CN: return "是否要退出游戏?";
    default: return "Do you want to quit the game?";
  }
}

void MainSceneWindow::DoPauseKey() {
  // The pause key only asks; the application quits from the first callback, and the other answer
  // has no action attached.
  MessageBoxManager::inst().ShowMessageBox(
      QuitText(), [] { plat::Application::Quit(); }, nullptr);
}
