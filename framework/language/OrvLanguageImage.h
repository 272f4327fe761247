// Shows a picture chosen by a language key, and again on every language change. The picture's resource
// path comes from GetSpriteName; without it the image is left as it is.
#pragma once
#include <functional>
#include <string>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

class OrvLanguageImage : public plat::Component {
  PLAT_COMPONENT(OrvLanguageImage)
 public:
  std::string key;
  // The image to fill; the one on the component's own object when not set.
  plat::Ref<plat::Image> img;
  // Key -> picture resource path (for example the key followed by the current language's name).
  inline static std::function<std::string(const std::string& key)> GetSpriteName;

  // Refreshes the picture from the key.
  virtual void Agree();

  void ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
