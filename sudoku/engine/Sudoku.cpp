/*
 * Builds puzzles from chapter records, checks grids, chooses the given cells and writes the board
 * as text. Parse takes a pooled object, resets it and fills it through Load, which alone here sets
 * CR and numbers; the cell lookups, drawing of givens and text output treat CR of 0 as no grid.
 * Cells are numbered row by row, x + y * CR, and kownedIndex, the solution passed to
 * SudokuPuzzleMaker and the service text all rely on that numbering.
 */
#include "sudoku/engine/Sudoku.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstddef>

#include "platform/Log.h"
#include "platform/Random.h"
#include "sudoku/engine/SudokuCp.h"
#include "sudoku/engine/SudokuPuzzleMaker.h"
#include "sudoku/engine/SudokuRecords.h"
#include "utils/ObjectPoolManager.h"
#include "utils/UtilsMathf.h"

namespace {

// Decimal integer with optional surrounding blanks and sign; anything else (an empty piece too) reads as 0.
int ParseIntOrZero(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  if (b == e) return 0;
  bool neg = false;
  if (s[b] == '+' || s[b] == '-') {
    neg = s[b] == '-';
    ++b;
  }
  if (b == e) return 0;
  long long v = 0;
  for (size_t i = b; i < e; ++i) {
    if (s[i] < '0' || s[i] > '9') return 0;
    v = v * 10 + (s[i] - '0');
    // Stops long input before v can overflow. One past INT_MAX is let through because
    // "-2147483648" needs that magnitude; without the minus sign the final range test turns it
    // into 0.
    if (v > static_cast<long long>(INT_MAX) + 1) return 0;
  }
  if (neg) v = -v;
  if (v > INT_MAX || v < INT_MIN) return 0;
  return static_cast<int>(v);
}

// A missing key and a value that is not a string both read as empty text, so callers need only one
// test.
std::string StringMember(const nlohmann::ordered_json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return std::string();
  return it->get<std::string>();
}

}  // namespace

std::shared_ptr<Sudoku> Sudoku::Parse(const nlohmann::ordered_json& record) {
  if (!record.is_object()) return nullptr;
  const std::string content = StringMember(record, "content");
  if (content.empty()) return nullptr;
  // The side comes from the text length: 81 characters give 9, while 80 give about 8.94 and are
  // refused. The range test limits the length to 4..81 before the whole-number test.
  const float r = std::sqrt(static_cast<float>(content.size()));
  if (r > static_cast<float>(MAX_CR) || r < static_cast<float>(MIN_CR)) return nullptr;
  if (r != std::floor(r)) return nullptr;
  const int side = static_cast<int>(r);

  SudokuGrid grid(side, std::vector<int>(side, 0));
  size_t k = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x, ++k) {
      char c = content[k];
      // Any character other than a digit becomes 0, an empty cell. Values are not checked against
      // the side or the rules here.
      grid[y][x] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }

  // A pooled object keeps the fields it was returned with; start it clean.
  auto s = ObjectPoolManager::inst().GetFromPool<Sudoku>();
  s->cp.reset();
  s->index = 0;
  s->userData.reset();
  s->Load(grid);
  s->kownedIndex.clear();
  const std::string kowned = StringMember(record, "kowned");
  if (!kowned.empty()) {
    size_t start = 0;
    while (true) {
      size_t bar = kowned.find('|', start);
      // "3|10" yields 3, then 10; the last piece runs to the end of the text. Indices are not
      // checked against the board here, so users of the list must tolerate ones outside it.
      s->kownedIndex.push_back(ParseIntOrZero(kowned.substr(start, bar == std::string::npos ? bar : bar - start)));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
  }
  return s;
}

void Sudoku::Load(const SudokuGrid& nums, std::vector<int> kowned) {
  // Cleared before the check, so a refused grid leaves the object marked as having none, even if
  // an earlier one was loaded. In that case numbers and kownedIndex keep their old contents.
  CR = 0;
  if (!CheckIsSudoku(nums)) {
    if (!nums.empty() && !nums[0].empty())
      plat::Debug::LogError("error data,行列不一致");
    else
      plat::Debug::LogError("error data");
    return;
  }
  numbers = nums;
  CR = static_cast<int>(nums.size());
  kownedIndex = std::move(kowned);
}

