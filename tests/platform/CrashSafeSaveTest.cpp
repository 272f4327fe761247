// Saving survives a process killed at any moment: a child saves two progress documents in turn as fast as it
// can, the parent kills it with SIGKILL at random moments, and the file must then hold one of the two documents
// exactly. A killed write may leave its hidden temporary file behind, never more than one per kill.
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A chapter progress record as the game saves it: chapter number, unlock mark and one record per puzzle.
std::string ProgressDocument(int chapter, int puzzles) {
  nlohmann::ordered_json doc;
  doc["index"] = chapter;
  doc["unlockIndex"] = puzzles + 1;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int i = 1; i <= puzzles; ++i) {
    std::string kowned;
    for (int k = i % 3; k < 81; k += 2) kowned += (kowned.empty() ? "" : ",") + std::to_string(k);
    list.push_back({{"index", i},
                    {"time", 60 + i * 7},
                    {"bestTime", 50 + i},
                    {"life", 3 - i % 3},
                    {"tools", i % 4},
                    {"score", i * 10},
                    {"kowned", kowned}});
  }
  doc["sudokus"] = list;
  return doc.dump(1);
}

std::vector<fs::path> TempFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(".cp_3.txt.", 0) == 0) out.push_back(e.path());
  return out;
}

TEST(CrashSafeSave, KilledWriterLeavesOldOrNewDocumentNeverTorn) {
  const TempFolder folder("crash_save");
  const fs::path dir = folder.path();
  const std::string path = (dir / "cp_3.txt").string();
  // Different sizes, so a file cut short or mixed from both shows.
  const std::string docs[2] = {ProgressDocument(3, 30), ProgressDocument(3, 120)};
  ASSERT_NE(docs[0].size(), docs[1].size());
  ASSERT_TRUE(plat::Files::WriteAtomic(path, docs[0]));

  std::mt19937 rng(20240517);
  std::uniform_int_distribution<int> delayUs(0, 5000);
  const int kKills = 200;
  int seen[2] = {0, 0};
  int changes = 0;
  int leftovers = 0;
  std::string last = docs[0];
  for (int i = 0; i < kKills; ++i) {
    // The child starts with the document the file does not hold, so every finished write changes it.
    const unsigned first = last == docs[0] ? 1 : 0;
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (unsigned n = first;; ++n) plat::Files::WriteAtomic(path, docs[n % 2]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own at kill " << i;

    std::optional<std::string> text = plat::Files::ReadAll(path);
    ASSERT_TRUE(text) << "no file after kill " << i;
    ASSERT_FALSE(text->empty()) << "empty file after kill " << i;
    ASSERT_FALSE(nlohmann::ordered_json::parse(*text, nullptr, false).is_discarded()) << "unparsable after kill " << i;
    const int which = *text == docs[0] ? 0 : *text == docs[1] ? 1 : -1;
    ASSERT_NE(which, -1) << "torn file after kill " << i << " (" << text->size() << " bytes)";
    ++seen[which];
    if (*text != last) ++changes;
    last = *text;

    // Only the write in progress at the kill can be left over; this clears it the way a start-up sweep would.
    std::vector<fs::path> temps = TempFiles(dir);
    ASSERT_LE(temps.size(), 1u) << "temporary files piling up after kill " << i;
    leftovers += static_cast<int>(temps.size());
    for (const fs::path& t : temps) fs::remove(t);
  }
  // Kills must have landed both inside writes (a temp left) and after finished ones (the content changed), or
  // the test proved nothing. How often each happens depends on the disk's flush time.
  EXPECT_GT(changes, 0);
  EXPECT_GT(leftovers, 0);
  RecordProperty("kills", kKills);
  RecordProperty("content_changes", changes);
  RecordProperty("leftover_temps", leftovers);
  std::printf("kills %d, old/new seen %d/%d, content changes %d, leftover temps %d\n", kKills, seen[0], seen[1],
              changes, leftovers);
}

}  // namespace
