/*
 * Turns a row of buttons into a difficulty choice: the handlers set in Awake call Select with
 * their own index, and Select moves the marker before it reports through OnSelected.
 */
#include "minigames/core/HardBtns.h"

#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(HardBtns);

void HardBtns::Awake() {
  plat::Ref<HardBtns> self(this);
  for (size_t i = 0; i < btns.size(); ++i)
    if (OrvClickComponent* b = btns[i].get())
      b->OnClick = [self, i](plat::GameObject*) {
        if (self) self->Select(static_cast<int>(i));
      };
}

void HardBtns::ResetSelecte() {
  if (plat::GameObject* s = selected.get()) s->SetActive(false);
}

void HardBtns::Select(int i) {
  // OtherGame2Panel's keys pass 0 to 3 whatever the number of buttons, so an index past the list
  // is dropped here.
  if (i < 0 || i >= static_cast<int>(btns.size())) return;
  if (plat::GameObject* s = selected.get()) {
    if (OrvClickComponent* b = btns[static_cast<size_t>(i)].get()) s->transform().position(b->transform().position());
    s->SetActive(true);
  }
  // Calls a copy, so a listener that replaces OnSelected does not destroy the function while it
  // runs.
  if (auto f = OnSelected) f(static_cast<CalGameHardType>(i));
}

void HardBtns::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRefList(props, "btns", btns);
  ctx.ReadRef(props, "selected", selected);
}

void HardBtns::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  for (auto& b : btns) clone_refs::Remap(b, map);
  clone_refs::Remap(selected, map);
  // A clone starts without a listener; its new owner has to set one.
  OnSelected = nullptr;
}
