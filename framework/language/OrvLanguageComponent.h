// Fills a UI text from a language key, and again on every language change.
#pragma once
#include <string>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

class OrvLanguageComponent : public plat::Component {
  PLAT_COMPONENT(OrvLanguageComponent)
 public:
  std::string key;
  // The text to fill; the one on the component's own object when not set.
  plat::Ref<plat::Text> txt;

  // Refreshes the text from the key.
  virtual void Agree();

  void ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
