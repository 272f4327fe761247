// Adds the night overlay (the template "night") under a screen's root object, once per object.
#pragma once
#include <string>
#include <vector>

#include "platform/Scene.h"

class NightModeTool {
 public:
  inline static const std::string resNight = "night";
  // Objects that already received an overlay (destroyed ones read as absent and are dropped).
  inline static std::vector<plat::Ref<plat::GameObject>> goes;

  // The overlay instantiated under ob, or nullptr when ob already has one (or the template is missing).
  static plat::GameObject* CheckAndAddNight(plat::GameObject* ob);
};
