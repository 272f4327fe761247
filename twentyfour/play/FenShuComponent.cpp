/*
 * Switches one display between two layouts, a single text for whole numbers and a stacked fraction
 * with an optional whole part. The setters build on each other: SetNumber goes through SetText,
 * and SetFenShu hands whole values to SetNumber. Each of these paths sets goNum, goFenShu and
 * line69 afresh, so the previous layout never stays visible beside the new one.
 */
#include "twentyfour/play/FenShuComponent.h"

#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

// The sign counts: -6 falls to the default and gets no line.
bool FenShuComponent::HasLine69(int num) {
  switch (num) {
    case 6:
    case 9:
    case 66:
    case 69:
    case 96:
    case 99: return true;
    default: return false;
  }
}

void FenShuComponent::SetText(const std::string& str) {
  Window::SetActive(goNum.get(), true);
  Window::SetActive(goFenShu.get(), false);
  Window::SetActive(line69.get(), false);
  Window::SetText(txtZhengShu.get(), str);
}

void FenShuComponent::SetNumber(int num) {
  SetText(std::to_string(num));
  // Must follow SetText, which hides the line for any text: 9 switches it back on, 8 leaves it
  // hidden.
  Window::SetActive(line69.get(), HasLine69(num));
}

void FenShuComponent::SetFenShu(int num, int fenzi, int fenmu) {
  // A zero numerator or denominator is a whole number whatever the other field holds; showing "n/0" or "0/n"
  // would misstate the value.
  if (fenzi == 0 || fenmu == 0) {
    SetNumber(num);
    return;
  }
  Window::SetActive(goNum.get(), false);
  Window::SetActive(line69.get(), false);
  Window::SetActive(goFenShu.get(), true);
  // Blank for 0, so (0, 3, 4) reads 3/4 while (2, 1, 3) reads 2 1/3.
  if (plat::Text* f = txtZhengShuF.get()) f->text(num == 0 ? std::string() : std::to_string(num));
  // The sign belongs on the numerator whichever field carries it.
  if (fenmu < 0) {
    // Negating both keeps the value: 1/-2 shows as -1/2, and -1/-2 as 1/2.
    fenzi = -fenzi;
    fenmu = -fenmu;
  }
  Window::SetText(txtFenZi.get(), std::to_string(fenzi));
  Window::SetText(txtFenMu.get(), std::to_string(fenmu));
}

void FenShuComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "txtZhengShu", txtZhengShu);
  ctx.ReadRef(props, "txtZhengShuF", txtZhengShuF);
  ctx.ReadRef(props, "txtFenMu", txtFenMu);
  ctx.ReadRef(props, "txtFenZi", txtFenZi);
  ctx.ReadRef(props, "goNum", goNum);
  ctx.ReadRef(props, "goFenShu", goFenShu);
  ctx.ReadRef(props, "line69", line69);
}

void FenShuComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  clone_refs::Remap(txtZhengShu, mapObject);
  clone_refs::Remap(txtZhengShuF, mapObject);
  clone_refs::Remap(txtFenMu, mapObject);
  clone_refs::Remap(txtFenZi, mapObject);
  clone_refs::Remap(goNum, mapObject);
  clone_refs::Remap(goFenShu, mapObject);
  clone_refs::Remap(line69, mapObject);
}

PLAT_REGISTER_COMPONENT(FenShuComponent);
