// The endless run, the puzzle of the day with its preference cache, the custom puzzle and the skin: how
// each is made, saved, read back, and read from damaged files.
#include <set>

#include "PlayFixture.h"
#include "sudoku/play/SudokuPlayDriver.h"
#include "sudoku/play/UserInfoSudoku.h"

namespace {

using Entry = SudokuPlayDriver::Entry;

// Takes the endless, daily and custom modes and the skin setting through making, saving and
// loading. The usual path is that a mode's singleton makes a puzzle or a file is written by hand,
// SudokuPlayDriver plays and saves it, Restart stands for a new program start, and Load must then
// bring back the same state or deal a valid replacement. The singletons outlive a single test, so
// Restart or Fresh comes before state is read back. Boards are compared as strings of 81 digits.
class ModesTest : public PlayFixture {
 protected:
  static std::string Digits(const Sudoku& s) { return SudokuExtends::SudokuNumbersToString(s.numbers); }
  static std::set<int> Distinct(const std::vector<int>& v) { return {v.begin(), v.end()}; }
  // A solved board's digits and a list of every cell.
  static std::string Solution() { return Digits(*Puzzle(0, 1)); }
  // Builds the form the kowned field has in the saved files: the indices 0 to 80 joined by commas.
  // A file with this list leaves no cell empty.
  static std::string AllCells() {
    std::string s;
    for (int k = 0; k < 81; ++k) s += (k ? "," : "") + std::to_string(k);
    return s;
  }
  // Plays a few entries: one wrong, three right, nine seconds.
  static void PlaySome(SudokuPlayDriver& d) {
    // The list is taken once, before the entries, because a right entry removes its cell from
    // EmptyCells. At least three cells must be empty.
    std::vector<int> empty = d.EmptyCells();
    // The solution digit % 9 + 1 stays within 1 to 9 and never equals the solution: 4 becomes 5
    // and 9 becomes 1. The loop below then enters the right number in this same cell, so three
    // cells end up filled, not four.
    d.EnterAt(empty[0], d.SolutionAt(empty[0]) % 9 + 1);
    for (int i = 0; i < 3; ++i) d.EnterAt(empty[i], d.SolutionAt(empty[i]));
    d.Seconds(9);
  }
};

TEST_F(ModesTest, EndlessGivensFallLevelByLevel) {
  struct Case {
    int level, givens;
  };
  // The expected count is 72 minus the level, but not below 19: level 10 gives 62, level 52 gives
  // 20, and from level 53 on it stays at 19.
  const Case cases[] = {{1, 71}, {2, 70}, {10, 62}, {52, 20}, {53, 19}, {60, 19}, {100000, 19}};
  SudokuEndlessData& e = SudokuEndlessData::inst();
  for (const Case& c : cases) {
    EXPECT_EQ(SudokuEndlessData::GetKonwedCount(c.level), c.givens);
    e.CreateCp(c.level);
    EXPECT_EQ(e.cp, c.level);
    // The level's draw comes first; cells after it are only there to leave one solution.
    const std::vector<int>& shown = e.sudoku->kownedIndex;
    // This has to be fatal, since the next check forms an iterator c.givens places into the list
    // and would run past the end of a shorter one.
    ASSERT_GE(shown.size(), static_cast<size_t>(c.givens)) << c.level;
    EXPECT_EQ(Distinct({shown.begin(), shown.begin() + c.givens}).size(), static_cast<size_t>(c.givens)) << c.level;
    // The cells added after the draw may not repeat a drawn one either, so the whole list is
    // checked as well as its first part.
    EXPECT_EQ(Distinct(shown).size(), shown.size()) << c.level;
    EXPECT_TRUE(Sudoku::CheckIsRight(e.sudoku->numbers, 9));
    EXPECT_EQ(e.sudoku->userData->life, Life());
  }
  // The pointer is held so that object identity can be compared after NextCp. The time of 77 makes
  // the reset visible, as a fresh record would already hold 0.
  auto record = e.sudoku->userData;
  record->time = 77;
  e.NextCp();
  // The loop left the level at 100000, so the next one is 100001.
  EXPECT_EQ(e.cp, 100001);
  EXPECT_EQ(e.sudoku->userData, record) << "the record object is reused";
  EXPECT_EQ(record->time, 0) << "and reset";
  e.AgainNew();
  EXPECT_EQ(e.cp, 1);
  EXPECT_EQ(e.sudoku->kownedIndex.size(), 71u);
  // Adding one to INT_MAX would overflow a signed int, so the last level has to follow itself.
  e.cp = INT_MAX;
  e.NextCp();
  EXPECT_EQ(e.cp, INT_MAX);
}

TEST_F(ModesTest, EndlessGameSurvivesARestart) {
  // Level 5 asks for 67 givens, which leaves at most 14 empty cells for PlaySome to work on.
  SudokuEndlessData::inst().CreateCp(5);
  std::string content = Digits(*SudokuEndlessData::inst().sudoku);
  const std::vector<int> givens = SudokuEndlessData::inst().sudoku->kownedIndex;
  std::vector<int> shown, empty;
  int life = 0, score = 0;
  {
    // The driver lives in its own block and is gone before the restart. What is compared later is
    // copied out first, so the second half cannot pass by looking at the old game.
    SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Endless, SudokuEndlessData::inst().sudoku));
    PlaySome(d);
    ASSERT_TRUE(d.Save());
    empty = d.EmptyCells();
    life = d.game().life;
    score = d.game().score;
  }
  const JsonData file = Read("Data/Sudoku/endless.txt");
  std::vector<std::string> keys;
  for (auto it = file.begin(); it != file.end(); ++it) keys.push_back(it.key());
  // Comparing vectors also fixes the order of the keys, so adding, renaming or moving a field in
  // the save format fails here.
  EXPECT_EQ(keys, (std::vector<std::string>{"index", "time", "bestTime", "life", "tools", "score", "kowned", "cp",
                                            "content", "givens"}));
  EXPECT_EQ(file["cp"], 5);
  EXPECT_EQ(file["content"], content);

  Restart();
  SudokuEndlessData::inst().Load();
  EXPECT_EQ(SudokuEndlessData::inst().cp, 5);
  EXPECT_EQ(Digits(*SudokuEndlessData::inst().sudoku), content);
  // The file keeps two lists: givens holds the cells dealt at the start, kowned the cells shown by
  // now. The three cells PlaySome filled must not turn into givens, yet they must be missing from
  // the empty cells checked below.
  EXPECT_EQ(SudokuEndlessData::inst().sudoku->kownedIndex, givens) << "the givens stay givens";
  SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Endless, SudokuEndlessData::inst().sudoku));
  EXPECT_EQ(d.EmptyCells(), empty);
  EXPECT_EQ(d.game().life, life);
  EXPECT_EQ(d.game().score, score);
  EXPECT_EQ(d.game().time, 9);
}

