// The entry component of the Sudoku game: after the common services it wires the player record, the ads,
// the remote tables and the cross-promotion, shows the main menu, and loads the chapters and the progress.
#pragma once

#include <memory>

#include "framework/events/EventTable.h"
#include "sudoku/play/SudokuToolLife.h"
#include "sudoku/play/UserInfoSudoku.h"
#include "ui/windows/ProjectEntry.h"

class SudokuEntry : public ProjectEntry {
  PLAT_COMPONENT(SudokuEntry)
 public:
  // The entry; null until its set-up runs (and after it is destroyed).
  static SudokuEntry* inst() { return held().get(); }

  plat::Ref<SudokuToolLife> toolLife;
  int starLvl = 3;
  float starRate = 0.5f;
  bool isFirstPlayGame = false;
  std::shared_ptr<UserInfoSudoku> userInfo;

  template <typename T>
  T* GetUserInfo() const {
    return dynamic_cast<T*>(userInfo.get());
  }

  static std::string FirstEntryKey();
  static std::string FirstGameKey();
  // On the first start only: the first-start flag and one coin, saved together in one write.
  static void GiveFirstStartBonus();

  // Marks the first game played on this device (once).
  void SetPlayPass();
  void Add100Money();
  void ResetStar();
  // Kept for a debug control; opens nothing.
  void OpenAllCp() {}

  // Sharing and rating with the entry's store settings (defaults when there is no entry).
  static void ShareGame();
  static void RateGame();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void DoInit() override;
  void DoSave() override;
  void OnDestroy() override;

 private:
  static plat::Ref<SudokuEntry>& held() {
    static plat::Ref<SudokuEntry> r;
    return r;
  }
  int starToken_ = 0;
  EventToken languageToken_;
};
