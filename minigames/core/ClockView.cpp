#include "minigames/core/ClockView.h"

#include "platform/ui/Graphic.h"
#include "ui/windows/Window.h"

// The clock is a framework countdown; templates name it here, where the panels that show it live.
PLAT_REGISTER_COMPONENT(CutDownBar);

namespace clock_view {

void Bind(CutDownBar* cd) {
  if (!cd) return;
  plat::GameObject* go = cd->gameObject();
  plat::Ref<plat::Text> txt;
  plat::Ref<plat::Image> fill;
  if (plat::GameObject* t = go->FindChild("txt")) txt = t->GetComponent<plat::Text>();
  if (plat::GameObject* f = go->FindChild("fill")) fill = f->GetComponent<plat::Image>();
  cd->OnText = [txt](const std::string& s) { Window::SetText(txt.get(), s); };
  cd->OnBarValue = [fill](float v) {
    if (plat::Image* i = fill.get()) i->fillAmount = v;
  };
}

}  // namespace clock_view
