/*
 * Fills the window's widget fields by looking up each one by its slash-separated path, starting
 * from the window's own object. It holds no game rules and attaches no click handlers, so the
 * fields are only handles for other code to use once the lookup has run.
 */
#include "sudoku/play/SudokuWindowAutoProduce.h"

#include "ui/windows/UIBind.h"

// The paths are plain strings the compiler cannot check, so renaming or moving a node in the
// layout needs the same change here. SudokuWindow overrides this method, so its version has to
// call this one for the fields to be filled.
void SudokuWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<plat::Button>(r, "top/topPar/top/btnCloseR");
  btnReplay = ui_bind::Get<plat::Button>(r, "top/topPar/top/menus/btnReplay");
  btnGuide = ui_bind::Get<plat::Button>(r, "top/topPar/top/menus/btnGuide");
  btnSet = ui_bind::Get<plat::Button>(r, "top/topPar/top/menus/btnSet");
  btnMoon = ui_bind::Get<plat::Button>(r, "top/topPar/top/btnMoon");
  title = ui_bind::Get<plat::Text>(r, "game/topPar/top/title");
  life = ui_bind::Get<plat::Text>(r, "game/topPar/top/life");
  score = ui_bind::Get<plat::Text>(r, "game/topPar/top/score");
  listGoNine = ui_bind::Child(r, "game/nine");
  listViewNine = ui_bind::Get<ListView>(r, "game/nine/listSudoku");
  listGoFour = ui_bind::Child(r, "game/four");
  listViewFour = ui_bind::Get<ListView>(r, "game/four/listSudoku");
  listGoSix = ui_bind::Child(r, "game/six");
  listViewSix = ui_bind::Get<ListView>(r, "game/six/listSudoku");
  // These sit beside the board objects under "game", not inside them, so each has to be handled
  // separately from its board.
  line = ui_bind::Child(r, "game/line");
  line6 = ui_bind::Child(r, "game/line6");
  line4 = ui_bind::Child(r, "game/line4");
  time = ui_bind::Get<plat::Text>(r, "game/time");
  btnTip = ui_bind::Get<plat::Button>(r, "bottom/tools/btnTip");
  btnNote = ui_bind::Get<plat::Button>(r, "bottom/tools/btnNote");
  tokenActive = ui_bind::Child(r, "bottom/tools/btnNote/active");
  tokenUnActive = ui_bind::Child(r, "bottom/tools/btnNote/unActive");
  toolTxt = ui_bind::Get<plat::Text>(r, "bottom/tools/toolTxt");
  videoIcon = ui_bind::Child(r, "bottom/tools/videoIcon");
  // The three pad lists are children of this one panel, so a change to its path affects all four
  // lookups.
  numbersPanel = ui_bind::Child(r, "bottom/numbersPanel");
  listNumbers = ui_bind::Get<ListView>(r, "bottom/numbersPanel/listNumbers");
  listNumbers6 = ui_bind::Get<ListView>(r, "bottom/numbersPanel/listNumbers6");
  listNumbers4 = ui_bind::Get<ListView>(r, "bottom/numbersPanel/listNumbers4");
  topGo = ui_bind::Child(r, "topGo");
  btnPause = ui_bind::Get<plat::Button>(r, "top/topPar/top/btnPause");
  btnFill = ui_bind::Get<plat::Button>(r, "bottom/tools/btnFill");
  btnTeach = ui_bind::Get<plat::Button>(r, "bottom/tools/btnTeach");
  hintCard = ui_bind::Child(r, "game/hintCard");
  hintTxt = ui_bind::Get<plat::Text>(r, "game/hintCard/txt");
  // Sits directly under the window's root, outside "game" and "bottom", with the resume button
  // inside it.
  pauseGo = ui_bind::Child(r, "pauseGo");
  btnResume = ui_bind::Get<plat::Button>(r, "pauseGo/panel/btnResume");
}
