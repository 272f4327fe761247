// The first-start coin survives a process killed at any moment: a child gives the first-start bonus on a
// fresh data folder again and again, the parent kills it with SIGKILL at random moments, and the preference
// file must then hold either no flag or the flag and the coin together.
#include <chrono>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/settings/MoneyManager.h"
#include "sudoku/play/SudokuEntry.h"
#include "tests/sudoku_play/PlayFixture.h"

namespace {

using FirstStartKillTest = PlayFixture;

TEST_F(FirstStartKillTest, NoKillKeepsTheFlagWithoutTheCoin) {
  const std::string prefs = plat::PlayerPrefs::FilePath();
  const std::string flag = SudokuEntry::FirstEntryKey();
  const std::string money = MoneyManager::CacheName();
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> delayUs(0, 10000);
  const int kKills = 150;
  int withBonus = 0;
  for (int i = 0; i < kKills; ++i) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (;;) {
        std::filesystem::remove(prefs);  // a first start every time
        plat::PlayerPrefs::Reload();
        MoneyManager::inst().Init();
        SudokuEntry::GiveFirstStartBonus();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own at kill " << i;

    std::optional<std::string> text = plat::Files::ReadAll(prefs);
    if (!text) continue;  // killed before the first write, or between the removal and the next one
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << "torn preference file after kill " << i;
    if (!doc.contains(flag)) continue;
    ASSERT_TRUE(doc.contains(money)) << "the flag without the coin after kill " << i << ": " << *text;
    ++withBonus;
  }
  // Kills must have landed after finished bonuses too, or the test proved nothing.
  EXPECT_GT(withBonus, 0);
  RecordProperty("kills", kKills);
  RecordProperty("with_bonus", withBonus);
  // The coin itself, as the child's last bonus stored it.
  plat::PlayerPrefs::Reload();
  MoneyManager::inst().Init();
  if (plat::PlayerPrefs::GetInt(flag, 0) == 1) {
    EXPECT_EQ(MoneyManager::inst().GetMoney(), 1);
  }
}

}  // namespace