TEST_F(ModesTest, DamagedEndlessFilesStartANewPuzzle) {
  const std::string sol = Solution();
  struct Case {
    const char* name;
    std::string text;
    bool kept;  // the saved board is played on
    int level;
  };
  // Content and cp are pasted in as raw JSON, so a case can give them a wrong type; a string has
  // to bring its own quotes, as q does. Only kowned is quoted here.
  const auto with = [&](const std::string& content, const std::string& cp, const std::string& kowned) {
    return R"({"time":5,"life":2,"kowned":")" + kowned + R"(","cp":)" + cp + R"(,"content":)" + content + "}";
  };
  const std::string q = "\"" + sol + "\"";
  // Three outcomes are told apart. Unusable content or broken JSON gives a new puzzle at level 1,
  // even where the file says 3. An unusable level alone keeps the board and falls back to level 1.
  // Too few shown cells give a new puzzle at the saved level: level 30 needs 72 - 30 = 42 of them,
  // and the file lists none.
  const Case cases[] = {
      {"valid", with(q, "3", AllCells()), true, 3},
      {"80-digit content", with("\"" + sol.substr(0, 80) + "\"", "3", AllCells()), false, 1},
      {"82-digit content", with("\"" + sol + "1\"", "3", AllCells()), false, 1},
      {"a letter in the content", with("\"x" + sol.substr(1) + "\"", "3", AllCells()), false, 1},
      {"digits but no solved board", with("\"" + std::string(81, '1') + "\"", "3", AllCells()), false, 1},
      {"content as a number", with("123456789", "3", AllCells()), false, 1},
      {"content as a list", with("[1,2,3]", "3", AllCells()), false, 1},
      {"not JSON", "endless level three", false, 1},
      {"truncated", with(q, "3", AllCells()).substr(0, 60), false, 1},
      {"level of the wrong type", with(q, "\"three\"", AllCells()), true, 1},
      {"huge level", with(q, "99999999999999999999", AllCells()), true, 1},
      {"largest level", with(q, "2147483647", AllCells()), true, INT_MAX},
      {"negative level", with(q, "-4", AllCells()), true, 1},
      {"shown cells lost", with(q, "30", ""), false, 30},
      {"shown cells off the board", with(q, "1", "81,82,83,-1"), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("Data/Sudoku/endless.txt", c.text);
    Restart();
    SudokuEndlessData& e = SudokuEndlessData::inst();
    e.Load();
    ASSERT_TRUE(e.sudoku);
    EXPECT_EQ(e.cp, c.level);
    EXPECT_TRUE(Sudoku::CheckIsRight(e.sudoku->numbers, 9));
    // The file's digits on the board mean it was kept, and different digits mean a new deal. Both
    // directions are checked by comparing with the flag.
    EXPECT_EQ(Digits(*e.sudoku) == sol, c.kept);
    SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Endless, e.sudoku));
    // Counts the shown cells, which must reach the level's number whether the board was kept or
    // dealt: the valid file shows 81 where level 3 asks for 69.
    EXPECT_GE(81 - static_cast<int>(d.EmptyCells().size()), SudokuEndlessData::GetKonwedCount(c.level));
    EXPECT_EQ(d.game().life, c.kept ? 2 : Life());

    // The next save writes a file the next start plays on.
    ASSERT_TRUE(d.Save());
    // Copied as a string before the restart, because the singleton's puzzle is replaced by the
    // following Load.
    const std::string saved = Digits(*e.sudoku);
    Restart();
    SudokuEndlessData::inst().Load();
    EXPECT_EQ(Digits(*SudokuEndlessData::inst().sudoku), saved);
    EXPECT_EQ(SudokuEndlessData::inst().cp, c.level);
  }
}

