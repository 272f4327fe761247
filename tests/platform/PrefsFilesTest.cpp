/*
 * Checks preferences, file writes, text resources and random numbers against real files in a
 * temporary folder. PlayerPrefs is static and keeps its values between tests, so the fixture
 * points the data path at a new folder and reloads before each test. Inside a test, a Reload
 * stands for a restart and shows what reached the disk. Damaged or unreadable files are planted by
 * hand before such a Reload, and writes are detected from outside by the file's inode. The random
 * test at the end does without the fixture.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TempFolder.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
class PrefsFilesTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // A data folder that does not exist yet, as on a first start: the first write must make it.
    Application::persistentDataPath(dir.string());
    // Must come after the path is set: it drops the values a previous test left in memory and
    // reads from the new folder.
    PlayerPrefs::Reload();
  }
  const fs::path dir = data / "first-start";
};
}  // namespace

TEST_F(PrefsFilesTest, ValuesSurviveAReloadAndTypesDoNotMix) {
  PlayerPrefs::SetInt("n", 5);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "你好");
  PlayerPrefs::Reload();  // as a new process would
  EXPECT_EQ(PlayerPrefs::GetInt("n"), 5);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "你好");
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1) << "a string is not an int";
  EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
  EXPECT_TRUE(PlayerPrefs::HasKey("n"));
  PlayerPrefs::DeleteKey("n");
  EXPECT_FALSE(PlayerPrefs::HasKey("n"));
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

TEST_F(PrefsFilesTest, OnlyChangesAreWritten) {
  // Every write replaces the file by a new one, so the file's inode tells whether a write happened.
  struct stat st {};
  // Gives -1 while the file is missing. A file system may hand out a freed inode number again, so
  // each check compares with the file that stood directly before the write.
  auto id = [&] { return ::stat((dir / "prefs.json").c_str(), &st) == 0 ? static_cast<long>(st.st_ino) : -1L; };
  PlayerPrefs::SetInt("k", 1);
  long first = id();
  ASSERT_NE(first, -1);
  PlayerPrefs::SetInt("k", 1);
  EXPECT_EQ(id(), first) << "the same value again is no write";
  PlayerPrefs::SetFloat("k", 1.0f);
  EXPECT_NE(id(), first) << "another type is a change";
  long second = id();
  PlayerPrefs::SetFloat("k", 2.0f);
  EXPECT_NE(id(), second);
  PlayerPrefs::Reload();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("k"), 2.0f);
}

TEST_F(PrefsFilesTest, CorruptPreferenceFileIsKeptAsideReadsAsEmptyAndIsRepaired) {
  const std::string kept = PlayerPrefs::FilePath() + ".damaged-" + Files::LocalDate();
  // The first text does not parse, the second is valid JSON but a list instead of an object, and
  // the third nests 50000 levels deep, which could exhaust the stack of a recursive parser.
  for (const std::string& text : {std::string("{not json"), std::string("[1,2]"), std::string(50000, '[')}) {
    SCOPED_TRACE(text.substr(0, 10));
    // Also removes the copy kept in the round before; all rounds share one dated name, so an old
    // copy could otherwise be mistaken for this round's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(PlayerPrefs::FilePath()) << text;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("n", 3), 3);
    PlayerPrefs::SetInt("n", 4);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 4);
    EXPECT_EQ(Files::ReadAll(kept).value_or("?"), text) << "what was there is kept";
  }
}

TEST_F(PrefsFilesTest, AnUnreadablePreferenceFileIsLeftAsItIsAndReadAgainNextTime) {
  // (Permission bits do not stop root from reading, so a file of mode 000 is not among the cases.)
  const std::string good = "{\"n\":{\"t\":\"i\",\"v\":7}}";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> still;  // the same thing is there afterwards
  };
  // Trailing spaces keep this valid JSON, so size is the only ground for refusing it: 21 bytes of
  // text put it 21 over the cap.
  const std::string big = good + std::string(Files::kMaxPrefsBytes, ' ');
  // A plain open and read would not do here: opening a pipe for reading waits for a writer, and
  // /dev/zero never ends. The checks look at the pipe and the link themselves without following or
  // opening them.
  const Case cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "x"); },
       [](const fs::path& p) { return fs::exists(p / "x"); }},
      {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
       [](const fs::path& p) { return fs::symlink_status(p).type() == fs::file_type::fifo; }},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
      {"over the cap", [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << big; },
       [&](const fs::path& p) { return Files::Read(p, big.size()).text == big; }},
  };
  const fs::path file = PlayerPrefs::FilePath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(file);
    // Each round uses the same path, so the hold from the round before is cleared first; the file
    // must count as newly held again below.
    Files::ReleaseAll();
    PlayerPrefs::Reload();  // a new start
    EXPECT_EQ(PlayerPrefs::GetInt("n", 3), 3) << "defaults for the session";
    PlayerPrefs::SetInt("n", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 4) << "changes hold in memory";
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(c.still(file)) << "never written over";
    // Exactly one entry, although a read, a change and a DeleteAll all met the same file.
    EXPECT_EQ(Files::TakeNewlyHeld(), std::vector<std::string>{file.string()});

    // The folder case is not empty, so a plain remove would fail. For the link only the link goes,
    // not the device.
    fs::remove_all(file);
    std::ofstream(file) << good;
    // No ReleaseAll this time: reading a good file must be enough to allow writes again, which "m"
    // proves by surviving the second Reload.
    PlayerPrefs::Reload();  // readable again: the next start uses it, and writes again
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 7);
    PlayerPrefs::SetInt("m", 1);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("m"), 1);
  }
}

TEST_F(PrefsFilesTest, ABatchOfChangesIsOneWrite) {
  struct stat st {};
  auto id = [&] { return ::stat((dir / "prefs.json").c_str(), &st) == 0 ? static_cast<long>(st.st_ino) : -1L; };
  PlayerPrefs::SetInt("a", 1);
  const long before = id();
  {
    PlayerPrefs::Batch outer;
    PlayerPrefs::SetInt("a", 2);
    {
      PlayerPrefs::Batch inner;
      PlayerPrefs::SetString("b", "x");
    }
    PlayerPrefs::DeleteKey("c");
    // The inner batch has already closed here, so this also shows that only the outermost end
    // writes.
    EXPECT_EQ(id(), before) << "nothing written before the outer batch ends";
  }
  EXPECT_NE(id(), before);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "x");
  const long after = id();
  { PlayerPrefs::Batch nothing; }
  EXPECT_EQ(id(), after) << "a batch without changes writes nothing";
}

TEST_F(PrefsFilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
  std::string p = (dir / "Data/Sudoku/cp_0.txt").string();
  // Nothing in the test creates Data/Sudoku, so the first write has to make the parent folders
  // too.
  ASSERT_TRUE(Files::WriteAtomic(p, "first"));
  ASSERT_TRUE(Files::WriteAtomic(p, "second"));
  EXPECT_EQ(*Files::ReadAll(p), "second");
  int entries = 0;
  // A temporary file left beside the target by either write would make the count 2 or more.
  for (auto& e : fs::directory_iterator(dir / "Data/Sudoku")) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
  // A folder in the way: the write fails and says so.
  fs::create_directories(dir / "blocked");
  EXPECT_FALSE(Files::WriteAtomic((dir / "blocked").string(), "x"));
}

TEST_F(PrefsFilesTest, ResourcesResolveSuffixesAndRefuseEscapes) {
  Write(res / "table/Language.txt", "lang");
  UseTempResources();
  EXPECT_EQ(*Resources::LoadText("table/Language"), "lang");
  EXPECT_FALSE(Resources::LoadText("table/none"));
  // A name that climbs out with ".." gives an empty result, just like a missing one.
  EXPECT_FALSE(Resources::LoadText("../res/table/Language"));
}

TEST(RandomTest, RangesAndSeeding) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The int range excludes its upper end, giving 0 to 4, while the float range below may return
    // its upper end. With a fixed seed the 2000 draws are the same on each run.
    int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(seen.size(), 5u);
  // An empty range returns its lower end.
  EXPECT_EQ(Random::Range(3, 3), 3);
  Random::Seed(7);
  int a = Random::Range(0, 1000000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
