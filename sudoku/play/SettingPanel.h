// The settings panel: sound, vibration, counting-pad and number-first switches, the language, our own about
// panel, and the ways to reach the maker (contact by mail, more games). Its children are bound by path; the
// template sets the two links.
#pragma once

#include <string>
#include <vector>

#include "framework/language/LanguageType.h"
#include "platform/ui/Dropdown.h"
#include "ui/pointer/OrvButton.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/windows/Window.h"

class SettingPanel : public Window {
  PLAT_COMPONENT(SettingPanel)
 public:
  static constexpr const char* UIPath = "SettingPanel";
  // The panel, initialised (Init) when first made.
  static SettingPanel* inst();

  plat::Ref<OrvButton> btnClose, btnClose2, btnAbout, btnContact, btnMoreGame, btnSe, btnShock, btnPad, btnNumberFirst;
  plat::Ref<OrvTweenScale> tw;
  plat::Ref<plat::GameObject> noSe, noShock, noPad, noNumberFirst;
  plat::Ref<plat::Dropdown> dd;
  // The maker's web page: a build setting read from the template; the about button shows AboutPanel instead.
  std::string myWeb = "https://www.example.com/";
  std::string email = "feedback@example.com";

  // The languages the drop-down offers, in language-type order: those the language table has texts for.
  static const std::vector<LanguageType>& Languages();
  // "mailto:{email}?subject={product name}" with the subject escaped for a URI.
  static std::string ContactLink(const std::string& email, const std::string& product);

  void DoInit() override;
  void Init();
  void hide();
  void RefreshMarks();

  void DoShow() override;
  void DoPauseKey() override { hide(); }
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;

 private:
  bool inited_ = false;
};
