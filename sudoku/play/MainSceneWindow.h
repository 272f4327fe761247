// The main menu: starts the endless run or the puzzle of the day, opens the level list, the rules, the
// settings, the more-games list, sharing and rating; the back key offers to quit.
#pragma once

#include <memory>

#include "sudoku/engine/Sudoku.h"
#include "sudoku/play/SudokuGameData.h"
#include "ui/pointer/OrvButton.h"
#include "ui/windows/Window.h"

class MainSceneWindowAutoProduce : public Window {
  PLAT_COMPONENT(MainSceneWindowAutoProduce)
 public:
  plat::Ref<OrvButton> btnLvl, btnEndless, btnDaily, btnCustom, btnCustomEditor, btnMoreGame;
  plat::Ref<plat::GameObject> clear;
  plat::Ref<OrvButton> btnSet, btnGuide, btnStar, btnShare, btnMoon;
  void DoInit() override;
};

class MainSceneWindow : public MainSceneWindowAutoProduce {
  PLAT_COMPONENT(MainSceneWindow)
 public:
  static constexpr const char* UIPath = "mainscenewindow";
  static MainSceneWindow* inst() { return WindowInst<MainSceneWindow>::inst(); }

  // A new game of `mode` on puzzle `s`, resumed from its record, put on the game screen.
  static std::shared_ptr<SudokuGameData> StartGame(ModeType mode, std::shared_ptr<Sudoku> s);
  // The quit question in the current language.
  static std::string QuitText();

  // Shows the daily button's done mark while today's puzzle is solved.
  void checkClear();
  void btnMoreGameClick();
  void OnEndless();
  void OnDaily();

  void DoInit() override;
  void DoTop() override { checkClear(); }
  void DoPauseKey() override;
  // F1 opens the rules panel, as the "?" button does, while the menu is on top.
  void Update() override;

 protected:
  void OnDestroy() override;
};