TEST_F(ModesTest, DailyCacheAcrossDays) {
  struct Case {
    const char* name;
    const char* pref;  // nullptr: no preference
    SudokuCacheInfo want;
  };
  // A readable date is kept even when it is old, and only its solved flag is dropped. A value that
  // cannot be read in full is replaced by today's date, unsolved. The case from a year ago shares
  // month and day with today, so it fails if the year is not compared.
  const Case cases[] = {
      {"none", nullptr, {2026, 3, 14, false}},
      {"solved yesterday", R"({"Year":2026,"Month":3,"Day":13,"isComplected":true})", {2026, 3, 13, false}},
      {"solved a year ago today", R"({"Year":2025,"Month":3,"Day":14,"isComplected":true})", {2025, 3, 14, false}},
      {"solved today", R"({"Year":2026,"Month":3,"Day":14,"isComplected":true})", {2026, 3, 14, true}},
      {"played today", R"({"Year":2026,"Month":3,"Day":14,"isComplected":false})", {2026, 3, 14, false}},
      {"not JSON", "daily", {2026, 3, 14, false}},
      {"an array", "[2026,3,14,true]", {2026, 3, 14, false}},
      {"wrong types", R"({"Year":"2026","Month":3,"Day":14,"isComplected":true})", {2026, 3, 14, false}},
      {"wrong flag", R"({"Year":2026,"Month":3,"Day":14,"isComplected":1})", {2026, 3, 14, false}},
      {"huge year", R"({"Year":1e40,"Month":3,"Day":14,"isComplected":true})", {2026, 3, 14, false}},
      {"year past int", R"({"Year":99999999999,"Month":3,"Day":14,"isComplected":true})", {2026, 3, 14, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the first case, which sets no preference, could find one left by an earlier
    // test.
    plat::PlayerPrefs::DeleteAll();
    if (c.pref) plat::PlayerPrefs::SetString("daily", c.pref);
    Fresh();
    int raised = 0;
    // The handler is attached after Fresh and before Init, so it hears the event of this Init and
    // no other.
    SudokuDailyInfo::inst().OnInit = [&raised] { ++raised; };
    SudokuWrap::Init();
    // The handler refers to the local counter, so it has to be removed before that counter goes
    // out of scope.
    SudokuDailyInfo::inst().OnInit = nullptr;
    const SudokuCacheInfo& got = SudokuDailyInfo::inst().cache;
    EXPECT_EQ(got.Year, c.want.Year);
    EXPECT_EQ(got.Month, c.want.Month);
    EXPECT_EQ(got.Day, c.want.Day);
    EXPECT_EQ(got.isComplected, c.want.isComplected);
    // Damaged preferences must still raise the event, and exactly once.
    EXPECT_EQ(raised, 1);
  }
}

TEST_F(ModesTest, DailyPuzzleIsKeptForItsDayOnly) {
  Restart();
  SudokuDailyInfo& daily = SudokuDailyInfo::inst();
  daily.Load();
  ASSERT_TRUE(daily.sudoku);
  const std::string first = Digits(*daily.sudoku);
  const size_t givens = daily.sudoku->kownedIndex.size();
  EXPECT_GE(givens, 36u);
  EXPECT_LE(givens, 49u);
  std::vector<int> empty;
  {
    SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Daily, daily.sudoku));
    PlaySome(d);
    ASSERT_TRUE(d.Save());
    empty = d.EmptyCells();
  }
  // Saving an unfinished game writes today's date with the flag off, which is what lets the next
  // start recognise the file as today's.
  EXPECT_EQ(plat::PlayerPrefs::GetString("daily"), R"({"Year":2026,"Month":3,"Day":14,"isComplected":false})");
  EXPECT_EQ(Read("Data/Sudoku/daily.txt")["cp"], 1);

  // Later the same day: the same game. Solving it marks the day.
  Restart();
  SudokuDailyInfo::inst().Load();
  EXPECT_EQ(Digits(*SudokuDailyInfo::inst().sudoku), first);
  {
    SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Daily, SudokuDailyInfo::inst().sudoku));
    EXPECT_EQ(d.EmptyCells(), empty);
    EXPECT_EQ(d.game().time, 9);
    for (int k : d.EmptyCells()) d.EnterAt(k, d.SolutionAt(k));
    EXPECT_TRUE(d.game().IsWin);
    // The win itself sets the flag, before Save is called.
    EXPECT_TRUE(SudokuDailyInfo::inst().cache.isComplected);
    d.Save();
  }
  // After this restart the flag can only come from the stored preference, so it shows that the win
  // was written out.
  Restart();
  EXPECT_TRUE(SudokuDailyInfo::inst().cache.isComplected);

  // The next day: the mark is gone and a valid file of yesterday still deals a new puzzle.
  today = {2026, 3, 15};
  Restart();
  EXPECT_FALSE(SudokuDailyInfo::inst().cache.isComplected);
  SudokuDailyInfo::inst().Load();
  EXPECT_NE(Digits(*SudokuDailyInfo::inst().sudoku), first);
  // No shown cells may be carried over from yesterday's game into the new puzzle.
  EXPECT_TRUE(SudokuDailyInfo::inst().sudoku->userData->kowned.empty());

  // Every count of givens from 36 to 49 is dealt, and no other.
  std::set<int> counts;
  // If the 14 values are equally likely, the chance that 400 draws miss one is about 14 ×
  // (13/14)^400, roughly 2 in 10^12.
  for (int i = 0; i < 400; ++i) counts.insert(daily.GetKonwedCount());
  EXPECT_EQ(*counts.begin(), 36);
  EXPECT_EQ(*counts.rbegin(), 49);
  // Fourteen distinct whole numbers between 36 and 49 leave no gap, so the three checks together
  // prove the full range.
  EXPECT_EQ(counts.size(), 14u);
}

