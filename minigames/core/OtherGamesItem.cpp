/*
 * Paints a list entry from its index, working out label and colour afresh on each call, so the
 * catalogue can repaint entries after a night-mode change.
 */
#include "minigames/core/OtherGamesItem.h"

#include "framework/settings/NightModeMgr.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

PLAT_REGISTER_COMPONENT(OtherGamesItem);

void OtherGamesItem::Fresh(int index) {
  // With no title function the label is empty, which blanks the texts.
  const std::string label = OnSetTitle ? OnSetTitle(index) : std::string();
  for (auto& t : title) Window::SetText(t.get(), label);
  // The empty check also keeps the modulo below from dividing by zero. With 5 colours, entry 7
  // takes colour 2.
  if (plat::Image* i = img.get(); i && !colors.empty()) {
    plat::Color c = colors[static_cast<size_t>(index) % colors.size()];
    // At night the same hues, deeper, as the other screens' coloured buttons are.
    if (NightModeMgr::inst().IsOpen()) c = {c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a};
    // The shade is worked out from the list and not from the image, so repeated calls at night do
    // not darken it further.
    i->color = c;
  }
}

void OtherGamesItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRefList(props, "title", title);
  ctx.Read(props, "colors", colors);
  ctx.ReadRef(props, "img", img);
}

void OtherGamesItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  ListItem::OnCloned(map);
  for (auto& t : title) clone_refs::Remap(t, map);
  clone_refs::Remap(img, map);
  OnSetTitle = nullptr;
}
