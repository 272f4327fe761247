/*
 * Shows one integer as a key on the number pad: the list hands the value to OnDisplay, which
 * stores it and writes it on the label.
 */
#include "sudoku/play/GameInputItem.h"

#include <string>

#include "ui/helpers/CloneRefs.h"

void GameInputItem::OnDisplay(const std::any& d) {
  ListItem::OnDisplay(d);
  // The value is kept even when there is no label to write on.
  number = GetData<int>();
  if (plat::Text* t = txt.get()) t->text(std::to_string(number));
}

void GameInputItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "txt", txt);
  ctx.Read(props, "number", number);
  ctx.ReadRef(props, "bg", bg);
}

void GameInputItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  ListItem::OnCloned(mapObject);
  // Without this step the clone's label and background would still refer to the source key's
  // objects.
  clone_refs::Remap(txt, mapObject);
  clone_refs::Remap(bg, mapObject);
}

PLAT_REGISTER_COMPONENT(GameInputItem);
