/*
 * Turns numbered JSON resources into chapters of puzzles and answers which puzzle is played next.
 * LoadData must run first: it fills cps, which the look-ups, the renaming and the list order all
 * read. LoadCp builds one chapter at a time and gives each puzzle a weak link back to it, which
 * the next-puzzle look-up follows.
 */
#include "sudoku/engine/SudokuManager.h"

#include <algorithm>

#include "framework/data/AssetsManager.h"
#include "framework/data/UtilsJson.h"
#include "framework/language/LanguageManager.h"
#include "platform/Log.h"
#include "utils/UtilsArray.h"
#include "utils/UtilsString.h"

namespace {
// Nine digits at most means 999999999 at the largest, which fits a 32-bit int when LoadCp converts
// the key.
bool IsDecimal(const std::string& s) {
  return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

std::string SudokuManager::CpResourcePath(int n) {
  const std::string folder = UtilsString::ReplaceAll(EDITOR_PRODUCE_PATH, RSOURCES_DIR, "");
  return folder + DirPath + "/" + CPPath + std::to_string(n);
}

void SudokuManager::LoadData() {
  // Dropping the old chapters can leave a puzzle held elsewhere with an expired chapter link, and
  // asking for its successor then gives null.
  cps.clear();
  for (int n = 0;; ++n) {
    const std::string path = CpResourcePath(n);
    const std::string text = AssetsManager::inst().LoadText(path, "");
    if (text.empty()) break;
    auto cp = std::make_shared<SudokuCp>();
    cp->index = n;
    auto user = std::make_shared<SudokuCpUserData>();
    // Makes the loaded chapter count as open: IsUnLock wants a value above 0, and a fresh record
    // holds -1.
    user->unlockIndex = 1;
    user->index = n;
    cp->userData = user;
    std::string error;
    std::optional<JsonData> doc = UtilsJson::Parse(text, &error);
    // A broken file leaves its chapter empty rather than hiding every chapter after it.
    if (!doc) plat::Debug::LogError(path + ": " + error);
    LoadCp(cp, doc ? &*doc : nullptr);
    cps[n] = cp;
  }
}

std::shared_ptr<SudokuCp> SudokuManager::GetCp(int index) const { return UtilsArray::GetKey(cps, index, true); }

std::shared_ptr<SudokuCp> SudokuManager::FindCp(int index) const {
  auto it = cps.find(index);
  return it == cps.end() ? nullptr : it->second;
}

std::shared_ptr<Sudoku> SudokuManager::FindSudoku(const SudokuCp& cp, int index) {
  for (const auto& s : cp.sudokus)
    if (s && s->index == index) return s;
  return nullptr;
}

std::shared_ptr<Sudoku> SudokuManager::GetSudoku(int cpIndex, int index) const {
  std::shared_ptr<SudokuCp> cp = GetCp(cpIndex);
  return cp ? FindSudoku(*cp, index) : nullptr;
}

void SudokuManager::ResetCpsName() {
  for (auto& [n, cp] : cps)
    if (cp) ResetName(*cp);
}

// Numbers are matched exactly: in a chapter with puzzles 1, 2 and 4, play goes from 2 to the next
// chapter and skips 4.
std::shared_ptr<Sudoku> SudokuManager::GetNextSudoku(int cpIndex, int index) const {
  // Missing chapters are expected here (the end of the catalogue), so the look-ups stay quiet.
  if (std::shared_ptr<SudokuCp> cp = FindCp(cpIndex))
    if (auto s = FindSudoku(*cp, index + 1)) return s;
  // A next chapter without a puzzle 1 counts as no next chapter, so the wrap after chapter 5 still applies.
  if (std::shared_ptr<SudokuCp> next = FindCp(cpIndex + 1))
    if (auto s = FindSudoku(*next, 1)) return s;
  // Reached only when chapter 6 offers no puzzle 1, so adding such a chapter turns the wrap off.
  if (cpIndex == FourSudokuIndex)
    if (std::shared_ptr<SudokuCp> first = FindCp(0)) return FindSudoku(*first, 1);
  return nullptr;
}

std::shared_ptr<Sudoku> SudokuManager::GetNextSudoku(const Sudoku& current) const {
  std::shared_ptr<SudokuCp> cp = current.cp.lock();
  return cp ? GetNextSudoku(cp->index, current.index) : nullptr;
}

std::vector<std::shared_ptr<SudokuCp>> SudokuManager::CpsInListOrder() const {
  std::vector<std::shared_ptr<SudokuCp>> out;
  // With chapters 0 to 6 the list reads 5, 0, 1, 2, 3, 4, 6.
  if (auto first = FindCp(FourSudokuIndex)) out.push_back(first);
  for (const auto& [n, cp] : cps)
    if (n != FourSudokuIndex) out.push_back(cp);
  return out;
}

void SudokuManager::LoadCp(const std::shared_ptr<SudokuCp>& cp, const JsonData* record) {
  if (!cp) return;
  if (!record || record->is_null()) {
    plat::Debug::LogError("jd is null");
    return;
  }
  // nameOld keeps the file's own text because ResetName looks it up again at each language change;
  // a translated name would match no key.
  cp->nameOld = UtilsJson::GetStringFromKey(record, "name", "Unkown");
  cp->name = cp->nameOld;
  ResetName(*cp);
  cp->sudokus.clear();
  for (const std::string& key : UtilsJson::GetAllKeyStrings(record)) {
    if (key.empty() || key == "name" || !IsDecimal(key)) continue;
    const JsonData* member = UtilsJson::GetJsonDataFromKey(record, key);
    if (!member) continue;
    std::shared_ptr<Sudoku> s = Sudoku::Parse(*member);
    if (!s) continue;
    s->cp = cp;
    s->index = UtilsString::ToInt(key);
    cp->sudokus.push_back(std::move(s));
  }
  // Keys may arrive in text order, with "10" before "2", so the numbers decide. Equal numbers, as
  // from "1" and "01", keep their key order, and FindSudoku returns the first.
  std::stable_sort(
      cp->sudokus.begin(), cp->sudokus.end(),
      [](const std::shared_ptr<Sudoku>& a, const std::shared_ptr<Sudoku>& b) { return a->index < b->index; });
}

std::string SudokuManager::LevelNameKey(const std::string& nameOld) {
  if (nameOld == "简单") return "cpLevel1";
  if (nameOld == "中等") return "cpLevel2";
  if (nameOld == "困难") return "cpLevel3";
  if (nameOld == "大师") return "cpLevel4";
  return "";
}

void SudokuManager::ResetName(SudokuCp& cp) {
  const std::string key = LevelNameKey(cp.nameOld);
  if (!key.empty()) cp.name = LanguageManager::inst().GetTxt(key);
}

bool SudokuManager::IsUnLock(const SudokuCp& cp) { return cp.userData && cp.userData->unlockIndex > 0; }