TEST_F(ModesTest, DamagedDailyFilesDealANewPuzzle) {
  const std::string sol = Solution();
  // The third text holds a correct solved board, but its three shown cells are far below the 36 a
  // daily puzzle starts with, so it is refused as well.
  const std::string cases[] = {
      R"({"kowned":")" + AllCells() + R"(","cp":1,"content":")" + sol.substr(0, 80) + R"("})",
      R"({"kowned":")" + AllCells() + R"(","cp":1,"content":")" + std::string(81, '0') + R"("})",
      R"({"kowned":"1,2,3","cp":1,"content":")" + sol + R"("})",
      "{\"kowned\":\"",
      "\x01\x02\x03",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Write("Data/Sudoku/daily.txt", text);
    // The preference says today's puzzle was begun, so the date gives no reason for a new deal and
    // the file alone decides.
    plat::PlayerPrefs::SetString("daily", R"({"Year":2026,"Month":3,"Day":14,"isComplected":false})");
    Restart();
    SudokuDailyInfo::inst().Load();
    const auto& s = SudokuDailyInfo::inst().sudoku;
    ASSERT_TRUE(s);
    EXPECT_TRUE(Sudoku::CheckIsRight(s->numbers, 9));
    EXPECT_NE(Digits(*s), sol);
    EXPECT_GE(s->kownedIndex.size(), 36u);
    // Saving must replace the damaged file with the board now in play.
    EXPECT_TRUE(SudokuDailyInfo::inst().Save(false));
    EXPECT_EQ(Read("Data/Sudoku/daily.txt")["content"], Digits(*s));
  }
}

