/*
 * Writes the text for a language key into a UI text when the component wakes and again after each
 * language broadcast.
 */
#include "framework/language/OrvLanguageComponent.h"

#include "framework/events/EventBroader.h"
#include "framework/language/LanguageManager.h"
#include "platform/ui/Template.h"

PLAT_REGISTER_COMPONENT(OrvLanguageComponent);

void OrvLanguageComponent::Awake() {
  Agree();
  // The handler captures this, so OnDestroy has to remove it under the same key and owner. Agree
  // is virtual, so a subclass override runs here too.
  EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, [this](const std::any&) { Agree(); });
}

void OrvLanguageComponent::OnDestroy() { EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this); }

void OrvLanguageComponent::Agree() {
  if (!txt) txt = gameObject()->GetComponent<plat::Text>();
  if (plat::Text* t = txt.get()) t->text(LanguageManager::inst().GetTxt(key));
}

void OrvLanguageComponent::ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.Read(props, "key", key);
  ctx.ReadRef(props, "txt", txt);
}

// Passes the reference through the clone's object map, so that txt can follow the copied objects.
void OrvLanguageComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  plat::RemapRef(txt, mapObject);
}

PLAT_REGISTER_COMPONENT(OrvLanguageComponent);
