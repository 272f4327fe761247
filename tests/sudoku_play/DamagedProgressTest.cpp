// Damaged chapter progress is kept and told: the file is moved aside under a dated name before the chapter
// falls back to its defaults, the player gets one tip, and later saves leave the kept copy alone. Chapter
// files are known by their name only, and the leftovers of unfinished writes are cleared at start. Saves that
// cannot be read at all are left where they are, and odd but readable chapter records are repaired.
#include <chrono>
#include <map>
#include <regex>

#include <sys/stat.h>

#include "PlayFixture.h"
#include "framework/data/DamagedFiles.h"
#include "platform/ui/Graphic.h"
#include "sudoku/play/SudokuPlayDriver.h"
#include "sudoku/play/UserInfoSudoku.h"
#include "ui/windows/MessageBox.h"

namespace fs = std::filesystem;

namespace {

class DamagedProgressTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    ScreensUp();
    oldLanguage = LanguageManager::inst().languageType();
    LanguageManager::inst().languageType(LanguageType::EN);
    DamagedFiles::Today() = [] { return std::string("2026-03-14"); };
    SudokuCpUserDataStore::TakeDamaged();
  }
  void TearDown() override {
    DamagedFiles::Today() = &DamagedFiles::SystemToday;
    LanguageManager::inst().languageType(oldLanguage);
    ScreensDown();
    PlayFixture::TearDown();
  }
  LanguageType oldLanguage = LanguageType::EN;
  // Texts of the message tips on screen; the tips shown so far are taken off the screen.
  static std::vector<std::string> TakeTips() {
    std::vector<std::string> out;
    for (MessageTip* t : MessageBoxManager::inst().parent->GetComponentsInChildren<MessageTip>()) {
      if (t->txt) out.push_back(t->txt->text());
      t->Hide();
    }
    return out;
  }
  // Names in Data/Sudoku other than the progress files of chapters 0..5.
  std::vector<std::string> Kept() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(DataFile("Data/Sudoku")))
      if (e.path().filename().string().find(".damaged") != std::string::npos)
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string Bytes(const std::string& rel) const { return plat::Files::ReadAll(DataFile(rel).string()).value_or("?"); }
};

TEST_F(DamagedProgressTest, EachKindOfDamageIsKeptToldOnceAndNeverWrittenOver) {
  const std::string good = R"({"index":2,"unlockIndex":4,"sudokus":[{"index":1,"bestTime":30}]})";
  struct Case {
    const char* name;
    std::string text;  // the damaged file's bytes
  };
  const Case cases[] = {
      {"garbage", std::string("\xEF\xBB\xBF\x00\xFF\xFE{ not a save", 17)},
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not an object", "[1,2,3]"},
      {"no record", "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(DataFile("Data"));
    Write("Data/Sudoku/cp_0.txt", R"({"index":0,"unlockIndex":3})");
    const std::string& held = c.text;
    Write("Data/Sudoku/cp_2.txt", held);
    Restart();
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"Your progress in Hard could not be read and starts again"});
    ASSERT_EQ(Kept(), std::vector<std::string>{"cp_2.txt.damaged-2026-03-14"});
    // What the damaged file held, byte for byte, under its kept name.
    const std::string kept = "Data/Sudoku/cp_2.txt.damaged-2026-03-14";
    EXPECT_EQ(Bytes(kept), held);
    EXPECT_FALSE(Exists("Data/Sudoku/cp_2.txt"));
    EXPECT_EQ(Cp(0)->userData->unlockIndex, 3);
    ASSERT_TRUE(Cp(2)->userData);
    EXPECT_EQ(Cp(2)->userData->index, 2);

    // Playing chapter 2 saves a new progress file beside the kept one, which stays as it was.
    {
      SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(2, 1));
      d.Seconds(5);
      ASSERT_TRUE(d.Save());
    }
    EXPECT_EQ(Read("Data/Sudoku/cp_2.txt")["index"], 2);
    Restart();
    EXPECT_TRUE(TakeTips().empty()) << "told once";
    EXPECT_EQ(Puzzle(2, 1)->userData->time, 5);
    EXPECT_EQ(Kept(), std::vector<std::string>{"cp_2.txt.damaged-2026-03-14"});
    EXPECT_EQ(Bytes(kept), held);
  }
}

