#include "ads/InterNewInterAdWindow.h"

PLAT_REGISTER_COMPONENT(InterNewInterAdWindow);

void InterNewInterAdWindow::ShowAd() {
  InterNewInterAdWindow* w = inst();
  if (!w->ChooseRow()) {
    if (w->isShowing) w->Hide();
    return;
  }
  w->chosen_ = true;
  w->Show();
}

void InterNewInterAdWindow::DoInit() {
  HookView(this);
  if (plat::GameObject* b = btnClose.get()) SetOnClick(b, [this] { Hide(); });
}

void InterNewInterAdWindow::DoShow() {
  bool chosen = chosen_;
  chosen_ = false;
  if (!chosen && !ChooseRow()) {
    Hide();
    return;
  }
  Present();
}

void InterNewInterAdWindow::Present() {
  ApplyTexts();
  RequestPictures(this, bigPic);
}

void InterNewInterAdWindow::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Window::ReadTemplate(props, ctx);
  ReadViewTemplate(props, ctx);
  ctx.ReadRef(props, "bigPic", bigPic);
  ctx.ReadRef(props, "btnClose", btnClose);
}

void InterNewInterAdWindow::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  Window::OnCloned(map);
  RemapView(map);
  plat::RemapRef(bigPic, map);
  plat::RemapRef(btnClose, map);
}
