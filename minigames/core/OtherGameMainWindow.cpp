/*
 * Prepares the panels a mini-game needs and hands the catalogue's lists to CalGameExt. DoInit gets
 * the panels, leaves them hidden and fills the openers that lead from a choice to a game panel.
 * The first DoShow passes over the lists and opens on the games; later shows only repaint the
 * entries.
 */
#include "minigames/core/OtherGameMainWindow.h"

#include "framework/settings/NightModeTool.h"
#include "minigames/core/CalGameExt.h"
#include "minigames/core/CalOtherGameOverPanel.h"
#include "minigames/core/ContinuePanel.h"
#include "minigames/core/OtherGame2Panel.h"
#include "minigames/core/OtherGamePanel.h"
#include "sudoku/play/StopPanel.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(OtherGameMainWindow);

void OtherGameMainWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvButton>(r, "top/topPar/top/btnCloseR");
  bigCpUI = ui_bind::Child(r, "gameUI");
  gameList = ui_bind::Get<ListView>(r, "gameUI/gameList");
  gameColors = ui_bind::Get<ColorList>(r, "gameUI/gameList");
  gameitem = ui_bind::Get<OtherGamesItem>(r, "gameUI/gameList/Viewport/item");
  modeList = ui_bind::Get<ListView>(r, "gameUI/modeList");
  modeColors = ui_bind::Get<ColorList>(r, "gameUI/modeList");
  modeitem = ui_bind::Get<OtherGamesItem>(r, "gameUI/modeList/Viewport/item");
  hardList = ui_bind::Get<ListView>(r, "gameUI/hardList");
  hardColors = ui_bind::Get<ColorList>(r, "gameUI/hardList");
  harditem = ui_bind::Get<OtherGamesItem>(r, "gameUI/hardList/Viewport/item");
}

namespace {

// Accepts null, so a creator that returns no window is simply skipped.
void Hidden(Window* w) {
  if (!w) return;
  w->gameObject()->SetActive(false);
  // The panels carry their own night colours; the shade goes behind their content rather than over it.
  if (plat::GameObject* shade = NightModeTool::CheckAndAddNight(w->gameObject())) shade->SetSiblingIndex(0);
}

template <typename W>
void CreateHidden() {
  Hidden(W::inst());
}

}  // namespace

void OtherGameMainWindow::DoInit() {
  OtherGameMainWindowAutoProduce::DoInit();
  CreateHidden<OtherGamePanel>();
  CreateHidden<OtherGame2Panel>();
  CreateHidden<CalOtherGameOverPanel>();
  CreateHidden<StopPanel>();
  CreateHidden<ContinuePanel>();
  // This panel comes through an optional hook, so the catalogue works without it.
  if (auto f = CalGameExt::Create24) Hidden(f());
  // An opener that is already set is kept, so one installed before this window's DoInit wins over
  // the default.
  if (!CalGameExt::OpenSinglePanel)
    CalGameExt::OpenSinglePanel = [](int g, int m, int h) { OtherGamePanel::inst()->SetDataAndShow(g, m, h); };
  if (!CalGameExt::OpenDoublePanel)
    CalGameExt::OpenDoublePanel = [](int g) { OtherGame2Panel::inst()->SetDataAndShow(g); };
}

void OtherGameMainWindow::DoShow() {
  if (!isFirst) {
    // The night look may have changed on the main menu since: the entries take their colours again.
    for (ListView* l : {gameList.get(), modeList.get(), hardList.get()})
      if (l)
        for (int i = 0; i < static_cast<int>(l->items.size()); ++i)
          if (auto* item = dynamic_cast<OtherGamesItem*>(l->GetListItem(i))) item->Fresh(i);
    // Returns without touching which list is active, so this path does not send the player back to
    // the game list.
    return;
  }
  isFirst = false;
  plat::Ref<OtherGameMainWindow> self(this);
  // The order is game, hard, mode, for the lists and again for the colours, unlike the game, mode,
  // hard order used elsewhere here. The three lists share one type, so a swap would still compile.
  // This call comes before OpenMainPanel so that the lists are known when it runs.
  CalGameExt::SetMainList(btnClose.get(), gameList.get(), hardList.get(), modeList.get(), gameColors.get(),
                          hardColors.get(), modeColors.get(), [self] {
                            if (self) self->close();
                          });
  CalGameExt::OpenMainPanel();
  // The first show starts at the first step: only the list of games is active.
  if (ListView* l = gameList.get()) SetActive(l->gameObject(), true);
  if (ListView* l = modeList.get()) SetActive(l->gameObject(), false);
  if (ListView* l = hardList.get()) SetActive(l->gameObject(), false);
}

void OtherGameMainWindow::close() { Hide(); }

void OtherGameMainWindow::ReLoad() {}