TEST_F(ModesTest, CustomPuzzleBaseIsChecked) {
  // 30 givens taken from a solved board.
  const std::string sol = Solution();
  std::string base(81, '0');
  for (int k = 0; k < 81; k += 3)
    if (k / 3 < 30) base[k] = sol[k];
  // Every third cell from 0 to 78 is taken, which makes 27. The next line adds cells 1, 4 and 7 to
  // reach the 30 the cases expect.
  ASSERT_EQ(81 - std::count(base.begin(), base.end(), '0'), 27);
  base[1] = sol[1], base[4] = sol[4], base[7] = sol[7];

  struct Case {
    const char* name;
    std::string file;
    int givens;  // -1: refused
  };
  // The letters replace cells 0 and 1, both givens, so 30 becomes 28. The refused cases have a
  // base of the wrong length or type, or none at all.
  const Case cases[] = {
      {"81 digits", R"({"content_base":")" + base + R"("})", 30},
      {"80 digits", R"({"content_base":")" + base.substr(0, 80) + R"("})", -1},
      {"82 digits", R"({"content_base":")" + base + R"(0"})", -1},
      {"a number", R"({"content_base":123})", -1},
      {"missing", R"({"content":")" + base + R"("})", -1},
      {"not JSON", "custom", -1},
      {"letters are empty cells", R"({"content_base":"ab)" + base.substr(2) + R"("})", 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("Data/Sudoku/custom.txt", c.file);
    Restart();
    // Cleared after the restart, so that the error looked for below can only come from this Load.
    log.Clear();
    SudokuCustomData& custom = SudokuCustomData::inst();
    const bool loaded = custom.Load();
    EXPECT_EQ(loaded, c.givens >= 0);
    EXPECT_EQ(log.Has(plat::LogType::Error, "数据有误，请重新设置自定义数据"), c.givens < 0);
    if (c.givens < 0) {
      EXPECT_FALSE(custom.sudoku);
      continue;
    }
    ASSERT_TRUE(custom.sudoku);
    EXPECT_EQ(custom.kownedEditor.size(), static_cast<size_t>(c.givens));
    EXPECT_EQ(custom.sudoku->kownedIndex, custom.kownedEditor);
    auto game = SudokuPlayDriver::MakeGame(ModeType::Custom, custom.sudoku);
    int first = 0;
    for (const auto& e : game->elements) {
      // In a custom game open cells have the shown type too, so the type cannot tell givens apart.
      // IsFirstKowned does that, and the loop counts it.
      EXPECT_EQ(e->type, EleType::Kowned);
      first += e->IsFirstKowned;
    }
    EXPECT_EQ(first, c.givens);
    // Cell 4 is a given in each accepted case, as the letters only touch cells 0 and 1.
    EXPECT_EQ(game->elements[4]->num, sol[4] - '0');
    EXPECT_TRUE(game->elements[4]->IsFirstKowned);
  }
}

TEST_F(ModesTest, CustomGameSurvivesARestartAndRestarts) {
  const std::string sol = Solution();
  std::string base = sol;
  for (int k = 0; k < 81; k += 2) base[k] = '0';  // odd cells given
  Restart();
  SudokuCustomData& custom = SudokuCustomData::inst();
  ASSERT_TRUE(custom.SaveBaseData(base));
  // SaveBaseData only stores the base; the puzzle exists after Load.
  EXPECT_FALSE(custom.sudoku);
  EXPECT_EQ(Read("Data/Sudoku/custom.txt"), JsonData::parse(R"({"content_base":")" + base + R"("})"));
  ASSERT_TRUE(custom.Load());
  {
    SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Custom, custom.sudoku));
    EXPECT_EQ(d.EnterAt(1, 5), Entry::Refused) << "a given cannot change";
    EXPECT_EQ(d.EnterAt(0, 9), Entry::Right) << "any number may go into an open cell";
    // An open cell can be overwritten after an entry, and the last number counts: cell 0 goes from
    // 9 to its solution digit.
    EXPECT_EQ(d.EnterAt(0, sol[0] - '0'), Entry::Right);
    EXPECT_EQ(d.EnterAt(2, 1), Entry::Right);
    d.Seconds(4);
    ASSERT_TRUE(d.Save());
  }
  JsonData file = Read("Data/Sudoku/custom.txt");
  std::string content = base;
  content[0] = sol[0];
  content[2] = '1';
  EXPECT_EQ(file["content"], content);
  EXPECT_EQ(file["content_base"], base);
  EXPECT_EQ(file["time"], 4);

  // A saved grid whose givens were altered gets them back; the player's cells stay.
  file["content"] = "9" + content.substr(1, 2) + "0" + content.substr(4);
  ASSERT_TRUE(FromJson::SaveFromJsonData(file, "Data/Sudoku/custom"));
  Restart();
  ASSERT_TRUE(SudokuCustomData::inst().Load());
  const auto& s = SudokuCustomData::inst().sudoku;
  EXPECT_EQ(Digits(*s), "9" + content.substr(1)) << "cell 0 is the player's, cell 3 a given";
  auto game = SudokuPlayDriver::MakeGame(ModeType::Custom, s);
  EXPECT_EQ(game->time, 4);
  EXPECT_FALSE(game->IsWin);

  ASSERT_TRUE(SudokuCustomData::inst().ReStart());
  EXPECT_EQ(Digits(*SudokuCustomData::inst().sudoku), base);
  // The 41 even cells are open again and the 40 odd ones remain givens.
  EXPECT_EQ(SudokuCustomData::inst().sudoku->kownedIndex.size(), 40u);

  // Completing it correctly wins.
  SudokuPlayDriver d(SudokuPlayDriver::MakeGame(ModeType::Custom, SudokuCustomData::inst().sudoku, true));
  for (int k = 0; k < 81; k += 2) d.EnterAt(k, sol[k] - '0');
  EXPECT_TRUE(d.game().IsWin);
}

TEST_F(ModesTest, SkinIsAPreference) {
  struct Case {
    // The marker lies well outside the tested values because -1 is itself a stored value under
    // test.
    int stored;  // -100: none
    SkinSetting want;
  };
  // Stored numbers outside the known skins, here 4 and -1, fall back to Blue, just as a missing
  // one does.
  const Case cases[] = {{-100, SkinSetting::Blue},
                        {1, SkinSetting::Yellow},
                        {3, SkinSetting::PoketmonBall},
                        {4, SkinSetting::Blue},
                        {-1, SkinSetting::Blue}};
  for (const Case& c : cases) {
    plat::PlayerPrefs::DeleteAll();
    if (c.stored != -100) plat::PlayerPrefs::SetInt("user_info_SKIN", c.stored);
    plat::PlayerPrefs::Reload();
    UserInfoSudoku info;
    info.Init();
    EXPECT_EQ(info.skin, c.want) << c.stored;
  }
  UserInfoSudoku info;
  info.skin = SkinSetting::Colors;
  info.Save();
  plat::PlayerPrefs::Reload();
  EXPECT_EQ(plat::PlayerPrefs::GetInt("user_info_SKIN"), 2);
}

}  // namespace