// Tests shape only: a square grid of zeros or repeated values passes.
bool Sudoku::CheckIsSudoku(const SudokuGrid& nums) {
  if (nums.empty() || nums[0].empty()) return false;
  for (const auto& row : nums)
    if (row.size() != nums.size()) return false;
  return true;
}

// The shape test comes first because the later checks assume a square grid. An empty cell fails in
// CheckNumbers, so an unfinished board is never right.
bool Sudoku::CheckIsRight(const SudokuGrid& nums, int cr) {
  if (!CheckIsSudoku(nums)) return false;
  if (static_cast<int>(nums.size()) != cr) return false;
  return CheckNumbers(nums) && CheckRow(nums) && CheckLine(nums) && CheckNine(nums);
}

bool Sudoku::CheckNumbers(const SudokuGrid& nums) {
  const size_t n = nums.size();
  for (const auto& row : nums) {
    if (row.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (row[i] < 1 || row[i] > static_cast<int>(n)) return false;
  }
  return true;
}

bool Sudoku::CheckRow(const SudokuGrid& nums) {
  for (const auto& row : nums) {
    std::vector<int> seen;
    for (int v : row) {
      if (std::find(seen.begin(), seen.end(), v) != seen.end()) return false;
      seen.push_back(v);
    }
  }
  return true;
}

bool Sudoku::CheckLine(const SudokuGrid& nums) {
  const size_t n = nums.size();
  for (size_t x = 0; x < n; ++x) {
    std::vector<int> seen;
    for (size_t y = 0; y < n; ++y) {
      if (x >= nums[y].size()) return false;
      int v = nums[y][x];
      if (std::find(seen.begin(), seen.end(), v) != seen.end()) return false;
      seen.push_back(v);
    }
  }
  return true;
}

bool Sudoku::CheckNine(const SudokuGrid& nums) {
  // Only the standard board's 3x3 boxes are examined.
  if (nums.size() != 9) return true;
  for (int b = 0; b < 9; ++b) {
    std::vector<int> seen;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        // Boxes are numbered left to right, then down: b = 5 covers rows 3..5 and columns 6..8.
        size_t y = 3 * (b / 3) + r, x = 3 * (b % 3) + c;
        if (x >= nums[y].size()) return false;
        int v = nums[y][x];
        if (std::find(seen.begin(), seen.end(), v) != seen.end()) return false;
        seen.push_back(v);
      }
  }
  return true;
}

IntVector2 Sudoku::IndexToAxes(int i) const { return SudokuExtends::IndexToAxes(i, CR); }
// On side 9, x = 4 and y = 2 give 22. Nothing is range-checked, so an x outside the row lands on
// another row's index.
int Sudoku::AxesToIndex(int x, int y) const { return x + y * CR; }
int Sudoku::AxesToIndex(const IntVector2& xy) const { return xy.x() + xy.y() * CR; }

int Sudoku::GetNumberByIndex(int i) const {
  if (CR <= 0 || i < 0 || i >= CR * CR) return 0;
  return GetNumberByAxes(i % CR, i / CR);
}

int Sudoku::GetNumberByAxes(int x, int y) const {
  if (CR <= 0 || x < 0 || y < 0 || x >= CR || y >= CR) return 0;
  // CR and numbers are public and can be changed separately, so the grid's real size is tested as
  // well.
  if (y >= static_cast<int>(numbers.size()) || x >= static_cast<int>(numbers[y].size())) return 0;
  return numbers[y][x];
}

bool Sudoku::CheckIndexIsKowned(int i) const {
  return std::find(kownedIndex.begin(), kownedIndex.end(), i) != kownedIndex.end();
}

bool Sudoku::CheckXYIsKowned(int x, int y) const { return CheckIndexIsKowned(x + y * CR); }

