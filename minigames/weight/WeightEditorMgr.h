// The weight puzzle editor: groups on tabs, a group's puzzles in a list, one puzzle's balances with a preview,
// and saving the whole set as a level file (checked on save). Opened from the command line (--editor weight).
#pragma once

#include <string>

#include "minigames/weight/WeightEditorItems.h"
#include "minigames/weight/WeightGameUI.h"
#include "minigames/weight/logic/WeightLvlData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "ui/lists/ListView.h"
#include "ui/lists/OrvTab.h"
#include "ui/pointer/OrvClickComponent.h"
#include "ui/windows/Window.h"

class WeightEditorMgr : public Window {
  PLAT_COMPONENT(WeightEditorMgr)
 public:
  static constexpr const char* UIPath = "weighteditor";
  static WeightEditorMgr* inst() { return WindowInst<WeightEditorMgr>::inst(); }
  // Where btnSave writes, under the data folder.
  static constexpr const char* SaveFolder = "/NewGames/3_Weigth/Lvl/Resources/";
  static std::string SavePath();

  plat::Ref<WeightGameUI> gameUi;
  plat::Ref<OrvClickComponent> btnReturn, btnLvl, btnSave, btnSet, btnAddTab;
  plat::Ref<plat::GameObject> lvls, lvlContent;
  plat::Ref<OrvTab> tab;
  plat::Ref<ListView> lv, balancesList;
  plat::Ref<plat::InputField> ans;
  // The answer's picture next to its input, and the outcome of the last save.
  plat::Ref<plat::Image> ansIcon;
  plat::Ref<plat::Text> status;
  // The open puzzle: group and index in WeightLvlMgr (-1 when none is open).
  int curGroup = 0, curIndex = -1;

  // The open puzzle, nullptr when none.
  WeightLvlUnitData* curData();

  void FreshTabs();
  void freshLvls();
  void OpenLvl(int index);
  void CloseLvl();
  void freshBalances();
  void FreshPreview();
  // btnSet: every balance entry's inputs into its balance, the answer input into the answer.
  void SetFromInputs();
  void AddLvl();
  void DeleteLvl(int index);
  void AddBalance();
  void DeleteBalance(int index);
  void AddGroup();
  void OnReturn();
  void OnLvl();
  // Writes the puzzles to SavePath and checks each; false when the file could not be written.
  bool Save();

  void DoInit() override;
  void DoShow() override;
  void DoPauseKey() override { OnReturn(); }
};

namespace weight_editor {
// With "--editor weight" on the command line: the editor opens over the start screen once it is up.
void OpenAtStart(plat::GameObject* host);
}  // namespace weight_editor
