/*
 * Registers a factory for each screen component.
 */
#include "framework/settings/SettingComponents.h"

#include "framework/settings/ColorList.h"
#include "framework/settings/NightModeComponent.h"
#include "framework/language/OrvLanguageComponent.h"
#include "framework/language/OrvLanguageImage.h"
#include "platform/ui/Template.h"

void RegisterSettingComponents() {
// #T turns the type name into the registered string, so renaming a class also changes the name
// that templates must use.
#define REG(T) plat::ComponentRegistry::Register(#T, [] { return std::make_shared<T>(); })
  REG(OrvLanguageComponent);
  REG(OrvLanguageImage);
  REG(NightModeComponent);
  REG(ColorList);
#undef REG
}