// For 30 givens on side 9, per is 3 and extra is 3: three cells from each row, then three more
// from the whole board. The previous givens are discarded, even when there is no grid.
void Sudoku::SetRandomKowned(int count) {
  kownedIndex.clear();
  if (CR <= 0) return;
  const int cells = CR * CR;
  count = std::clamp(count, 0, cells);
  const int per = count / CR;
  int extra = count % CR;
  for (int j = 0; j < CR; ++j) {
    std::vector<int> cols(CR);
    for (int c = 0; c < CR; ++c) cols[c] = c;
    UtilsMathf::getRandomFromArray(cols);
    for (int k = 0; k < per; ++k) kownedIndex.push_back(cols[k] + j * CR);
  }
  while (extra > 0) {
    int i = plat::Random::Range(0, cells);
    // A repeated cell is drawn again without using up extra. The clamp to cells ensures a free
    // cell remains while extra is above 0.
    if (CheckIndexIsKowned(i)) continue;
    kownedIndex.push_back(i);
    --extra;
  }
}

int Sudoku::SetUniqueRandomKowned(int count) {
  SetRandomKowned(count);
  return ShowUntilUnique(kownedIndex);
}

int Sudoku::ShowUntilUnique(std::vector<int>& shown) const {
  if (CR <= 0) return 0;
  std::vector<int> solution;
  solution.reserve(CR * CR);
  // Flattened row by row so that position i in solution is the cell numbered i in shown.
  for (const auto& row : numbers) solution.insert(solution.end(), row.begin(), row.end());
  // Cells off the board (a damaged record) are left where they are and play no part.
  std::vector<int> onBoard;
  for (int i : shown)
    if (i >= 0 && i < CR * CR) onBoard.push_back(i);
  const size_t before = onBoard.size();
  // A result of 0 or less leaves shown unchanged.
  if (SudokuPuzzleMaker::ShowUntilUnique(solution, CR, onBoard) <= 0) return 0;
  // Only the newly added tail is copied, which keeps the caller's order and off-board entries.
  // With shown {5, 200, 7} on side 9, before is 2; if 40 is added, shown becomes {5, 200, 7, 40}
  // and the result is 1.
  shown.insert(shown.end(), onBoard.begin() + static_cast<std::ptrdiff_t>(before), onBoard.end());
  return static_cast<int>(onBoard.size() - before);
}

std::string Sudoku::ToServiceData() const {
  if (CR <= 0) return std::string();
  const int cells = CR * CR;
  std::string s(cells, '0');
  for (int i : kownedIndex) {
    // Indices outside the board (a bad record) are skipped rather than corrupting the text.
    if (i < 0 || i >= cells) continue;
    // Replaces one character with the cell's number, so the text keeps its length only while
    // values have a single digit. A given listed twice just writes the same digit again.
    s.erase(static_cast<size_t>(i), 1);
    s.insert(static_cast<size_t>(i), std::to_string(GetNumberByIndex(i)));
  }
  return s;
}

std::string Sudoku::ToString() const {
  std::string s = "[Sudoku]";
  if (CR <= 0) {
    plat::Debug::LogError("error data");
    return s;
  }
  for (const auto& row : numbers) {
    s += "\n";
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) s += ",";
      s += std::to_string(row[i]);
    }
  }
  s += "\n";
  return s;
}

// With unlockIndex 4, puzzles up to 4 are open, 5 opens once puzzle 4 has a best time above 0, and
// 6 stays closed. A puzzle without a live chapter or without chapter user data reports locked.
bool Sudoku::IsUnLock() const {
  auto chapter = cp.lock();
  if (!chapter || !chapter->userData) return false;
  const SudokuCpUserData& u = *chapter->userData;
  if (u.unlockIndex >= index) return true;
  if (index == u.unlockIndex + 1) {
    auto it = u.sudokus.find(u.unlockIndex);
    return it != u.sudokus.end() && it->second && it->second->bestTime > 0;
  }
  return false;
}

// Does nothing unless a shared_ptr owns the object. The caller should drop its own references
// afterwards, since Parse may take the same object from the pool and overwrite it.
void Sudoku::Dispose() {
  if (auto self = weak_from_this().lock()) ObjectPoolManager::inst().ReturnPool(self);
}
