#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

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

TEST_F(PrefsFilesTest, CorruptPreferenceFileReadsAsEmptyAndIsRepaired) {
  fs::create_directories(dir);
  std::ofstream(PlayerPrefs::FilePath()) << "{not json";
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("n", 3), 3);
  PlayerPrefs::SetInt("n", 4);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("n"), 4);
}

TEST_F(PrefsFilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
  std::string p = (dir / "Data/Sudoku/cp_0.txt").string();
  ASSERT_TRUE(Files::WriteAtomic(p, "first"));
  ASSERT_TRUE(Files::WriteAtomic(p, "second"));
  EXPECT_EQ(*Files::ReadAll(p), "second");
  int entries = 0;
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
  EXPECT_FALSE(Resources::LoadText("../res/table/Language"));
}

TEST(RandomTest, RangesAndSeeding) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(3, 3), 3);
  Random::Seed(7);
  int a = Random::Range(0, 1000000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