TEST_F(DamagedProgressTest, UnreadableSavesAreLeftAsTheyAreToldOnceAndUsedWhenReadableAgain) {
  // Chapter 2's progress or the preferences stand behind something that cannot be read. (Permission bits do
  // not stop root from reading, so a file of mode 000 is not among the cases.)
  const std::string progress = R"({"index":2,"unlockIndex":4,"sudokus":[{"index":1,"bestTime":30}]})";
  const std::string prefs = R"({"user_info_SKIN":{"t":"i","v":1}})";
  struct Case {
    const char* name;
    bool chapter;  // chapter 2's file, else the preference file
    const char* kind;
  };
  const Case cases[] = {
      {"progress: folder", true, "folder"}, {"progress: pipe", true, "pipe"},
      {"progress: device", true, "device"}, {"progress: over the cap", true, "big"},
      {"preferences: pipe", false, "pipe"}, {"preferences: over the cap", false, "big"},
  };
  const std::string tip = "Some saves cannot be read: kept as they are, defaults used for now.";
  // A new process, which reads the player record before the progress, as the entry does.
  auto newStart = [this] {
    plat::Files::ReleaseAll();
    Fresh();
    UserInfoSudoku().Init();
    SudokuWrap::Init();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(DataFile("Data"));
    fs::remove_all(DataFile("prefs.json"));
    fs::create_directories(DataFile("Data/Sudoku"));
    const std::string rel = c.chapter ? "Data/Sudoku/cp_2.txt" : "prefs.json";
    const std::string good = c.chapter ? progress : prefs;
    const size_t cap = c.chapter ? plat::Files::kMaxSaveBytes : plat::Files::kMaxPrefsBytes;
    const std::string big = good + std::string(cap, ' ');
    const fs::path path = DataFile(rel);
    fs::create_directories(path.parent_path());
    const std::string kind = c.kind;
    if (kind == "folder") fs::create_directories(path / "inside");
    if (kind == "pipe") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (kind == "device") fs::create_symlink("/dev/zero", path);
    if (kind == "big") Write(rel, big);
    auto stillThere = [&] {
      if (kind == "folder") return fs::exists(path / "inside");
      if (kind == "pipe") return fs::symlink_status(path).type() == fs::file_type::fifo;
      if (kind == "device") return fs::is_symlink(path) && fs::read_symlink(path) == "/dev/zero";
      return plat::Files::Read(path.string(), big.size()).text == big;
    };

    newStart();
    EXPECT_EQ(TakeTips(), std::vector<std::string>{tip});
    EXPECT_TRUE(Kept().empty()) << "not damaged, so not moved aside";
    EXPECT_EQ(Cp(2)->userData->unlockIndex, 1) << "defaults";
    UserInfoSudoku skin;
    skin.Init();
    EXPECT_EQ(skin.skin, SkinSetting::Blue);
    // Play goes on; nothing replaces what could not be read.
    {
      SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(2, 1));
      d.Seconds(5);
      EXPECT_EQ(d.Save(), !c.chapter) << "the refused save is reported";
    }
    skin.skin = SkinSetting::Colors;
    skin.Save();
    EXPECT_TRUE(stillThere());
    Restart();  // the same process again
    EXPECT_TRUE(TakeTips().empty()) << "told once";
    EXPECT_TRUE(stillThere());

    fs::remove_all(path);
    Write(rel, good);
    newStart();
    EXPECT_TRUE(TakeTips().empty());
    skin.Init();
    EXPECT_EQ(Cp(2)->userData->unlockIndex, c.chapter ? 4 : 1);
    // The file's skin, or the one saved in the session when the preferences were readable throughout.
    EXPECT_EQ(skin.skin, c.chapter ? SkinSetting::Colors : SkinSetting::Yellow);
  }
}

