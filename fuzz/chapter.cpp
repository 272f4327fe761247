// Fuzzes a chapter file as the catalogue loads it: parse, then fill a chapter with its name and every numbered
// puzzle record, and read every puzzle back.
#include <cstdlib>

#include "FuzzSupport.h"
#include "framework/data/UtilsJson.h"
#include "sudoku/engine/SudokuCp.h"
#include "sudoku/engine/SudokuManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::optional<JsonData> doc = UtilsJson::Parse(fuzz::Text(data, size));
  auto cp = std::make_shared<SudokuCp>();
  SudokuManager::LoadCp(cp, doc ? &*doc : nullptr);
  int last = INT_MIN;
  for (const auto& s : cp->sudokus) {
    if (!s || s->index < last) std::abort();  // sorted by number
    last = s->index;
    for (int i = 0; i < s->CR * s->CR; ++i) (void)s->GetNumberByIndex(i);
    (void)s->ToServiceData();
  }
  // Back to the pool, as the game does, so runs reuse the objects instead of growing the heap.
  for (const auto& s : cp->sudokus) s->Dispose();
  return 0;
}
