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

  // The store page of the game: the entry's google_appLink, or, when the build sets none, the page of the
  // application's identifier (kStorePagePrefix + identifier).
  static constexpr const char* kStorePagePrefix = "https://play.google.com/store/apps/details?id=";
  static std::string StoreLink();
  // Language keys of the tip after sharing: the text is on the clipboard, or it could not be put there.
  static constexpr const char* kSharedTipKey = "分享已复制";
  static constexpr const char* kShareFailedKey = "分享复制失败";

  // Sharing (the text and store link go to the clipboard, told in a tip) and rating (the store page opens)
  // with the entry's store settings (defaults when there is no entry).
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
