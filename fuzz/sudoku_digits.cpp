// Fuzzes the digit-string form of a grid and the chapter-file puzzle record. The first byte picks the side for
// the digit string; the rest is the string. The same bytes, read as JSON, are a puzzle record.
#include <cstdlib>

#include "FuzzSupport.h"
#include "framework/data/UtilsJson.h"
#include "sudoku/engine/Sudoku.h"
#include "sudoku/engine/SudokuExtends.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  if (size == 0) return 0;
  const int cr = data[0] % 12;  // 0, 1, 10 and 11 are outside the board sizes the game uses
  std::string digits = fuzz::Text(data + 1, size - 1);
  SudokuGrid grid = SudokuExtends::ParseStringToSudokuNumbers(digits, cr);
  if (!grid.empty()) {
    if (static_cast<int>(grid.size()) != cr) std::abort();
    for (const auto& row : grid)
      if (static_cast<int>(row.size()) != cr) std::abort();
    // A string of single digits comes back unchanged.
    bool allDigits = true;
    for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
    if (allDigits && SudokuExtends::SudokuNumbersToString(grid) != digits) std::abort();
    (void)Sudoku::CheckIsSudoku(grid);
    (void)Sudoku::CheckIsRight(grid, cr);
  }

  std::optional<JsonData> record = UtilsJson::Parse(fuzz::Text(data, size));
  if (!record) return 0;
  std::shared_ptr<Sudoku> s = Sudoku::Parse(*record);
  if (!s) return 0;
  if (s->CR < Sudoku::MIN_CR || s->CR > Sudoku::MAX_CR) std::abort();
  for (int i = -1; i <= s->CR * s->CR; ++i) {
    (void)s->GetNumberByIndex(i);
    (void)s->CheckIndexIsKowned(i);
  }
  (void)s->ToServiceData();
  (void)s->ToString();
  (void)Sudoku::CheckIsRight(s->numbers, s->CR);
  s->Dispose();
  return 0;
}
