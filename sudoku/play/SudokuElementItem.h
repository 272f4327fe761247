// One cell of the Sudoku board: its number or notes, and the lights for selection, its row and column, the
// same number, a wrong entry and a completed region.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "sudoku/engine/SudokuElement.h"
#include "ui/lists/ListView.h"

class SudokuEleFlashComponent;

class SudokuElementItem : public ListItem {
  PLAT_COMPONENT(SudokuElementItem)
 public:
  plat::Ref<plat::Text> txt;
  plat::Ref<plat::Text> txt_token;
  plat::Ref<plat::Button> btn;
  std::shared_ptr<SudokuElement> ele;
  plat::Ref<plat::GameObject> beActive;
  plat::Ref<plat::GameObject> error;
  plat::Ref<plat::GameObject> light;
  plat::Ref<plat::Image> bg;
  std::vector<std::string> bgs;  // background sprite per skin
  plat::Ref<plat::GameObject> lightSameNumber;
  plat::Color firstKownTxtColor{0.f, 0.6f, 0.f, 1.f};
  plat::Color txtColor = plat::Color::Black();
  plat::Ref<SudokuEleFlashComponent> flash;

  // Look of this board: notes as a small grid of digits (cell k shows note k + 1) rather than the plain
  // notes text, the player's own numbers in a colour of their own, the wrong number shown for a moment
  // inside the error mark, and the colours of the night look.
  std::vector<plat::Ref<plat::Text>> tokenCells;
  plat::Color entryTxtColor = plat::Color::Black();
  plat::Color nightTxtColor = plat::Color::White();
  plat::Color nightEntryTxtColor = plat::Color::White();
  plat::Color nightFirstKownTxtColor{0.4f, 0.85f, 0.4f, 1.f};
  plat::Ref<plat::Text> errorTxt;
  float errorShowTime = 1.0f;

  // data is the cell's element (std::shared_ptr<SudokuElement>).
  void OnDisplay(const std::any& data) override;
  void Refresh();
  void SetBg();
  void Active(bool flag);
  void BeSelected();
  void BeError();
  void BeSameNumber(bool flag);
  // The error mark with the refused number n inside it, cleared again after errorShowTime unless the cell
  // was lit otherwise meanwhile.
  void ShowWrongNumber(int n);
  // Whether the number belongs to the puzzle (drawn in txtColor) or was entered by the player.
  void SetGiven(bool given);
  bool IsGiven() const { return isGiven_; }
  // Number colour for the current element, given flag and day or night look.
  void ApplyTextColor();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  bool isGiven_ = true;
};
