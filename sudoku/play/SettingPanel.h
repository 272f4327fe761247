// The settings panel: sound and vibration switches, the language, our own about panel, and the ways to reach
// the maker (contact by mail, more games). Its template carries the component with every field set.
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

  plat::Ref<OrvButton> btnClose, btnClose2, btnAbout, btnContact, btnMoreGame, btnSe, btnShock;
  plat::Ref<OrvTweenScale> tw;
  plat::Ref<plat::GameObject> noSe, noShock;
  plat::Ref<plat::Dropdown> dd;
  // The maker's web page: a build setting read from the template; the about button shows AboutPanel instead.
  std::string myWeb = "https://www.example.com/";
  std::string email = "feedback@example.com";

  // The languages the drop-down offers, in language-type order: those the language table has texts for.
  static const std::vector<LanguageType>& Languages();
  // "mailto:{email}?subject={product name}" with the subject escaped for a URI.
  static std::string ContactLink(const std::string& email, const std::string& product);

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
