// The mini-game catalogue: pick a game, then a mode, then a difficulty; the back button steps back a list.
#pragma once

#include "framework/settings/ColorList.h"
#include "minigames/core/OtherGamesItem.h"
#include "ui/lists/ListView.h"
#include "ui/pointer/OrvButton.h"
#include "ui/windows/Window.h"

// Holds the references to the window's parts; they are filled by path in DoInit, which the derived
// class calls before it uses them.
class OtherGameMainWindowAutoProduce : public Window {
  PLAT_COMPONENT(OtherGameMainWindowAutoProduce)
 public:
  plat::Ref<OrvButton> btnClose;
  plat::Ref<plat::GameObject> bigCpUI;
  plat::Ref<ListView> gameList, modeList, hardList;
  // Each of these sits on the same object as the list it belongs to.
  plat::Ref<ColorList> gameColors, modeColors, hardColors;
  plat::Ref<OtherGamesItem> gameitem, modeitem, harditem;
  void DoInit() override;
};

class OtherGameMainWindow : public OtherGameMainWindowAutoProduce {
  PLAT_COMPONENT(OtherGameMainWindow)
 public:
  static constexpr const char* UIPath = "othergamemainwindow";
  static OtherGameMainWindow* inst() { return WindowInst<OtherGameMainWindow>::inst(); }

  // True until the first DoShow, which wires the lists once; after that a show only repaints.
  bool isFirst = true;

  void close();
  void DoInit() override;
  void DoShow() override;
  // Hides the whole window from whichever list is showing, rather than stepping back one list.
  void DoPauseKey() override { close(); }
  void ReLoad() override;
};