TEST_F(DamagedProgressTest, UnreadableEndlessAndDailySavesAreToldWhenTheirModeOpens) {
  plat::Files::ReleaseAll();
  Restart();
  TakeTips();
  fs::create_directories(DataFile("Data/Sudoku"));
  for (const char* name : {"endless", "daily"})
    ASSERT_EQ(::mkfifo(DataFile(std::string("Data/Sudoku/") + name + ".txt").c_str(), 0600), 0);
  // Each is told as its mode opens, once.
  SudokuEndlessData::inst().Load();
  EXPECT_EQ(TakeTips().size(), 1u);
  SudokuDailyInfo::inst().Load();
  EXPECT_EQ(TakeTips().size(), 1u);
  SudokuEndlessData::inst().ResetState();
  SudokuEndlessData::inst().Load();
  EXPECT_TRUE(TakeTips().empty());
  ASSERT_TRUE(SudokuEndlessData::inst().sudoku);
  EXPECT_EQ(SudokuEndlessData::inst().cp, 1) << "a new run";
  EXPECT_FALSE(SudokuEndlessData::inst().Save());
  EXPECT_FALSE(SudokuDailyInfo::inst().Save(false));
  for (const char* name : {"endless", "daily"})
    EXPECT_EQ(fs::symlink_status(DataFile(std::string("Data/Sudoku/") + name + ".txt")).type(), fs::file_type::fifo);
  EXPECT_TRUE(Kept().empty());
  plat::Files::ReleaseAll();
}

