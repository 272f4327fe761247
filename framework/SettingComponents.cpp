/*
 * Registers four component classes under their own class names, so renaming a class also changes
 * the string it is looked up by.
 */
#include "framework/SettingComponents.h"

#include "framework/ColorList.h"
#include "framework/NightModeComponent.h"
#include "framework/OrvLanguageComponent.h"
#include "framework/OrvLanguageImage.h"
#include "platform/ui/Template.h"

void RegisterSettingComponents() {
#define REG(T) plat::ComponentRegistry::Register(#T, [] { return std::make_shared<T>(); })
  REG(OrvLanguageComponent);
  REG(OrvLanguageImage);
  REG(NightModeComponent);
  REG(ColorList);
#undef REG
}
