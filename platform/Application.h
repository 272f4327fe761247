// Application-wide facts: product name, data folder, resource folder, quit request.
#pragma once
#include <string>

namespace plat {

class Application {
 public:
  static std::string productName();
  static void productName(const std::string& name);
  // Writable folder for saves and the preference file (created on first use).
  static std::string persistentDataPath();
  static void persistentDataPath(const std::string& dir);
  // Folder of shipped resources (tables, templates, sprites, sounds).
  static std::string resourcesPath();
  static void resourcesPath(const std::string& dir);
  static std::string version();
  // Creates the data folder and tries a write in it; "" when it can be written, else why not (the system's
  // reason). The result is kept for dataFolderProblem().
  static std::string CheckDataFolder();
  static std::string dataFolderProblem();  // the project version, as --version prints it
  static bool isTestBuild();
  static void isTestBuild(bool v);
  static void Quit();
  static bool quitRequested();
  static void ResetQuit();
};

}  // namespace plat