TEST_F(DamagedProgressTest, OddRecordsAreRepairedKeepingSolvedPuzzlesAndBestTimes) {
  // Chapters 0 to 3 have puzzles 1 to 30, chapter 5 (the small boards) 1 to 60.
  struct Case {
    const char* name;
    int chapter;
    std::string text;
    int unlockIndex;               // after the start
    std::map<int, int> bestTimes;  // the puzzle records kept, by number
  };
  const Case cases[] = {
      {"only an index", 5, R"({"index":5})", 1, {}},
      {"unlock 0", 2, R"({"index":2,"unlockIndex":0})", 1, {}},
      {"locked, with solved puzzles",
       2,
       R"({"index":2,"unlockIndex":-1,"sudokus":[{"index":3,"bestTime":40},{"index":7,"time":5}]})",
       3,
       {{3, 40}, {7, 0}}},
      {"past the last puzzle",
       2,
       R"({"index":2,"unlockIndex":999,"sudokus":[{"index":2,"bestTime":20}]})",
       2,
       {{2, 20}}},
      {"below a solved puzzle",
       2,
       R"({"index":2,"unlockIndex":2,"sudokus":[{"index":9,"bestTime":20}]})",
       9,
       {{9, 20}}},
      {"puzzles that do not exist",
       2,
       R"({"index":2,"unlockIndex":4,"sudokus":[{"index":1,"bestTime":30},{"index":31,"bestTime":9},{"index":0}]})",
       4,
       {{1, 30}}},
      {"sound", 2, R"({"index":2,"unlockIndex":30,"sudokus":[{"index":30,"bestTime":70}]})", 30, {{30, 70}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(DataFile("Data"));
    log.Clear();
    const std::string rel = "Data/Sudoku/cp_" + std::to_string(c.chapter) + ".txt";
    Write(rel, c.text);
    Restart();
    const SudokuCpUserData& u = *Cp(c.chapter)->userData;
    EXPECT_EQ(u.unlockIndex, c.unlockIndex);
    std::map<int, int> kept;
    for (const auto& [n, r] : u.sudokus) kept[n] = r->bestTime;
    EXPECT_EQ(kept, c.bestTimes);
    EXPECT_TRUE(Puzzle(c.chapter, 1)->IsUnLock()) << "the chapter can be entered";
    EXPECT_EQ(log.Has(plat::LogType::Warning, "progress repaired"), std::string(c.name) != "sound");
    EXPECT_TRUE(TakeTips().empty()) << "nothing was lost, so nothing to tell";
  }
  // The next save of the chapter writes the repaired record, which then needs no repair.
  Write("Data/Sudoku/cp_5.txt", R"({"index":5})");
  Restart();
  ASSERT_TRUE(SudokuCpUserDataStore::Save(*Cp(5)->userData));
  log.Clear();
  Restart();
  EXPECT_EQ(Read("Data/Sudoku/cp_5.txt"), JsonData::parse(R"({"index":5,"unlockIndex":1})"));
  EXPECT_FALSE(log.Has(plat::LogType::Warning, "progress repaired"));
}

TEST_F(DamagedProgressTest, KeptCopiesAreNeverReplaced) {
  // Chapter 1 damaged twice on one day and once the next, chapter 3 once: four copies, each with its own bytes.
  Write("Data/Sudoku/cp_1.txt", "first");
  Restart();
  EXPECT_EQ(TakeTips(), std::vector<std::string>{"Your progress in Medium could not be read and starts again"});
  Write("Data/Sudoku/cp_1.txt", "second");
  Write("Data/Sudoku/cp_3.txt", "third");
  Restart();
  EXPECT_EQ(TakeTips(), std::vector<std::string>{"Your progress in Medium, Master could not be read and starts again"})
      << "one tip for both";
  DamagedFiles::Today() = [] { return std::string("2026-03-15"); };
  Write("Data/Sudoku/cp_1.txt", "fourth");
  Restart();
  EXPECT_EQ(Kept(), (std::vector<std::string>{"cp_1.txt.damaged-2026-03-14", "cp_1.txt.damaged-2026-03-14-2",
                                              "cp_1.txt.damaged-2026-03-15", "cp_3.txt.damaged-2026-03-14"}));
  EXPECT_EQ(Bytes("Data/Sudoku/cp_1.txt.damaged-2026-03-14"), "first");
  EXPECT_EQ(Bytes("Data/Sudoku/cp_1.txt.damaged-2026-03-14-2"), "second");
  EXPECT_EQ(Bytes("Data/Sudoku/cp_3.txt.damaged-2026-03-14"), "third");
  EXPECT_EQ(Bytes("Data/Sudoku/cp_1.txt.damaged-2026-03-15"), "fourth");
}

TEST_F(DamagedProgressTest, UnreadableEndlessAndDailySavesAreKeptAside) {
  struct Case {
    const char* file;
    std::string text;
    bool kept;  // moved aside: only what does not read as a store file at all
  };
  const Case cases[] = {
      {"endless", R"({"cp":7,"content":"12)", true},      {"endless", "", true},
      {"endless", R"({"cp":7,"content":"123"})", false},  // reads; the board is unusable, the level is kept
      {"daily", std::string("\x00\x01garbage", 9), true}, {"daily", "[]", true},
  };
  plat::PlayerPrefs::SetString("daily", R"({"Year":2026,"Month":3,"Day":14,"isComplected":false})");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.text);
    fs::remove_all(DataFile("Data"));
    const std::string rel = "Data/Sudoku/" + std::string(c.file) + ".txt";
    Write(rel, c.text);
    Restart();
    const bool endless = std::string(c.file) == "endless";
    if (endless) {
      SudokuEndlessData::inst().Load();
      ASSERT_TRUE(SudokuEndlessData::inst().Save());
    } else {
      SudokuDailyInfo::inst().Load();
      ASSERT_TRUE(SudokuDailyInfo::inst().Save(false));
    }
    EXPECT_TRUE(Read(rel).contains("content")) << "a new puzzle is saved";
    const std::string keptName = rel + ".damaged-2026-03-14";
    EXPECT_EQ(Exists(keptName), c.kept);
    if (c.kept) {
      EXPECT_EQ(Bytes(keptName), c.text);
    }
  }
}

