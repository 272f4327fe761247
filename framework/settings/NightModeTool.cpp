/*
 * Instantiates the night template under an object unless that object is already on record.
 */
#include "framework/settings/NightModeTool.h"

#include <algorithm>

#include "platform/ui/Template.h"

plat::GameObject* NightModeTool::CheckAndAddNight(plat::GameObject* ob) {
  if (!ob) return nullptr;
  // Dropping dead references first keeps the list from growing as screens come and go.
  std::erase_if(goes, [](const plat::Ref<plat::GameObject>& r) { return !r; });
  if (std::any_of(goes.begin(), goes.end(), [ob](const plat::Ref<plat::GameObject>& r) { return r == ob; }))
    return nullptr;
  goes.emplace_back(ob);
  return plat::Templates::Instantiate(resNight, ob);
}
