// Start-up of the saved Sudoku progress: attaches the chapter progress files to the loaded chapters.
#pragma once

class SudokuWrap {
 public:
  // Reads every chapter progress file, makes each record its chapter's progress and each puzzle record its
  // puzzle's, gives chapters without progress a locked record, then initialises the daily cache. Runs
  // once, after the chapter catalogue has loaded. Chapters whose progress file was damaged are told in
  // one message tip.
  static void Init();
  // The message tip for the damaged progress files found since the last call, naming their chapters; none
  // when there were none.
  static void TellDamagedProgress();
};
