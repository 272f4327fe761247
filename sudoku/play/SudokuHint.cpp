/*
 * Picks the next solving step for the board in play and turns it into cells to light and a
 * sentence to show. SudokuFindHint reduces the game to the numbers placed so far, asks the grader
 * for its steps, and keeps the first one to teach and the last one's cell as the target. The cell
 * and text functions then work from that hint alone, with rung choosing how much they reveal. No
 * function here changes the game.
 */
#include "sudoku/play/SudokuHint.h"

#include <algorithm>

#include "sudoku/play/SudokuGameData.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The pattern must not be empty, since an empty one would match at every
// position.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

const char* TechniqueKey(const SudokuStep& step) {
  switch (step.technique) {
    case SudokuTechnique::HiddenSingle: return "讲解:隐性唯一数";
    case SudokuTechnique::NakedSingle: return "讲解:唯一余数";
    case SudokuTechnique::LockedCandidates: return step.claiming ? "讲解:行列区块" : "讲解:宫内区块";
    case SudokuTechnique::NakedPair: return "讲解:显性数对";
    case SudokuTechnique::HiddenPair: return "讲解:隐性数对";
    case SudokuTechnique::NakedTriple: return "讲解:显性三数组";
    case SudokuTechnique::HiddenTriple: return "讲解:隐性三数组";
    case SudokuTechnique::XWing: return "讲解:X翼";
    case SudokuTechnique::XYWing: return "讲解:XY翼";
    case SudokuTechnique::Swordfish: return "讲解:剑鱼";
    default: return "讲解:试填";
  }
}

// The sentence of the second rung, by technique.
const char* StepKey(const SudokuStep& step) {
  // Pairs and triples share a sentence here, as do the two fish, because {tech} and {vs} supply
  // the difference.
  switch (step.technique) {
    case SudokuTechnique::HiddenSingle: return "讲解句:隐性唯一数";
    case SudokuTechnique::NakedSingle: return "讲解句:唯一余数";
    case SudokuTechnique::LockedCandidates: return step.claiming ? "讲解句:行列区块" : "讲解句:宫内区块";
    case SudokuTechnique::NakedPair:
    case SudokuTechnique::NakedTriple: return "讲解句:显性数组";
    case SudokuTechnique::HiddenPair:
    case SudokuTechnique::HiddenTriple: return "讲解句:隐性数组";
    case SudokuTechnique::XWing:
    case SudokuTechnique::Swordfish: return "讲解句:鱼";
    case SudokuTechnique::XYWing: return "讲解句:XY翼";
    default: return "讲解句:试填";
  }
}

// Regions are numbered rows first, then columns, then boxes: with cr 9, 0 to 8 are rows, 9 to 17
// columns, and 18 onwards boxes.
const char* RegionKey(int region, int cr) {
  if (region < 0) return "";
  return region < cr ? "讲解:行" : region < 2 * cr ? "讲解:列" : "讲解:宫";
}

// Region 11 with cr 9 is column 2, so its cells are 2, 11, 20 and so on. A negative region yields
// no cells, which SudokuHintCells takes as its cue to use the pattern.
std::vector<int> RegionCells(int region, int cr) {
  std::vector<int> out;
  if (region < 0) return out;
  if (region < cr) {
    for (int c = 0; c < cr; ++c) out.push_back(region * cr + c);
  } else if (region < 2 * cr) {
    for (int r = 0; r < cr; ++r) out.push_back(r * cr + region - cr);
  } else {
    // Boxes as the board's cells know them: the box of each cell.
    SudokuElement probe;
    probe.gType = SudokuElement::GridTypeOfSide(cr);
    for (int i = 0; i < cr * cr; ++i) {
      probe.x = i % cr, probe.y = i / cr;
      if (probe.currentGrid() == region - 2 * cr) out.push_back(i);
    }
  }
  return out;
}

}  // namespace

std::vector<int> SudokuPlayerBoard(const SudokuGameData& game) {
  std::vector<int> board(static_cast<size_t>(game.CR * game.CR), 0);
  for (const auto& e : game.elements)
    if (e && e->type == EleType::Kowned && e->index >= 0 && e->index < static_cast<int>(board.size()))
      board[static_cast<size_t>(e->index)] = e->num;
  return board;
}

SudokuHint SudokuFindHint(const SudokuGameData& game) {
  SudokuHint hint;
  if (!game.sudoku || game.modeType == ModeType::Custom || game.CR <= 0) return hint;
  const std::vector<SudokuStep> steps = SudokuGrader::NextSteps(SudokuPlayerBoard(game), game.CR);
  // Without a placement at the end there is no cell for the tip, so the hint goes back with target
  // -1 and Ok() false.
  if (steps.empty() || !steps.back().Places()) return hint;
  hint.step = steps.front();
  hint.target = steps.back().cell;
  return hint;
}

std::vector<int> SudokuHintCells(const SudokuHint& hint, int rung, int cr) {
  std::vector<int> out;
  if (!hint.Ok()) return out;
  if (rung <= 1) {
    out = RegionCells(hint.step.region, cr);
    if (out.empty()) out = hint.step.cells;
  } else {
    out = hint.step.cells;
    if (hint.step.Places()) out.push_back(hint.step.cell);
  }
  // The placed cell may already be part of the pattern, and unique only removes neighbours, so the
  // sort has to come first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::string SudokuHintText(const SudokuHint& hint, int rung, int cr,
                           const std::function<std::string(const std::string&)>& txt) {
  if (!hint.Ok()) return txt("讲解:无");
  const SudokuStep& s = hint.step;
  std::string out = txt(rung <= 1 ? (s.region >= 0 ? "讲解:看区域" : "讲解:看格子") : StepKey(s));
  std::string values;
  // Values 2, 5, 7 get the list separator before 5 and the "and" word before 7; a pair gets just
  // the "and" word.
  for (size_t k = 0; k < s.values.size(); ++k) {
    if (k > 0) values += txt(k + 1 == s.values.size() ? "讲解:和" : "讲解:顿号");
    values += std::to_string(s.values[k]);
  }
  // Placeholders are filled after translation, so each language can put them where its grammar
  // wants. {v} cannot match inside {vs}, because the closing brace is part of the pattern.
  ReplaceAll(out, "{tech}", txt(TechniqueKey(s)));
  ReplaceAll(out, "{region}", s.region >= 0 ? txt(RegionKey(s.region, cr)) : std::string());
  ReplaceAll(out, "{v}", std::to_string(s.value));
  ReplaceAll(out, "{vs}", values);
  return out;
}
