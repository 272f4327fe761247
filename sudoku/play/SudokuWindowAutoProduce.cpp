#include "sudoku/play/SudokuWindowAutoProduce.h"

plat::GameObject* SudokuWindowAutoProduce::Child(const char* path) {
  plat::GameObject* g = gameObject()->FindChild(path);
  if (!g) plat::Debug::LogError(std::string("sudokuwindow: missing child ") + path);
  return g;
}

void SudokuWindowAutoProduce::DoInit() {
  btnClose = ChildComponent<plat::Button>("top/topPar/top/btnCloseR");
  btnReplay = ChildComponent<plat::Button>("top/topPar/top/menus/btnReplay");
  btnGuide = ChildComponent<plat::Button>("top/topPar/top/menus/btnGuide");
  btnSet = ChildComponent<plat::Button>("top/topPar/top/menus/btnSet");
  btnMoon = ChildComponent<plat::Button>("top/topPar/top/btnMoon");
  title = ChildComponent<plat::Text>("game/topPar/top/title");
  life = ChildComponent<plat::Text>("game/topPar/top/life");
  score = ChildComponent<plat::Text>("game/topPar/top/score");
  listGoNine = Child("game/nine");
  listViewNine = ChildComponent<ListView>("game/nine/listSudoku");
  listGoFour = Child("game/four");
  listViewFour = ChildComponent<ListView>("game/four/listSudoku");
  listGoSix = Child("game/six");
  listViewSix = ChildComponent<ListView>("game/six/listSudoku");
  line = Child("game/line");
  line6 = Child("game/line6");
  line4 = Child("game/line4");
  time = ChildComponent<plat::Text>("game/time");
  btnTip = ChildComponent<plat::Button>("bottom/tools/btnTip");
  btnNote = ChildComponent<plat::Button>("bottom/tools/btnNote");
  tokenActive = Child("bottom/tools/btnNote/active");
  tokenUnActive = Child("bottom/tools/btnNote/unActive");
  toolTxt = ChildComponent<plat::Text>("bottom/tools/toolTxt");
  videoIcon = Child("bottom/tools/videoIcon");
  numbersPanel = Child("bottom/numbersPanel");
  listNumbers = ChildComponent<ListView>("bottom/numbersPanel/listNumbers");
  listNumbers6 = ChildComponent<ListView>("bottom/numbersPanel/listNumbers6");
  listNumbers4 = ChildComponent<ListView>("bottom/numbersPanel/listNumbers4");
  topGo = Child("topGo");
  btnPause = ChildComponent<plat::Button>("top/topPar/top/btnPause");
  btnFill = ChildComponent<plat::Button>("bottom/tools/btnFill");
  btnTeach = ChildComponent<plat::Button>("bottom/tools/btnTeach");
  hintCard = Child("game/hintCard");
  hintTxt = ChildComponent<plat::Text>("game/hintCard/txt");
  pauseGo = Child("pauseGo");
  btnResume = ChildComponent<plat::Button>("pauseGo/panel/btnResume");
}
