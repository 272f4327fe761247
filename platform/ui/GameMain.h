// The game program's start: command-line options and the run loop.
//
// Usage from main():
//   int main(int argc, char** argv) {
//     plat::Options opt = plat::ParseCommandLine(argc, argv);
//     return plat::RunGame(opt, [] { /* create the start scene, e.g. the entry component */ });
//   }
// RunGame applies the folders and seed, opens the window (or, with --headless, an offscreen renderer and the
// dummy audio driver), installs the canvas and the pointer event system, builds the start scene (or the widget
// gallery with --gallery or a script that starts with "scene gallery"), then runs frames until the game quits: from the
// real clock, or with --fixed-dt S exactly S seconds per frame. A --script is played one step per frame (see
// ScriptRunner.h); its failure, a bad command line or a missing script gives a non-zero exit code.
//
// Options: --headless  --data DIR  --resources DIR  --seed N  --script FILE  --fixed-dt S  --frames N
//          --shots DIR  --gallery  --size WxH (window or offscreen size, default 540x960)  --help  --version
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace plat {

class GameObject;

struct Options {
  bool headless = false;
  std::string dataDir;       // "" = the default under $XDG_DATA_HOME
  std::string resourcesDir;  // "" = the built-in resources folder
  std::optional<uint64_t> seed;
  std::string script;
  float fixedDt = 0;  // 0 = real time
  long frames = 0;    // 0 = no limit
  std::string shotsDir;
  bool gallery = false;
  int width = 540, height = 960;
  bool sizeGiven = false;  // --size: otherwise a window opens at its size of the last run
  bool help = false;
  bool version = false;
  bool verbose = false;  // every log line on stderr, not only what a user should act on
  std::string error;     // set when the command line is wrong
};

Options ParseCommandLine(int argc, char** argv);
std::string UsageText();

// Builds the widget gallery scene (resources/UI/gallery); false when the template is missing.
bool BuildGallery();

// Finds the top screen's object for relative script paths (the window system sets it).
std::function<GameObject*()>& ScriptTopScreen();

// Runs the game; returns the process exit code (0 = fine, 1 = script failed, 2 = bad start).
int RunGame(const Options& options, std::function<void()> buildStartScene);

}  // namespace plat
