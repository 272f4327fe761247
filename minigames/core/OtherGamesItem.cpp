#include "minigames/core/OtherGamesItem.h"

#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

PLAT_REGISTER_COMPONENT(OtherGamesItem);

void OtherGamesItem::Fresh(int index) {
  const std::string label = OnSetTitle ? OnSetTitle(index) : std::string();
  for (auto& t : title) Window::SetText(t.get(), label);
  if (plat::Image* i = img.get(); i && !colors.empty()) i->color = colors[static_cast<size_t>(index) % colors.size()];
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
