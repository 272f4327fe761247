// Start-up of the saved Sudoku progress: attaches the chapter progress files to the loaded chapters.
#pragma once

class SudokuWrap {
 public:
  // Reads every chapter progress file, makes each record its chapter's progress and each puzzle record its
  // puzzle's, gives chapters without progress a locked record, then initialises the daily cache. Runs
  // once, after the chapter catalogue has loaded. A record that breaks its chapter's rules is repaired
  // (SudokuCpUserDataStore::Repair). Chapters whose progress file was damaged are told in one message tip,
  // saved data that could not be read in another (TellUnreadableSaves).
  static void Init();
  // The message tip for the damaged progress files found since the last call, naming their chapters; none
  // when there were none.
  static void TellDamagedProgress();
  // One message tip when saved data in the data folder (preferences, progress) was found unreadable since
  // the last call: the session runs on defaults and leaves those files as they are. True when shown.
  static bool TellUnreadableSaves();
};
