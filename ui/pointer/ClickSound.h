// How pointer widgets play their click sound: through the sound manager (which honours the effects switch).
// Tests put a sink in front to see what was played.
#pragma once

#include <functional>
#include <memory>

#include "framework/sound/AudioSource.h"
#include "framework/sound/SoundClassify.h"
#include "framework/sound/SoundManager.h"

class ClickSound {
 public:
  using Sink = std::function<void(const std::shared_ptr<AudioClip>& ac, SoundClassify::SeType seType)>;
  // When set, clicks go here instead of to the sound manager.
  static Sink& TestSink() {
    static Sink sink;
    return sink;
  }
  // The clip when one is given, else the effect type.
  static void Play(const std::shared_ptr<AudioClip>& ac, SoundClassify::SeType seType) {
    if (auto& s = TestSink()) {
      s(ac, seType);
      return;
    }
    if (ac)
      SoundManager::inst()->PlaySe(ac);
    else
      SoundManager::inst()->PlaySe(seType);
  }
};
