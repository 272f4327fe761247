// Program entry: parse the command line, create the platform, run the game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/ShowFPS.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Random.h"

int main(int argc, char** argv) {
  int frames = 120;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--data") plat::Application::persistentDataPath(next("--data"));
    else if (a == "--resources") plat::Application::resourcesPath(next("--resources"));
    else if (a == "--seed") plat::Random::Seed(std::strtoull(next("--seed").c_str(), nullptr, 10));
    else if (a == "--frames") frames = std::atoi(next("--frames").c_str());
  }
  // The window is not wired yet: run the engine headless for a few frames and say so.
  std::printf("%s: running the engine headless for %d frames (no window yet)\n",
              plat::Application::productName().c_str(), frames);
  ShowFPS::inst();
  for (int i = 0; i < frames; ++i) plat::Engine::inst().Step(1.0f / 60);
  std::printf("done: %ld frames\n", plat::Engine::inst().frameCount());
  return 0;
}
