/*
 * Turns a light object on for flashTime seconds, at once or after a delay. Flash leads to ShowNow,
 * which lights the object and sets the timer that puts it out, and Hide stops both timers.
 */
#include "sudoku/play/SudokuEleFlashComponent.h"

#include "ui/helpers/CloneRefs.h"

namespace {
// The two timers have separate names so that ShowNow can cancel a pending switch-off without
// dropping a flash that is still waiting to start.
constexpr const char* kShow = "flashShow";
constexpr const char* kHide = "flashHide";
}  // namespace

void SudokuEleFlashComponent::Flash(float delay) {
  if (delay <= 0) {
    ShowNow();
    return;
  }
  Invoke([this] { ShowNow(); }, delay, kShow);
}

void SudokuEleFlashComponent::ShowNow() {
  if (plat::GameObject* g = light.get()) g->SetActive(true);
  // A later flash of the same cell restarts the light's time instead of cutting it short.
  CancelInvoke(kHide);
  Invoke(
      [this] {
        if (plat::GameObject* g = light.get()) g->SetActive(false);
      },
      flashTime, kHide);
}

void SudokuEleFlashComponent::Hide() {
  // The waiting start is cancelled too, or a delayed flash would light the cell again after it was
  // hidden.
  CancelInvoke(kShow);
  CancelInvoke(kHide);
  if (plat::GameObject* g = light.get()) g->SetActive(false);
}

bool SudokuEleFlashComponent::IsLit() const {
  plat::GameObject* g = light.get();
  return g && g->activeSelf();
}

void SudokuEleFlashComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "light", light);
  ctx.Read(props, "flashTime", flashTime);
}

void SudokuEleFlashComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  clone_refs::Remap(light, mapObject);
}

PLAT_REGISTER_COMPONENT(SudokuEleFlashComponent);