TEST_F(DamagedProgressTest, ADataFolderUnderACpFolderKeepsChapterZero) {
  // The other saves beside the chapter files hold puzzle records numbered 0; a path holding "cp_" must not
  // make them chapter 0's progress.
  const fs::path nested = data / "cp_games" / "data";
  plat::Application::persistentDataPath(nested.string());
  Write("cp_games/data/Data/Sudoku/cp_0.txt", R"({"index":0,"unlockIndex":3})");
  Restart();
  SudokuEndlessData::inst().CreateCp(4);
  ASSERT_TRUE(SudokuEndlessData::inst().Save());
  SudokuDailyInfo::inst().CreateCp();
  ASSERT_TRUE(SudokuDailyInfo::inst().Save(false));
  for (int round = 0; round < 2; ++round) {
    Restart();
    EXPECT_EQ(Cp(0)->userData->unlockIndex, 3) << round;
    EXPECT_TRUE(SudokuCpUserDataStore::TakeDamaged().empty());
    std::vector<std::string> names;
    for (const std::string& f : SudokuCpUserDataStore::GetCpUserDataFile()) names.push_back(fs::path(f).filename());
    EXPECT_EQ(names, std::vector<std::string>{"cp_0.txt"});
    SudokuPlayDriver d(SudokuPlayDriver::MakeCpGame(0, 1));
    d.Seconds(3);
    ASSERT_TRUE(d.Save());
  }
  EXPECT_EQ(Read("cp_games/data/Data/Sudoku/cp_0.txt")["unlockIndex"], 3);
  EXPECT_EQ(Read("cp_games/data/Data/Sudoku/endless.txt")["cp"], 4);
}

TEST_F(DamagedProgressTest, OnlyStaleTemporariesOfTheWriterAreRemoved) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
  struct Case {
    const char* rel;
    bool stale;  // written two hours ago rather than just now
    bool removed;
  };
  const Case cases[] = {
      {"Data/Sudoku/.cp_1.txt.Ab12Cd", true, true},
      {".prefs.json.x1Y2z3", true, true},
      {"resources/sound/.click.wav.000000", true, true},
      {"Data/Sudoku/.endless.txt.Qw3rTy", false, false},  // may be a write under way
      {".config.backup", true, false},                    // hidden, but not a name the writer makes
      {"Data/Sudoku/cp_1.txt.Ab12Cd", true, false},
      {"Data/Sudoku/.cp_1.txt.Ab1", true, false},
      {"Data/Sudoku/.cp_1.txt.Ab-2Cd", true, false},
      {"Data/Sudoku/..txt.Ab12Cd", true, false},
      {"Data/Sudoku/cp_1.txt", true, false},
  };
  for (const Case& c : cases) {
    Write(c.rel, "x");
    if (c.stale) fs::last_write_time(DataFile(c.rel), old);
  }
  // A folder outside the data folder, linked from inside it: never walked into.
  const fs::path outside = root.string() + "_outside";
  fs::create_directories(outside);
  std::ofstream(outside / ".cp_2.txt.Zz99Yy") << "x";
  fs::last_write_time(outside / ".cp_2.txt.Zz99Yy", old);
  fs::create_directory_symlink(outside, DataFile("Data/linked"));

  EXPECT_EQ(DamagedFiles::RemoveStaleTemporaries(root.string()), 3);
  for (const Case& c : cases) EXPECT_EQ(Exists(c.rel), !c.removed) << c.rel;
  EXPECT_TRUE(fs::exists(outside / ".cp_2.txt.Zz99Yy"));
  fs::remove_all(outside);
  EXPECT_EQ(DamagedFiles::RemoveStaleTemporaries((root / "missing").string()), 0);
  EXPECT_EQ(DamagedFiles::RemoveStaleTemporaries(""), 0);
}

}  // namespace
