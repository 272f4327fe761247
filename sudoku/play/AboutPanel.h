// The about panel opened from the settings: the game's name and version, its licence and the libraries it is
// built on. Everything it says comes from the build, so it never points at a page that does not exist.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "ui/pointer/OrvButton.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/windows/Window.h"

class AboutPanel : public Window {
  PLAT_COMPONENT(AboutPanel)
 public:
  static constexpr const char* UIPath = "aboutpanel";
  static AboutPanel* inst() { return WindowInst<AboutPanel>::inst(); }

  static constexpr const char* kLicence = "MIT";
  // The libraries the game links, in the order the panel lists them.
  static const std::vector<std::string>& Libraries();
  // "SDL2, SDL2_ttf, ..." as the panel shows it.
  static std::string LibrariesText();

  plat::Ref<OrvTweenScale> tw;
  plat::Ref<OrvButton> btnClose, btnClose2;
  plat::Ref<plat::Text> txtName, txtVersion, txtLicence, txtLibs;

  void hide();
  void DoInit() override;
  void DoShow() override;
  void DoPauseKey() override { hide(); }
};
