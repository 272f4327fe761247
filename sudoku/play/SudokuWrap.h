// Start-up of the saved Sudoku progress: attaches the chapter progress files to the loaded chapters.
#pragma once

class SudokuWrap {
 public:
  // Reads every chapter progress file, makes each record its chapter's progress and each puzzle record its
  // puzzle's, gives chapters without progress a locked record, then initialises the daily cache. Runs
  // once, after the chapter catalogue has loaded.
  static void Init();
};
