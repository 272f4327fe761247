// The level selection: the chapters (the small boards first, each in its own colour, with lock marks) and,
// inside a chapter, its puzzles with lock marks and best times.
#pragma once

#include <memory>
#include <vector>

#include "framework/language/OrvLanguageComponent.h"
#include "framework/settings/ColorList.h"
#include "platform/ui/Graphic.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuCp.h"
#include "ui/lists/ListView.h"
#include "ui/pointer/OrvButton.h"
#include "ui/windows/Window.h"

// One chapter in the chapter list.
class BigCpListItem : public ListItem {
  PLAT_COMPONENT(BigCpListItem)
 public:
  plat::Ref<plat::Text> txt, txt2;
  plat::Ref<plat::Button> btn;
  std::shared_ptr<SudokuCp> cp;
  plat::Ref<plat::GameObject> lockSp;
  plat::Ref<plat::Image> bg;

  void OnDisplay(const std::any& data) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

// One puzzle in a chapter's grid.
class SmallCpListItem : public ListItem {
  PLAT_COMPONENT(SmallCpListItem)
 public:
  plat::Ref<plat::Text> time, name, name2;
  plat::Ref<plat::GameObject> icon, lockSp;
  std::shared_ptr<Sudoku> sd;

  // The time a puzzle's tile shows: its best time once solved, else the time of its last game.
  static std::string TimeText(const Sudoku& s);

  void OnDisplay(const std::any& data) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

class LvlWindowAutoProduce : public Window {
  PLAT_COMPONENT(LvlWindowAutoProduce)
 public:
  plat::Ref<OrvButton> btnClose;
  plat::Ref<plat::GameObject> bigCpUI, smallCpUI;
  plat::Ref<ColorList> bigCpColors;
  plat::Ref<ListView> bigList, smallList;
  void DoInit() override;
};

class LvlWindow : public LvlWindowAutoProduce {
  PLAT_COMPONENT(LvlWindow)
 public:
  static constexpr const char* UIPath = "lvlwindow";
  static LvlWindow* inst() { return WindowInst<LvlWindow>::inst(); }

  std::vector<std::shared_ptr<SudokuCp>> cpList;
  std::vector<std::shared_ptr<Sudoku>> sudokuList;
  std::shared_ptr<SudokuCp> cp;
  bool IsBigCp = true;
  bool isNoSetBig = true;
  plat::Ref<plat::Text> title;
  plat::Ref<OrvLanguageComponent> titleKey;

  // A chapter's name as the list and the title show it: the language text of its name, else the name itself.
  static std::string ChapterName(const SudokuCp& cp);

  // Spacing of the chapter list for a screen of width × height pixels: 110 on 16:9, up to 150 on tall ones.
  static float BigListSpacing(int width, int height);

  void close();
  void EntryBigCpSelecte();
  void EntrySmallCpSelected(int index);
  // A tap on puzzle `index` of the open chapter.
  void EntrySudoku(int index);

  void DoInit() override;
  void DoShow() override;
  void DoTop() override;
  void DoPauseKey() override { close(); }
};
