/*
 * Fills a small window that states the game's name, version, licence and linked libraries. DoInit
 * finds the widgets by path, wires both close buttons to hide and leaves the panel inactive.
 * DoShow then writes the texts and plays the opening tween, and hide, which the pause key also
 * uses, closes with that same tween.
 */
#include "sudoku/play/AboutPanel.h"

#include "framework/language/LanguageManager.h"
#include "platform/Application.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(AboutPanel);

const std::vector<std::string>& AboutPanel::Libraries() {
  // HarfBuzz shapes the text inside SDL2_ttf; fontconfig finds the system fonts for the scripts we ship.
  static const std::vector<std::string> list = {"SDL2",    "SDL2_ttf",      "SDL2_image", "SDL2_mixer",
                                                "libcurl", "nlohmann/json", "fontconfig", "HarfBuzz (SDL2_ttf)"};
  return list;
}

std::string AboutPanel::LibrariesText() {
  std::string out;
  // The separator goes in only once out holds a name, so the text has no leading comma: "SDL2"
  // first, then ", SDL2_ttf" after it.
  for (const std::string& name : Libraries()) out += (out.empty() ? "" : ", ") + name;
  return out;
}

void AboutPanel::DoInit() {
  plat::GameObject* r = gameObject();
  tw = ui_bind::Get<OrvTweenScale>(r, "tw");
  btnClose = ui_bind::Get<OrvButton>(r, "btnClose");
  btnClose2 = ui_bind::Get<OrvButton>(r, "tw/btnClose2");
  txtName = ui_bind::Get<plat::Text>(r, "tw/name");
  txtVersion = ui_bind::Get<plat::Text>(r, "tw/version/value");
  txtLicence = ui_bind::Get<plat::Text>(r, "tw/licence/value");
  txtLibs = ui_bind::Get<plat::Text>(r, "tw/libs");
  SetOnClick(btnClose.get(), [this] { hide(); });
  SetOnClick(btnClose2.get(), [this] { hide(); });
  gameObject()->SetActive(false);
}

void AboutPanel::DoShow() {
  // The name follows the language, so it is set on every show rather than once.
  SetText(txtName.get(), LanguageManager::inst().GetTxt("游戏名称"));
  // The version is read from the running application, so there is no second copy to keep in step
  // with it.
  SetText(txtVersion.get(), plat::Application::version());
  SetText(txtLicence.get(), kLicence);
  SetText(txtLibs.get(), LibrariesText());
  ui_bind::PlayForward(tw.get());
}

void AboutPanel::hide() { ui_bind::CloseWithTween(this, tw.get(), nullptr); }
