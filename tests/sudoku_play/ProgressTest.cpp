// Chapter progress files and puzzle records: start-up with and without files, the record members and their
// lenient reads, what a chapter file holds, and damaged files of every kind.
#include <climits>

#include "PlayFixture.h"
#include "sudoku/play/SudokuPlayDriver.h"

namespace {

// Puts JSON text under Data/Sudoku, runs the fixture's start-up and compares the chapters then in
// memory with literal values. A file has to be written before Restart, since Restart is the step
// that reads the folder into the manager and cache singletons. Other tests go the opposite way,
// saving a chapter and comparing the text on disk, or feed single records straight to the record
// loader. The damaged-file test joins both directions: load, play, save, load again.
class ProgressTest : public PlayFixture {};

TEST_F(ProgressTest, FirstRunWithoutFilesOpensEveryChapterAndDatesTheDailyCacheToday) {
  Restart();
  ASSERT_EQ(SudokuManager::inst().cps.size(), 6u);
  for (const auto& [n, cp] : SudokuManager::inst().cps) {
    ASSERT_TRUE(cp->userData) << n;
    EXPECT_EQ(cp->userData->unlockIndex, 1) << n;
    EXPECT_EQ(cp->userData->index, n);
    EXPECT_TRUE(cp->userData->sudokus.empty());
    // An unlockIndex of 1 opens the first puzzle and leaves the second locked, so puzzle numbers
    // count from 1 while the vector counts from 0.
    EXPECT_TRUE(cp->sudokus.front()->IsUnLock()) << n;
    EXPECT_FALSE(cp->sudokus[1]->IsUnLock()) << n;
  }
  // The date comes from the fixture's `today` through the replaced Today() source, not from the
  // system clock, so the literals hold on whatever day the suite runs.
  const SudokuCacheInfo& c = SudokuDailyInfo::inst().cache;
  EXPECT_EQ(c.Year, 2026);
  EXPECT_EQ(c.Month, 3);
  EXPECT_EQ(c.Day, 14);
  EXPECT_FALSE(c.isComplected);

  SudokuEndlessData::inst().Load();
  EXPECT_EQ(SudokuEndlessData::inst().cp, 1);
  ASSERT_TRUE(SudokuEndlessData::inst().sudoku);
  EXPECT_EQ(SudokuEndlessData::inst().sudoku->kownedIndex.size(), 71u);
  EXPECT_FALSE(Exists("Data/Sudoku")) << "start-up writes nothing";
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ProgressTest, ProgressFilesAttachToTheirChapters) {
  // No "unlockIndex": the chapter is locked. Two records of puzzle 4: the later one wins.
  Write("Data/Sudoku/cp_2.txt",
        R"({"index":2,"sudokus":[{"index":3,"time":9,"bestTime":40,"life":1,"tools":0,"score":-100,"kowned":"0,1"},)"
        R"({"index":4,"time":50},{"index":4,"time":70}]})");
  // A record without "index" belongs to the chapter its file is named after.
  Write("Data/Sudoku/cp_1.txt", R"({"unlockIndex":7})");
  // A chapter that does not exist is ignored.
  Write("Data/Sudoku/cp_9.txt", R"({"index":9,"unlockIndex":3})");
  Restart();

  auto cp2 = Cp(2)->userData;
  // A file with some content but no "unlockIndex" gives -1, unlike an absent file or a bare {},
  // which both give the fresh value 1.
  EXPECT_EQ(cp2->unlockIndex, -1);
  // Three records come in but the map is keyed by puzzle index, so the two for puzzle 4 collapse
  // into one entry.
  ASSERT_EQ(cp2->sudokus.size(), 2u);
  EXPECT_EQ(cp2->sudokus.at(4)->time, 70);
  ASSERT_TRUE(Puzzle(2, 3)->userData);
  // This compares pointers, not contents: what a game changes through the puzzle's record is then
  // what the chapter writes when it is saved.
  EXPECT_EQ(Puzzle(2, 3)->userData, cp2->sudokus.at(3)) << "the puzzle shares the chapter's record";
  EXPECT_EQ(Puzzle(2, 3)->userData->bestTime, 40);
  EXPECT_EQ(Puzzle(2, 3)->userData->kowned, (std::vector<int>{0, 1}));
  EXPECT_FALSE(Puzzle(2, 1)->IsUnLock());
  // A puzzle without a record in the file keeps a null userData, so code reading it must check
  // first.
  EXPECT_EQ(Puzzle(2, 5)->userData, nullptr);

  EXPECT_EQ(Cp(1)->userData->index, 1);
  EXPECT_EQ(Cp(1)->userData->unlockIndex, 7);
  EXPECT_EQ(Cp(0)->userData->unlockIndex, 1) << "untouched by the other files";
  EXPECT_TRUE(log.Has(plat::LogType::Error, "key is not in the dictionary,key=9"));
}

TEST_F(ProgressTest, ChapterFileHoldsSudokusOnlyWithPuzzleRecords) {
  Restart();
  SudokuCpUserData& cp3 = *Cp(3)->userData;
  // Comparing the dumped text pins the order of the members as well as their values, and shows
  // that "sudokus" is left out when there are no records.
  EXPECT_EQ(SudokuCpUserDataStore::ToJson(cp3).dump(), R"({"index":3,"unlockIndex":1})");
  // Start-up leaves no Data/Sudoku folder behind, so this first save also has to create it.
  ASSERT_TRUE(SudokuCpUserDataStore::Save(cp3));
  EXPECT_EQ(Read("Data/Sudoku/cp_3.txt").dump(), R"({"index":3,"unlockIndex":1})");
  EXPECT_TRUE(log.Has(plat::LogType::Log, "save3"));

  SudokuUserData u;
  u.index = 2;
  u.time = 61;
  u.bestTime = 59;
  u.kowned = {4, 0, 17};
  u.life = 2;
  u.tools = 1;
  u.score = -300;
  // The map key must match the record's own index, here 2, because loading files each record under
  // its index.
  cp3.sudokus[2] = std::make_shared<SudokuUserData>(u);
  ASSERT_TRUE(SudokuCpUserDataStore::Save(cp3));
  // The cell list is written as one comma-separated string in its stored order: 4, 0, 17 is not
  // sorted.
  EXPECT_EQ(Read("Data/Sudoku/cp_3.txt").dump(),
            R"({"index":3,"unlockIndex":1,"sudokus":[{"index":2,"time":61,"bestTime":59,"life":2,"tools":1,)"
            R"("score":-300,"kowned":"4,0,17"}]})");
}

TEST_F(ProgressTest, PuzzleRecordMembersReadLeniently) {
  struct Case {
    const char* record;
    // The braces in the table fill index, time, bestTime, kowned, life, tools, score and notes, in
    // that order.
    SudokuUserData want;
  };
  const int L = Life(), T = Tools();
  // For life and tools, absent or null means the default, while a value that is present but
  // unusable ("abc", true) means 0. Fractions and numbers beyond int also read as 0, yet INT_MAX
  // and INT_MIN pass unchanged. A bad item in the kowned string becomes 0 and keeps its place, so
  // "3,x,5" gives 3, 0, 5. Notes are filtered instead: keys "x" and "-1" go, [0,10,7] keeps just
  // 7, and a cell left with no notes gets no entry.
  const Case cases[] = {
      {"null", {0, 0, 0, {}, L, T, 0, {}}},
      {"{}", {0, 0, 0, {}, L, T, 0, {}}},
      {"[1,2]", {0, 0, 0, {}, L, T, 0, {}}},
      {R"({"index":5,"time":"12","life":"abc","tools":true,"score":-7})", {5, 12, 0, {}, 0, 0, -7, {}}},
      {R"({"time":1e30,"bestTime":99999999999,"score":2.5})", {0, 0, 0, {}, L, T, 0, {}}},
      {R"({"bestTime":2147483647,"score":-2147483648})", {0, 0, INT_MAX, {}, L, T, INT_MIN, {}}},
      {R"({"kowned":"3,x,5"})", {0, 0, 0, {3, 0, 5}, L, T, 0, {}}},
      {R"({"kowned":""})", {0, 0, 0, {}, L, T, 0, {}}},
      {R"({"kowned":7})", {0, 0, 0, {7}, L, T, 0, {}}},
      {R"({"kowned":[1,2,3]})", {0, 0, 0, {}, L, T, 0, {}}},
      {R"({"kowned":{"a":1}})", {0, 0, 0, {}, L, T, 0, {}}},
      {R"({"life":null,"tools":null})", {0, 0, 0, {}, L, T, 0, {}}},
      {R"({"notes":{"12":[1,5,9],"3":[2],"x":[1],"-1":[1],"4":[0,10,7],"5":"1,2","6":[]}})",
       {0, 0, 0, {}, L, T, 0, {{3, {2}}, {4, {7}}, {12, {1, 5, 9}}}}},
      {R"({"notes":[1,2]})", {0, 0, 0, {}, L, T, 0, {}}},
  };
  for (const Case& c : cases) {
    JsonData j = JsonData::parse(c.record);
    SudokuUserData u;
    // A leftover value no case expects: Load has to replace the list, even when the record has no
    // kowned member, rather than add to it.
    u.kowned = {99};
    SudokuUserDataStore::Load(u, &j);
    EXPECT_EQ(u.index, c.want.index) << c.record;
    EXPECT_EQ(u.time, c.want.time) << c.record;
    EXPECT_EQ(u.bestTime, c.want.bestTime) << c.record;
    EXPECT_EQ(u.kowned, c.want.kowned) << c.record;
    EXPECT_EQ(u.life, c.want.life) << c.record;
    EXPECT_EQ(u.tools, c.want.tools) << c.record;
    EXPECT_EQ(u.score, c.want.score) << c.record;
    EXPECT_EQ(u.notes, c.want.notes) << c.record;
  }
  SudokuUserData u;
  // A null pointer is valid input and gives the same defaults as an empty record.
  SudokuUserDataStore::Load(u, nullptr);
  EXPECT_EQ(u.life, L);
  EXPECT_EQ(SudokuUserDataStore::ToJson(u).dump(), R"({"index":0,"time":0,"bestTime":0,"life":)" + std::to_string(L) +
                                                       R"(,"tools":)" + std::to_string(T) +
                                                       R"(,"score":0,"kowned":""})")
      << "no notes member without notes";
  // Cell numbers become string keys, as JSON requires, and the notes keep the order 5, 1 in which
  // they were entered.
  u.notes = {{12, {5, 1}}};
  EXPECT_EQ(SudokuUserDataStore::ToJson(u)["notes"].dump(), R"({"12":[5,1]})");
}

TEST_F(ProgressTest, DamagedProgressFilesLoadAsDefaultsAndTheNextSaveRepairsThem) {
  // Chapter 2 had progress; its file is damaged in each way below. Chapter 0's file is fine throughout.
  struct Case {
    const char* name;
    std::string text;
    int unlockIndex;  // what chapter 2 starts with
    size_t records;
  };
  // Used only as the source of the truncated case; cutting it in half leaves the object unclosed,
  // so none of its progress is recovered.
  const std::string good = R"({"index":2,"unlockIndex":4,"sudokus":[{"index":1,"bestTime":30,"kowned":"0,1,2"}]})";
  // Text that is not a JSON object, or is an empty one, counts as no progress: unlockIndex 1, no
  // records. Once a non-empty object parses, damage stays local: a bad unlockIndex reads as 0, and
  // list entries that are not objects are dropped while an object with bad members is kept. The
  // binary case passes its length, 7, because the zero byte inside would otherwise end the string
  // early.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), 1, 0},
      {"not JSON", "this is not a save file", 1, 0},
      {"binary", std::string("\xEF\xBB\xBF\x00\xFF\xFE{", 7), 1, 0},
      {"empty file", "", 1, 0},
      {"array", "[1,2,3]", 1, 0},
      {"empty object", "{}", 1, 0},
      {"wrong types", R"({"index":"two","unlockIndex":[4],"sudokus":"none"})", 0, 0},
      {"bad records", R"({"index":2,"unlockIndex":4,"sudokus":[1,"x",null,[],{"index":2,"kowned":{"a":1}}]})", 4, 1},
      {"huge numbers", R"({"index":2,"unlockIndex":1e300,"sudokus":[{"index":99999999999999,"time":1e99}]})", 0, 1},
      {"80-digit content", R"({"index":2,"unlockIndex":2,"content":")" + std::string(80, '1') + R"("})", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case saved, so each case starts from just the two files written
    // below.
    std::filesystem::remove_all(DataFile("Data"));
    Write("Data/Sudoku/cp_0.txt", R"({"index":0,"unlockIndex":3})");
    Write("Data/Sudoku/cp_2.txt", c.text);
    Restart();
    EXPECT_EQ(Cp(0)->userData->unlockIndex, 3);
    ASSERT_TRUE(Cp(2)->userData);
    // Holds even where the file's own index is missing or is the text "two".
    EXPECT_EQ(Cp(2)->userData->index, 2);
    EXPECT_EQ(Cp(2)->userData->unlockIndex, c.unlockIndex);
    EXPECT_EQ(Cp(2)->userData->sudokus.size(), c.records);

    // Playing and saving chapter 2 writes a sound file that a new start reads back.
    auto game = SudokuPlayDriver::MakeCpGame(2, 1);
    // Some cases leave unlockIndex at 0, and the driver must still produce a game for puzzle 1.
    ASSERT_TRUE(game);
    SudokuPlayDriver d(game);
    d.Seconds(5);
    ASSERT_TRUE(d.Save());
    const JsonData saved = Read("Data/Sudoku/cp_2.txt");
    EXPECT_EQ(saved, SudokuCpUserDataStore::ToJson(*Cp(2)->userData));
    Restart();
    // Loading the saved file and serialising it again must give the same JSON, including any
    // record that survived from the damaged file.
    EXPECT_EQ(SudokuCpUserDataStore::ToJson(*Cp(2)->userData), saved);
    // No case leaves a record for puzzle 1, so its clock starts at 0 and the five seconds played
    // are the whole time.
    EXPECT_EQ(Puzzle(2, 1)->userData->time, 5);
  }
}

TEST_F(ProgressTest, OnlyFinishedProgressFilesAreRead) {
  // The atomic writer's temporary file and files of other kinds sit beside the progress files.
  Write("Data/Sudoku/.cp_1.txt.Ab12Cd", R"({"index":1,"unlockIndex":-1})");
  // The decoys carry -1 because a fresh chapter has 1: reading any of them by mistake would show
  // in the checks below.
  Write("Data/Sudoku/cp_1.bak", R"({"index":1,"unlockIndex":-1})");
  Write("Data/Sudoku/endless.txt", R"({"index":1,"unlockIndex":-1})");
  Write("Data/Sudoku/cp_4.TXT", R"({"index":4,"unlockIndex":-1})");
  Write("Data/Sudoku/cp_3.txt", R"({"index":3,"unlockIndex":9})");
  Restart();
  EXPECT_EQ(Cp(1)->userData->unlockIndex, 1);
  EXPECT_EQ(Cp(4)->userData->unlockIndex, 1);
  EXPECT_EQ(Cp(3)->userData->unlockIndex, 9);
  // Of the five files only cp_3.txt counts; the match is case-sensitive, so cp_4.TXT is passed
  // over.
  EXPECT_EQ(SudokuCpUserDataStore::GetCpUserDataFile().size(), 1u);
}

}  // namespace
