/*
 * Runs three switch buttons through one base class. Each derived Awake passes its button to Hook,
 * whose click handler calls the virtual Flip and then Refresh. Flip inverts the setting in its
 * manager, and Refresh reads it back to show or hide the marks. The components keep no copy of the
 * setting, which is why the poll in Update can pick up a change made elsewhere.
 */
#include "sudoku/play/SwitchButtons.h"

#include "framework/settings/NightModeMgr.h"
#include "framework/settings/ShakeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Engine.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(NightBtn);
PLAT_REGISTER_COMPONENT(SeBtn);
PLAT_REGISTER_COMPONENT(ShockBtn);

// Shows the state at once instead of waiting for the first interval to pass.
void SwitchBtnBase::OnEnable() {
  curTime = 0;
  Refresh();
}

void SwitchBtnBase::Update() {
  curTime += plat::Time::deltaTime();
  // With checkTime 2 and frames of 0.5 s, the fourth frame reaches 2.0 and refreshes. Any time
  // beyond the limit is dropped by the reset.
  if (curTime < checkTime) return;
  curTime = 0;
  Refresh();
}

// Falls back to the OrvButton on this object when none is given. OnClick is assigned, not added
// to, so the button has this one handler.
void SwitchBtnBase::Hook(OrvButton* btn) {
  if (!btn) btn = gameObject()->GetComponent<OrvButton>();
  if (!btn || hooked_ == btn) return;
  hooked_ = btn;
  plat::Ref<SwitchBtnBase> self(this);
  btn->OnClick = [self](plat::GameObject*) {
    // A click that comes after the component is gone does nothing.
    if (!self) return;
    self->Flip();
    self->Refresh();
  };
}

void NightBtn::Flip() { NightModeMgr::inst().IsOpen(!NightModeMgr::inst().IsOpen()); }
void NightBtn::Refresh() {
  bool on = NightModeMgr::inst().IsOpen();
  if (noNight) noNight->SetActive(!on);
  // Without hideHasNight, hasNight keeps whatever active state it has.
  if (hideHasNight && hasNight) hasNight->SetActive(on);
}
void NightBtn::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "noNight", noNight);
  ctx.ReadRef(props, "btnNight", btnNight);
  ctx.Read(props, "hideHasNight", hideHasNight);
  ctx.ReadRef(props, "hasNight", hasNight);
  ctx.Read(props, "checkTime", checkTime);
}
// Each object reference read in ReadTemplate is remapped here; a new one belongs in both, or the
// clone keeps the reference it was copied with.
void NightBtn::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(noNight, map);
  clone_refs::Remap(btnNight, map);
  clone_refs::Remap(hasNight, map);
}

void SeBtn::Flip() { SoundManager::inst()->IsOpenSe(!SoundManager::inst()->IsOpenSe()); }
void SeBtn::Refresh() {
  if (noSe) noSe->SetActive(!SoundManager::inst()->IsOpenSe());
}
void SeBtn::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "noSe", noSe);
  ctx.ReadRef(props, "btnSe", btnSe);
  ctx.Read(props, "checkTime", checkTime);
}
void SeBtn::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(noSe, map);
  clone_refs::Remap(btnSe, map);
}

void ShockBtn::Flip() { ShakeManager::inst().IsOpenShake(!ShakeManager::inst().IsOpenShake()); }
void ShockBtn::Refresh() {
  if (noShake) noShake->SetActive(!ShakeManager::inst().IsOpenShake());
}
void ShockBtn::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "noShake", noShake);
  ctx.ReadRef(props, "btnShake", btnShake);
  ctx.Read(props, "checkTime", checkTime);
}
void ShockBtn::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(noShake, map);
  clone_refs::Remap(btnShake, map);
}
