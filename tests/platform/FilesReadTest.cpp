// The one bounded reader of local files: what is not a regular file, or too large, is unreadable (never absent),
// and nothing hangs on a FIFO or reads a device forever.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Log.h"

namespace fs = std::filesystem;
using plat::Files;

TEST(FilesRead, OnlyRegularFilesWithinTheCap) {
  plat::Debug::SetEcho(false);
  const fs::path dir = fs::temp_directory_path() / ("files_read_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "ok.json") << "{\"a\":1}";
  std::ofstream(dir / "big.json") << std::string(5000, 'x');
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink(dir / "ok.json", dir / "link");
  struct Case {
    const char* name;
    Files::ReadStatus status;
    const char* why;
  };
  const Case cases[] = {
      {"ok.json", Files::ReadStatus::Ok, ""},
      {"link", Files::ReadStatus::Ok, ""},  // a link to a regular file reads as that file
      {"missing.json", Files::ReadStatus::Absent, ""},
      {"folder", Files::ReadStatus::Unreadable, "not a regular file"},
      {"fifo", Files::ReadStatus::Unreadable, "not a regular file"},
      {"zero", Files::ReadStatus::Unreadable, "not a regular file"},
      {"big.json", Files::ReadStatus::Unreadable, "larger than 4096 bytes"},
  };
  Files::ReleaseAll();
  for (const Case& c : cases) {
    Files::ReadResult r = Files::Read((dir / c.name).string(), 4096);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << c.name << ": " << r.error;
    // What could not be read is never written over in this process, however its path is spelled.
    const bool unreadable = c.status == Files::ReadStatus::Unreadable;
    EXPECT_EQ(Files::IsHeld((dir / "." / c.name).string()), unreadable) << c.name;
    if (unreadable) {
      EXPECT_FALSE(Files::WriteAtomic((dir / "folder" / ".." / c.name).string(), "{}")) << c.name;
    }
  }
  EXPECT_EQ(fs::symlink_status(dir / "fifo").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::read_symlink(dir / "zero"), "/dev/zero");
  EXPECT_EQ(fs::file_size(dir / "big.json"), 5000u);
  EXPECT_EQ(Files::TakeNewlyHeld().size(), 4u);
  EXPECT_TRUE(Files::TakeNewlyHeld().empty()) << "each is given out once";
  Files::Release((dir / "big.json").string());
  EXPECT_TRUE(Files::WriteAtomic((dir / "big.json").string(), "{}")) << "a released path is written again";
  Files::ReleaseAll();
  EXPECT_EQ(Files::Read((dir / "ok.json").string(), 4096).text, "{\"a\":1}");
  EXPECT_EQ(Files::Read((dir / "ok.json").string() + "/x", 4096).status, Files::ReadStatus::Absent);
  EXPECT_FALSE(Files::ReadAll((dir / "fifo").string())) << "the general reader gives nothing for it";
  fs::remove_all(dir);
}
