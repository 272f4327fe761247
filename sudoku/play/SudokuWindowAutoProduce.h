// Layout bindings of the Sudoku game screen: its children found by fixed path when the screen initialises.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "ui/lists/ListView.h"
#include "ui/windows/Window.h"

// The board parts come in three variants, with names ending in Nine, Six and Four, each a
// GameObject beside a ListView. The members get no value in this header, so code that uses one has
// to run after DoInit. They are public, so other classes can reach the controls directly.
class SudokuWindowAutoProduce : public Window {
  PLAT_COMPONENT(SudokuWindowAutoProduce)
 public:
  plat::Ref<plat::Button> btnClose;
  plat::Ref<plat::Button> btnReplay;
  plat::Ref<plat::Button> btnGuide;
  plat::Ref<plat::Button> btnSet;
  plat::Ref<plat::Button> btnMoon;
  plat::Ref<plat::Text> title;
  plat::Ref<plat::Text> life;
  plat::Ref<plat::Text> score;
  plat::Ref<plat::GameObject> listGoNine;
  plat::Ref<ListView> listViewNine;
  plat::Ref<plat::GameObject> listGoFour;
  plat::Ref<ListView> listViewFour;
  plat::Ref<plat::GameObject> listGoSix;
  plat::Ref<ListView> listViewSix;
  plat::Ref<plat::GameObject> line;
  plat::Ref<plat::GameObject> line6;
  plat::Ref<plat::GameObject> line4;
  plat::Ref<plat::Text> time;
  plat::Ref<plat::Button> btnTip;
  plat::Ref<plat::Button> btnNote;
  plat::Ref<plat::GameObject> tokenActive;
  plat::Ref<plat::GameObject> tokenUnActive;
  plat::Ref<plat::Text> toolTxt;
  plat::Ref<plat::GameObject> videoIcon;
  plat::Ref<plat::GameObject> numbersPanel;
  plat::Ref<ListView> listNumbers;
  plat::Ref<ListView> listNumbers6;
  plat::Ref<ListView> listNumbers4;
  plat::Ref<plat::GameObject> topGo;
  plat::Ref<plat::Button> btnPause;
  plat::Ref<plat::Button> btnFill;
  plat::Ref<plat::Button> btnTeach;
  plat::Ref<plat::GameObject> hintCard;
  plat::Ref<plat::Text> hintTxt;
  plat::Ref<plat::GameObject> pauseGo;
  plat::Ref<plat::Button> btnResume;

  // Looks up the children by fixed path, so moving or renaming a child in the layout means
  // changing its path there too.
  void DoInit() override;
};
