// Temporary folders for tests: one per test and process under the system's temporary folder, removed after,
// and the fixture that points the application's data and resources folders into one.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/LogCapture.h"

class TempFolder {
 public:
  // tag says what the folder is for; the running test's name and the process id follow, so suites running in
  // parallel and tests of the same name in two suites never share a folder. A leftover of the same name is
  // cleared first.
  explicit TempFolder(const std::string& tag = "test") {
    std::string name = tag;
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
      name += std::string("_") + info->test_suite_name() + "_" + info->name();
    name += "_" + std::to_string(::getpid());
    for (char& c : name)
      if (c == '/' || c == '\\') c = '_';  // parameterised tests name themselves "Prefix/Suite.Name/0"
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

  // Writes text to a file, making its folders.
  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A file's text; "<missing>" when it cannot be read.
  static std::string FileText(const std::filesystem::path& file) {
    return plat::Files::ReadAll(file.string()).value_or("<missing>");
  }

 private:
  std::filesystem::path path_;
};

// A test with its own temporary folder: `data` (under it) is the application's data folder, so preferences
// and saves start empty; resources are the shipped ones until UseTempResources() points them at the empty
// `res`. The log is captured. The previous folders, and the preferences read from them, come back after.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldData_ = plat::Application::persistentDataPath();
    oldRes_ = plat::Application::resourcesPath();
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(res);
    plat::Application::persistentDataPath(data.string());
    UseShippedResources();
    plat::PlayerPrefs::Reload();
  }
  void TearDown() override {
    plat::Application::persistentDataPath(oldData_);
    plat::Application::resourcesPath(oldRes_);
    plat::PlayerPrefs::Reload();
  }

  void UseShippedResources() { plat::Application::resourcesPath(PUZZLE_TEST_RESOURCES); }
  void UseTempResources() { plat::Application::resourcesPath(res.string()); }

  static void Write(const std::filesystem::path& file, const std::string& text) { TempFolder::Write(file, text); }
  static std::string FileText(const std::filesystem::path& file) { return TempFolder::FileText(file); }

  LogCapture log;
  TempFolder folder;
  const std::filesystem::path root = folder.path();
  const std::filesystem::path data = root / "data";
  const std::filesystem::path res = root / "res";

 private:
  std::string oldData_, oldRes_;
};
