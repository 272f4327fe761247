// Writes the game in play to the save file of its mode (chapter, custom, endless or daily).
#pragma once

class SudokuGameData;

// Brings the game's record up to date first; false when there is nothing to save or the write failed.
bool SaveGameInPlay(SudokuGameData& game);
