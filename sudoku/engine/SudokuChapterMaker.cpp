/*
 * Builds graded sudoku chapters from one seed and writes them as text files. Minimal puzzles are
 * generated in pools; puzzles above level 1 go into chapters as they are, while level 1 puzzles
 * serve as bases that get givens added back until a target number of cells is open. One Maker
 * lives through the whole run, so its set of used keys bars repeats across chapters. Each chapter
 * is sorted by grade, then turned into ordered JSON and written one file per chapter.
 */
#include "sudoku/engine/SudokuChapterMaker.h"

#include <algorithm>
#include <set>

#include "platform/Files.h"
#include "platform/Random.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuFactor.h"
#include "utils/UtilsMathf.h"

namespace {

// Side plus givens identifies a puzzle. One character per cell is enough because values stay
// within 0 to 9.
std::string Key(const SudokuChapterPuzzle& p) {
  std::string k = std::to_string(p.cr) + ":";
  for (int v : p.Givens()) k += static_cast<char>('0' + v);
  return k;
}

// The grade is computed from the givens, so it goes stale whenever kowned changes and must be
// refreshed here.
void Regrade(SudokuChapterPuzzle& p) { p.grade = SudokuGrader::Grade(p.Givens(), p.cr); }

// Adds givens from the solution at random empty cells until `empties` cells are left open.
SudokuChapterPuzzle AddBack(const SudokuChapterPuzzle& base, int empties) {
  SudokuChapterPuzzle p = base;
  const int cells = p.cr * p.cr;
  std::vector<int> open;
  // The binary search needs kowned in ascending order, which is why it is sorted again below after
  // the new givens are appended.
  for (int i = 0; i < cells; ++i)
    if (!std::binary_search(p.kowned.begin(), p.kowned.end(), i)) open.push_back(i);
  UtilsMathf::getRandomFromArray(open);
  // For example, a 9x9 base with 24 givens has 57 open cells; a target of 49 adds 8. A base with
  // no more open cells than the target gets nothing added.
  const int add = static_cast<int>(open.size()) - empties;
  for (int k = 0; k < add; ++k) p.kowned.push_back(open[k]);
  std::sort(p.kowned.begin(), p.kowned.end());
  Regrade(p);
  return p;
}

struct Maker {
  std::set<std::string> used;  // no puzzle appears twice in the whole set

  // Marks the puzzle as used as well as testing it, so call it last in a condition: a puzzle
  // rejected by a later test would stay blocked.
  bool Take(const SudokuChapterPuzzle& p) { return used.insert(Key(p)).second; }

  // Minimal puzzles of side cr, graded.
  std::vector<SudokuChapterPuzzle> Pool(int cr, int count) {
    std::vector<SudokuChapterPuzzle> pool;
    for (int i = 0; i < count; ++i) pool.push_back(SudokuChapterMaker::MakeMinimal(cr));
    return pool;
  }

  // For each target step count, a singles-only puzzle with exactly that many open cells, made from the
  // singles-only pool puzzles by adding givens back (which keeps it singles-only and unique).
  std::vector<SudokuChapterPuzzle> Singles(const std::vector<SudokuChapterPuzzle>& pool,
                                           const std::vector<int>& targets) {
    std::vector<const SudokuChapterPuzzle*> easy;
    for (const auto& p : pool)
      if (p.grade.valid && p.grade.Level() == 1) easy.push_back(&p);
    std::vector<SudokuChapterPuzzle> out;
    if (easy.empty()) return out;
    // Carries over from one target to the next, so the bases are used in rotation instead of the
    // first one serving every target.
    size_t next = 0;
    for (int empties : targets) {
      // Each base gets up to four turns per target, with a new random choice of givens each time.
      // A target that still finds nothing is skipped, so the result can be shorter than targets.
      for (size_t tries = 0; tries < 4 * easy.size(); ++tries) {
        const SudokuChapterPuzzle& base = *easy[next++ % easy.size()];
        const int open = base.cr * base.cr - static_cast<int>(base.kowned.size());
        if (open < empties) continue;
        SudokuChapterPuzzle p = AddBack(base, empties);
        if (p.grade.Level() == 1 && Take(p)) {
          out.push_back(p);
          break;
        }
      }
    }
    return out;
  }

  // Up to count pool puzzles of the given levels, those not used yet.
  std::vector<SudokuChapterPuzzle> OfLevel(const std::vector<SudokuChapterPuzzle>& pool, int lo, int hi, size_t count) {
    std::vector<SudokuChapterPuzzle> out;
    for (const auto& p : pool) {
      if (out.size() >= count) break;
      if (p.grade.valid && p.grade.Level() >= lo && p.grade.Level() <= hi && Take(p)) out.push_back(p);
    }
    return out;
  }
};

// Steps from lo to hi, spread evenly over count puzzles.
std::vector<int> Spread(int lo, int hi, int count) {
  std::vector<int> t;
  // Multiplying before dividing keeps the integer steps even: for 40, 48, 30 the offset is 9 * i /
  // 30, so i = 3 gives 40, i = 4 gives 41 and i = 29 gives 48.
  for (int i = 0; i < count; ++i) t.push_back(lo + (hi - lo + 1) * i / count);
  return t;
}

SudokuChapterSet Chapter(int number, const std::string& name, int cr, std::vector<SudokuChapterPuzzle> puzzles) {
  std::stable_sort(puzzles.begin(), puzzles.end(),
                   [](const SudokuChapterPuzzle& a, const SudokuChapterPuzzle& b) { return a.grade < b.grade; });
  SudokuChapterSet c;
  c.number = number;
  c.name = name;
  c.cr = cr;
  c.puzzles = std::move(puzzles);
  return c;
}

}  // namespace

