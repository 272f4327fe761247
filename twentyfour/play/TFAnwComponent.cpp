/*
 * Keeps a result display and its draggable card in step. SetData writes a result to both and
 * unlocks the card; ResetToAnw blanks both and locks the card at its waiting place until SetToCard
 * runs again.
 */
#include "twentyfour/play/TFAnwComponent.h"

#include "ui/helpers/CloneRefs.h"

void TFAnwComponent::SetData(const FenShu& n) {
  if (TFNumberDragComponent* d = drager.get()) d->SetData(n);
  if (FenShuComponent* t = txt.get()) t->SetFenShu(n);
  SetToCard();
}

void TFAnwComponent::ResetToAnw() {
  if (FenShuComponent* t = txt.get()) t->SetText("?");
  TFNumberDragComponent* d = drager.get();
  if (!d) return;
  // Stopped first, since a slide that arrives sets CanDrag and would undo the lock below.
  d->StopTween();
  d->fenshu.ReZero();
  if (FenShuComponent* t = d->txt.get()) t->SetText("?");
  // Under its own parent first, so that posAnw means the same place whichever node held the card last.
  if (plat::GameObject* p = d->parent.get())
    if (d->gameObject()->parent() != p) d->gameObject()->SetParent(p, false);
  d->transform().localPosition = posAnw;
  // Taken only after the local position is set, so that reback and later slides return to the
  // waiting place.
  d->startPos = d->transform().position();
  d->reback(false);
  d->isDraging = false;
  d->CanDrag = false;
}

void TFAnwComponent::SetToCard() {
  if (TFNumberDragComponent* d = drager.get()) d->CanDrag = true;
}

void TFAnwComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "posAnw", posAnw);
  ctx.ReadRef(props, "drager", drager);
  ctx.ReadRef(props, "txt", txt);
}

void TFAnwComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  clone_refs::Remap(drager, mapObject);
  clone_refs::Remap(txt, mapObject);
}

PLAT_REGISTER_COMPONENT(TFAnwComponent);
