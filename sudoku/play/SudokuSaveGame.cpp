/*
 * Copies the game into its record, then hands the write to the store of its mode; a chapter game
 * reaches its chapter through a weak pointer, so one whose chapter has been released, or has no
 * user data, reports false.
 */
#include "sudoku/play/SudokuSaveGame.h"

#include "sudoku/engine/SudokuCp.h"
#include "sudoku/play/SudokuCustomData.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuGameData.h"
#include "sudoku/play/SudokuUserDataStore.h"

bool SaveGameInPlay(SudokuGameData& game) {
  game.CacheData();
  if (!game.sudoku) return false;
  switch (game.modeType) {
    case ModeType::Cp: {
      std::shared_ptr<SudokuCp> chapter = game.sudoku->cp.lock();
      return chapter && chapter->userData && SudokuCpUserDataStore::Save(*chapter->userData);
    }
    case ModeType::Custom: return SudokuCustomData::inst().Save();
    case ModeType::Endless: return SudokuEndlessData::inst().Save(SudokuEndlessData::LoadPath);
    case ModeType::Daily: return SudokuDailyInfo::inst().Save(game.IsWin);
  }
  return false;
}
