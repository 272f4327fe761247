// A temporary writable data folder and resources folder per test, with the log captured.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/PlayerPrefs.h"
#include "tests/utils/LogCapture.h"

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = std::filesystem::temp_directory_path() / ("store_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    data = root / "data";
    res = root / "res";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(res);
    oldData = plat::Application::persistentDataPath();
    oldRes = plat::Application::resourcesPath();
    plat::Application::persistentDataPath(data.string());
    plat::Application::resourcesPath(res.string());
    plat::PlayerPrefs::Reload();
  }
  void TearDown() override {
    plat::Application::persistentDataPath(oldData);
    plat::Application::resourcesPath(oldRes);
    plat::PlayerPrefs::Reload();
    std::filesystem::remove_all(root);
  }

  static void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string FileText(const std::filesystem::path& p) { return plat::Files::ReadAll(p.string()).value_or("<missing>"); }

  LogCapture log;
  std::filesystem::path root, data, res;
  std::string oldData, oldRes;
};
