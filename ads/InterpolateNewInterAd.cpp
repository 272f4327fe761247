/*
 * Presents one promoted row in a panel on request: Show picks a row through the shared view base,
 * activates the panel, writes the texts and requests both pictures, or hides the panel when there
 * is no row.
 */
#include "ads/InterpolateNewInterAd.h"

PLAT_REGISTER_COMPONENT(InterpolateNewInterAd);

void InterpolateNewInterAd::Show() {
  if (!ChooseRow()) {
    Hide();
    return;
  }
  gameObject()->SetActive(true);
  ApplyTexts();
  RequestPictures(this, banner);
}

void InterpolateNewInterAd::Hide() { gameObject()->SetActive(false); }

void InterpolateNewInterAd::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  // A "pos" in the template replaces the placement 9 set by the constructor.
  ReadViewTemplate(props, ctx);
  ctx.ReadRef(props, "banner", banner);
}

void InterpolateNewInterAd::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  RemapView(map);
  plat::RemapRef(banner, map);
}
