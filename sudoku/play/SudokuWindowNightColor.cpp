/*
 * Gives a graphic its day or night colour, once when the component wakes and again at each night
 * mode switch event. The subscription is registered with this component as owner, and OnDestroy
 * removes it by the same key and owner.
 */
#include "sudoku/play/SudokuWindowNightColor.h"

#include "framework/events/EventBroader.h"
#include "framework/settings/NightModeMgr.h"

void SudokuWindowNightColor::Awake() {
  EventBroader::inst().AddEvent(NightModeMgr::OnSwitchEventKey, this, [this](const std::any&) { Refresh(); });
  Refresh();
}

// The handler captures this, so the subscription must not outlive the component.
void SudokuWindowNightColor::OnDestroy() { EventBroader::inst().RemoveEvent(NightModeMgr::OnSwitchEventKey, this); }

void SudokuWindowNightColor::Refresh() {
  if (plat::Graphic* g = gameObject()->GetComponent<plat::Graphic>())
    g->color = NightModeMgr::inst().IsOpen() ? nightC : sunC;
}

void SudokuWindowNightColor::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.Read(props, "sunC", sunC);
  ctx.Read(props, "nightC", nightC);
}

PLAT_REGISTER_COMPONENT(SudokuWindowNightColor);
