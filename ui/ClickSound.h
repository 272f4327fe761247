// How pointer widgets play their click sound. The sound manager installs the two players at start-up; until
// then clicks are silent.
#pragma once

#include <functional>
#include <string>

class ClickSound {
 public:
  // Plays the effect of a sound type (0 = the first click sound).
  static std::function<void(int seType)>& PlayType() {
    static std::function<void(int)> fn;
    return fn;
  }
  // Plays an audio resource by path.
  static std::function<void(const std::string& clip)>& PlayClip() {
    static std::function<void(const std::string&)> fn;
    return fn;
  }
  // The clip when one is given, else the effect type.
  static void Play(const std::string& ac, int seType) {
    if (!ac.empty()) {
      if (auto& f = PlayClip()) f(ac);
    } else if (auto& f = PlayType()) {
      f(seType);
    }
  }
};
