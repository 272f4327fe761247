/*
 * Swaps the sprite of an image when the component wakes and after each language broadcast, using
 * the path that GetSpriteName returns for the key. A missing hook, image, path or picture size
 * ends Agree early with the old sprite still in place.
 */
#include "framework/language/OrvLanguageImage.h"

#include "framework/events/EventBroader.h"
#include "framework/language/LanguageManager.h"
#include "platform/ui/Template.h"
#include "platform/ui/UIDraw.h"

PLAT_REGISTER_COMPONENT(OrvLanguageImage);

void OrvLanguageImage::Awake() {
  Agree();
  EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, [this](const std::any&) { Agree(); });
}

void OrvLanguageImage::OnDestroy() { EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this); }

void OrvLanguageImage::Agree() {
  if (!img) img = gameObject()->GetComponent<plat::Image>();
  // The hook is static and shared by the instances, so it should be set before they wake;
  // otherwise they wait for the next broadcast.
  if (!GetSpriteName) return;
  plat::Image* image = img.get();
  if (!image) return;
  std::string path = GetSpriteName(key);
  if (path.empty()) return;
  // A picture the renderer does not know has no size: the image keeps what it showed.
  plat::Vec2 size = plat::PictureSize(path);
  if (size.x <= 0 || size.y <= 0) return;
  image->sprite = path;
  image->SetNativeSize();
}

void OrvLanguageImage::ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.Read(props, "key", key);
  ctx.ReadRef(props, "img", img);
}

void OrvLanguageImage::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  plat::RemapRef(img, mapObject);
}

PLAT_REGISTER_COMPONENT(OrvLanguageImage);
