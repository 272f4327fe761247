/*
 * Fills a list with the main-page promotion entries each time the window is shown. DoShow hands
 * the entries to the list view, and each row takes its own entry back out in OnDisplay.
 */
#include "sudoku/play/MoreGameWindow.h"

#include "sudoku/play/SettingPanel.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/UIBind.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTransform.h"

PLAT_REGISTER_COMPONENT(MoreGameItem);
PLAT_REGISTER_COMPONENT(MoreGameWindow);

void MoreGameItem::OnDisplay(const std::any& d) {
  ListItem::OnDisplay(d);
  // The type read here must match the element type of the vector that DoShow gives the list;
  // change both together.
  Window::SetText(title.get(), GetData<menu_hooks::MoreGameEntry>().title);
}

void MoreGameItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "title", title);
}

void MoreGameItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  ListItem::OnCloned(map);
  // Points a cloned row at its own text; otherwise it would keep writing to the row it was copied
  // from.
  clone_refs::Remap(title, map);
}

void MoreWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvButton>(r, "top/topPar/top/btnCloseR");
  sv = ui_bind::Get<ListView>(r, "sv");
  noApps = ui_bind::Child(r, "noApps");
}

void MoreGameWindow::DoInit() {
  MoreWindowAutoProduce::DoInit();
  SetOnClick(btnClose.get(), [this] { Close(); });
}

void MoreGameWindow::DoShow() {
  std::vector<menu_hooks::MoreGameEntry> apps = menu_hooks::MainPageApps();
  if (ListView* list = sv.get()) list->SetData(apps);
  SetActive(noApps.get(), apps.empty());
}

void MoreGameWindow::Close() { HideByTransform(nullptr, static_cast<int>(TransformType::LeftToRight)); }

void MoreGameWindow::DoPauseKey() {
  // With the settings panel showing, the back key uses a plain hide; elsewhere it slides the page
  // out as the close button does.
  if (WindowManager::inst().IsWindowShowing<SettingPanel>()) {
    Hide();
    return;
  }
  Close();
}
