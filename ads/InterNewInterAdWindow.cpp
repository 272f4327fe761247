/*
 * Shows one promoted app in a window, choosing the row before anything opens. ShowAd picks the row
 * and opens the window, DoInit binds the controls by path, and DoShow fills them through Present.
 */
#include "ads/InterNewInterAdWindow.h"

#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(InterNewInterAdWindow);

void InterNewInterAdWindow::ShowAd() {
  InterNewInterAdWindow* w = inst();
  if (!w->ChooseRow()) {
    // With no row to show, a window left open from an earlier showing is closed.
    if (w->isShowing) w->Hide();
    return;
  }
  w->chosen_ = true;
  w->Show();
}

void InterNewInterAdWindow::DoInit() {
  plat::GameObject* r = gameObject();
  title = ui_bind::Get<plat::Text>(r, "panel/title");
  des = ui_bind::Get<plat::Text>(r, "panel/des");
  icon = ui_bind::Get<plat::Graphic>(r, "panel/iconBg/icon");
  bigPic = ui_bind::Get<plat::Graphic>(r, "panel/bigBg/bigPic");
  btnInstall = ui_bind::Child(r, "panel/btnInstall");
  btnClose = ui_bind::Child(r, "panel/btnClose");
  HookView(this);
  if (plat::GameObject* b = btnClose.get()) SetOnClick(b, [this] { Hide(); });
}

void InterNewInterAdWindow::DoShow() {
  bool chosen = chosen_;
  // Consumed at once, so the row picked by ShowAd counts for this showing only; a later Show that
  // bypasses ShowAd picks its own.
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
  ctx.Read(props, "random", random);
  ctx.Read(props, "pos", pos);
}

void InterNewInterAdWindow::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  Window::OnCloned(map);
  RemapView(map);
  plat::RemapRef(bigPic, map);
  plat::RemapRef(btnClose, map);
}