std::vector<int> SudokuChapterPuzzle::Givens() const {
  std::vector<int> g(solution.size(), 0);
  for (int i : kowned)
    if (i >= 0 && i < static_cast<int>(g.size())) g[i] = solution[i];
  return g;
}

SudokuChapterPuzzle SudokuChapterMaker::MakeMinimal(int cr) {
  SudokuChapterPuzzle p;
  p.cr = cr;
  const SudokuGrid grid = SudokuFactor::inst().Produce(cr);
  // The side is taken from the grid actually returned, so later index arithmetic matches the
  // solution's size.
  p.cr = static_cast<int>(grid.size());
  for (const auto& row : grid) p.solution.insert(p.solution.end(), row.begin(), row.end());
  std::vector<int> cells = p.solution;
  std::vector<int> order(cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  UtilsMathf::getRandomFromArray(order);
  // One pass is enough for minimality: removing more givens can only add solutions, so a given
  // that was needed once stays needed.
  for (int i : order) {
    const int keep = cells[i];
    cells[i] = 0;
    // A limit of 2 is enough to tell one solution from several without counting them all.
    if (SudokuCounter::CountSolutions(cells, p.cr, 2) != 1) cells[i] = keep;
  }
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) p.kowned.push_back(static_cast<int>(i));
  Regrade(p);
  return p;
}

std::vector<SudokuChapterSet> SudokuChapterMaker::Make(uint64_t seed) {
  // Must come before the first random draw. The steps below share the generator, so reordering
  // them or changing a pool size changes the puzzles that follow.
  plat::Random::Seed(seed);
  Maker m;
  std::vector<SudokuChapterSet> out;

  // 9x9: harder chapters take the rarer minimal puzzles first, easier ones are made from the rest.
  std::vector<SudokuChapterPuzzle> pool9;
  std::vector<SudokuChapterPuzzle> master, hard;
  // Stops after 60 batches of 40 even if a chapter is still short of 30.
  for (int round = 0; round < 60 && (master.size() < 30 || hard.size() < 30); ++round) {
    auto batch = m.Pool(9, 40);
    // The unsigned subtraction cannot wrap, because OfLevel returns at most the number asked for.
    auto more = m.OfLevel(batch, 3, 3, 30 - master.size());
    master.insert(master.end(), more.begin(), more.end());
    more = m.OfLevel(batch, 2, 2, 30 - hard.size());
    hard.insert(hard.end(), more.begin(), more.end());
    pool9.insert(pool9.end(), batch.begin(), batch.end());
  }
  auto easy = m.Singles(pool9, Spread(40, 48, 30));
  auto medium = m.Singles(pool9, Spread(49, 56, 30));
  out.push_back(Chapter(0, "简单", 9, easy));
  out.push_back(Chapter(1, "中等", 9, medium));
  out.push_back(Chapter(2, "困难", 9, hard));
  out.push_back(Chapter(3, "大师", 9, master));

  // 6x6: singles with fewer and fewer givens, then puzzles that need more.
  auto pool6 = m.Pool(6, 1500);
  auto six = m.OfLevel(pool6, 2, 3, 20);
  // Singles fill what the harder puzzles leave of 50: with 20 found, 30 targets are spread over 16
  // to 26.
  auto six1 = m.Singles(pool6, Spread(16, 26, 50 - static_cast<int>(six.size())));
  six.insert(six.end(), six1.begin(), six1.end());
  out.push_back(Chapter(4, "6×6", 6, six));

  // 4x4: singles only, from 6 open cells up to the fewest givens.
  auto pool4 = m.Pool(4, 300);
  out.push_back(Chapter(5, "4×4", 4, m.Singles(pool4, Spread(6, 12, 60))));
  return out;
}

nlohmann::ordered_json SudokuChapterMaker::ToJson(const SudokuChapterSet& cp) {
  nlohmann::ordered_json j;
  // Insertion order is kept, so the name comes first and puzzle 10 follows 9 instead of sorting
  // before 2.
  j["name"] = cp.name;
  for (size_t k = 0; k < cp.puzzles.size(); ++k) {
    const auto& p = cp.puzzles[k];
    std::string content, kowned;
    for (int v : p.solution) content += std::to_string(v);
    // Indices can have two digits and need a separator, unlike the digits in content: 0, 4 and 17
    // become 0|4|17.
    for (size_t i = 0; i < p.kowned.size(); ++i) kowned += (i ? "|" : "") + std::to_string(p.kowned[i]);
    j[std::to_string(k + 1)] = {{"content", content}, {"kowned", kowned}};
  }
  return j;
}

std::string SudokuChapterMaker::ToText(const SudokuChapterSet& cp) {
  const nlohmann::ordered_json j = ToJson(cp);
  std::string s = "{";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    s += first ? "\n  " : ",\n  ";
    first = false;
    // Dumping the key as JSON adds its quotes and escapes; dumping the value without an indent
    // keeps the record on one line.
    s += nlohmann::ordered_json(it.key()).dump() + ": " + it.value().dump();
  }
  s += "\n}\n";
  return s;
}

bool SudokuChapterMaker::Write(const std::vector<SudokuChapterSet>& cps, const std::string& dir, std::string& error) {
  for (const auto& cp : cps) {
    const std::string path = dir + "/cp_" + std::to_string(cp.number) + ".txt";
    // Files written before a failure stay in place.
    if (!plat::Files::WriteAtomic(path, ToText(cp))) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}
