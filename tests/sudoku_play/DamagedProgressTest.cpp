// Damaged chapter progress is kept and told: the file is moved aside under a dated name before the chapter
// falls back to its defaults, the player gets one tip, and later saves leave the kept copy alone. Chapter
// files are known by their name only, and the leftovers of unfinished writes are cleared at start.
#include <chrono>
#include <regex>

#include "PlayFixture.h"
#include "framework/data/DamagedFiles.h"
#include "platform/ui/Graphic.h"
#include "sudoku/play/SudokuPlayDriver.h"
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
    std::string text;  // the damaged file's bytes; "/" for a folder in its place
  };
  const Case cases[] = {
      {"garbage", std::string("\xEF\xBB\xBF\x00\xFF\xFE{ not a save", 17)},
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not an object", "[1,2,3]"},
      {"no record", "{}"},
      {"a folder in its place", "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(DataFile("Data"));
    Write("Data/Sudoku/cp_0.txt", R"({"index":0,"unlockIndex":3})");
    const bool folder = c.text == "/";
    const std::string held = folder ? good : c.text;
    Write(folder ? "Data/Sudoku/cp_2.txt/inside.txt" : "Data/Sudoku/cp_2.txt", held);
    Restart();
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"Your progress in Hard could not be read and starts again"});
    ASSERT_EQ(Kept(), std::vector<std::string>{"cp_2.txt.damaged-2026-03-14"});
    // What the damaged file held, byte for byte, under its kept name.
    const std::string kept = std::string("Data/Sudoku/cp_2.txt.damaged-2026-03-14") + (folder ? "/inside.txt" : "");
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
  const fs::path data = root / "cp_games" / "data";
  plat::Application::persistentDataPath(data.string());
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
