/*
 * Runs a round from the dealt cards to a win or a loss. Init wires the pieces once, ResetStatus
 * deals, and from then on fills drive the round: each stores a card or an operator in a slot, and
 * checkQues evaluates the slot when its three parts are in. The first two slots put their result
 * into the row as a new card and together open the final slot, whose result raises OnWin or
 * OnLose. Row order lives in numberDragsCurrent and each card's pos, which resetAllPoses brings
 * into line before refreshCards moves the cards.
 */
#include "twentyfour/play/TwentyFourComponents.h"

#include <algorithm>

#include "platform/Log.h"
#include "twentyfour/FenShuMgr.h"
#include "ui/helpers/CloneRefs.h"
#include "utils/UtilsEvent.h"

using plat::GameObject;
using plat::Ref;
using plat::Vec2;
using plat::Vec3;

void TwentyFourComponents::Init() {
  if (inited_) return;
  inited_ = true;
  // Made before anything is hooked, as HookCard and the SetManager calls below hand this pointer
  // out.
  dragMananger = std::make_shared<DragDropManager>();
  q1.index = 0;
  q2.index = 1;
  q3.index = 2;

  poses.clear();
  // A missing anchor still takes an entry, so poses keeps the same indexes as cardPoses.
  for (auto& p : cardPoses) poses.push_back(p ? p->transform().position() : Vec3{});
  if (poses.size() < numberDrags.size()) plat::Debug::LogError("twentyfourwindow: fewer row anchors than cards");

  for (size_t i = 0; i < opDrops.size(); ++i) {
    TFOpDrogComponent* d = opDrops[i].get();
    if (!d) continue;
    // Clamped, so an operator place beyond the third would count towards the final slot.
    int slot = static_cast<int>(std::min<size_t>(i, 2));
    d->OnFill = [this, slot, d](OrvDragComponent* drag) { OnOpFill(slot, d, drag); };
  }
  for (size_t i = 0; i < numberDrops.size(); ++i) {
    OrvDropComponent* d = numberDrops[i].get();
    if (!d) continue;
    int k = static_cast<int>(i);
    d->OnFill = [this, k, d](OrvDragComponent* drag) { OnNumberFill(k, d, drag); };
  }

  for (size_t i = 0; i < numberDrags.size(); ++i)
    if (TFNumberDragComponent* c = numberDrags[i].get()) {
      c->pos = static_cast<int32_t>(i);
      HookCard(c);
    }
  // Result cards get the same handlers as dealt ones, so once in the row they drag and drop alike.
  for (TFAnwComponent* a : {anwCom1.get(), anwCom2.get()})
    if (a && a->drager) HookCard(a->drager.get());
  for (auto& r : opDrags) {
    TFOpDragComponent* t = r.get();
    if (!t) continue;
    t->SetManager(dragMananger.get());
    t->startPos = t->transform().position();
    Ref<TFOpDragComponent> tile(t);
    t->OnDragStartEventN = [this, tile](Vec2) {
      if (GameObject* p = dragingPar.get())
        if (TFOpDragComponent* x = tile.get()) x->gameObject()->SetParent(p, true);
    };
    t->OnDragEndEvent = [tile](Vec2, bool dropped) {
      if (TFOpDragComponent* x = tile.get()) {
        x->isDraging = false;
        // A tile dropped on an operator place is sent back by OnOpFill, so only a miss slides back
        // here.
        if (!dropped) x->reback(true);
      }
    };
  }

  // The six number places, then the three operator places; fill groups keep cards and tiles apart.
  for (auto& d : numberDrops)
    if (d) d->SetManager(dragMananger.get());
  for (auto& d : opDrops)
    if (d) d->SetManager(dragMananger.get());
}

void TwentyFourComponents::HookCard(TFNumberDragComponent* card) {
  card->SetManager(dragMananger.get());
  Ref<TFNumberDragComponent> self(card);
  card->OnDragStartEventN = [this, self](Vec2) {
    if (TFNumberDragComponent* c = self.get()) OnCardDragStart(c);
  };
  card->OnDragEndEventN = [this, self](Vec2, bool filled) {
    if (TFNumberDragComponent* c = self.get()) OnCardDragEnd(c, filled);
  };
}

// The anchor's position now rather than the one taken at Init: the same while the screen stands still, and
// still right if the screen was built before its first layout or has moved since.
Vec3 TwentyFourComponents::PoseAt(size_t k) const {
  if (!cardPoses.empty()) {
    // A row longer than the anchors piles up on the last one: with 4 anchors, k = 5 uses index 3.
    size_t i = std::min(k, cardPoses.size() - 1);
    if (GameObject* g = cardPoses[i].get()) return g->transform().position();
  }
  if (poses.empty()) return {};
  return poses[std::min(k, poses.size() - 1)];
}

void TwentyFourComponents::ResetStatus(const TwentyFourData& data) {
  if (!inited_) Init();
  // The anchors again: a screen built before its first layout took them at the wrong place in Init.
  for (size_t k = 0; k < cardPoses.size() && k < poses.size(); ++k)
    if (GameObject* p = cardPoses[k].get()) poses[k] = p->transform().position();
  FenShuMgr& fm = FenShuMgr::inst();
  for (size_t i = 0; i < numberDrags.size(); ++i) {
    TFNumberDragComponent* c = numberDrags[i].get();
    if (!c) continue;
    c->startPos = PoseAt(i);
    c->pos = static_cast<int32_t>(i);
    if (i < fenshus.size()) {
      fenshus[i].ReZero();
      // A card beyond the end of data.nums gets 0 instead of keeping its number from the previous
      // deal.
      fenshus[i].num = i < data.nums.size() ? data.nums[i] : 0;
      fm.direct(fenshus[i]);
      c->SetData(fenshus[i]);
    }
    c->Deal();
  }

  for (auto& d : opDrops)
    if (d) d->ResetStatus();
  dragMananger->CleanStatus();
  for (auto& t : opDrags)
    if (t) t->ResetStatus();

  // Rebuilt from the dealt cards alone, so result cards of the previous round drop out of the row.
  numberDragsCurrent.clear();
  for (auto& c : numberDrags)
    if (c) numberDragsCurrent.push_back(c);
  resetQD(q1);
  resetQD(q2);
  resetQD(q3);
  for (auto& a : fenshusAns) a.ReZero();

  if (TFAnwComponent* a = anwCom1.get()) a->ResetToAnw();
  if (TFAnwComponent* a = anwCom2.get()) a->ResetToAnw();

  // Last: the step above made every place accept again.
  SetFinalEnabled(false);
}

void TwentyFourComponents::SetFinalEnabled(bool flag) {
  for (TFEndDropComponent* e : {endDrop1.get(), endDrop2.get(), endOpDrop.get()})
    if (e) e->SetEnable(flag);
}

void TwentyFourComponents::resetQD(TwentyFourQuesData& qd) {
  qd.isComplected = false;
  qd.ops = -1;
  qd.card1.reset();
  qd.card2.reset();
}

void TwentyFourComponents::addNumberCard(TFNumberDragComponent* drag) {
  if (!drag) return;
  removeFromNumberCard(drag);
  // 99 lies above the places of a row of a few cards, so the sort in resetAllPoses puts this card
  // last and then gives it its real place.
  drag->pos = 99;
  numberDragsCurrent.emplace_back(drag);
}

void TwentyFourComponents::removeFromNumberCard(TFNumberDragComponent* drag) {
  if (!drag) return;
  drag->pos = -1;
  std::erase_if(numberDragsCurrent, [drag](const Ref<TFNumberDragComponent>& r) { return !r || r.get() == drag; });
}

void TwentyFourComponents::resetAllPoses() {
  // The comparison and the loop below dereference without a check, so empty refs must go first.
  std::erase_if(numberDragsCurrent, [](const Ref<TFNumberDragComponent>& r) { return !r; });
  std::stable_sort(
      numberDragsCurrent.begin(), numberDragsCurrent.end(),
      [](const Ref<TFNumberDragComponent>& a, const Ref<TFNumberDragComponent>& b) { return a->pos < b->pos; });
  for (size_t k = 0; k < numberDragsCurrent.size(); ++k) {
    TFNumberDragComponent* c = numberDragsCurrent[k].get();
    c->pos = static_cast<int32_t>(k);
    // Only the target is set here; the card moves when refreshCards or reback is called.
    c->startPos = PoseAt(k);
  }
}

void TwentyFourComponents::refreshCards(bool tw) {
  for (size_t k = 0; k < numberDragsCurrent.size(); ++k) {
    TFNumberDragComponent* c = numberDragsCurrent[k].get();
    if (!c) continue;
    c->startPos = PoseAt(k);
    c->CanDrag = true;
    c->isDraging = false;
    c->reback(tw);
  }
}

// The card leaves the row before the renumbering, so the others close the gap while it is held:
// places 0, 2, 3 become 0, 1, 2. refreshCards moves row cards only and so does not pull the held
// one back.
void TwentyFourComponents::OnCardDragStart(TFNumberDragComponent* card) {
  removeFromNumberCard(card);
  resetAllPoses();
  refreshCards(true);
  if (GameObject* p = dragingPar.get()) card->gameObject()->SetParent(p, true);
}

void TwentyFourComponents::OnCardDragEnd(TFNumberDragComponent* card, bool filled) {
  if (filled) return;  // the place took it
  card->CanDrag = true;
  // A missed card goes to the end of the row, not to the place it was lifted from.
  addNumberCard(card);
  resetAllPoses();
  refreshCards(true);
}

void TwentyFourComponents::OnNumberFill(int dropIndex, OrvDropComponent* drop, OrvDragComponent* drag) {
  auto* card = dynamic_cast<TFNumberDragComponent*>(drag);
  if (!card || dropIndex > 5) return;
  // Two number places per slot: for dropIndex 3, 3 / 2 = 1 picks the second slot and 3 % 2 = 1 its
  // right card.
  TwentyFourQuesData& q = Slot(dropIndex / 2);
  drop->CanFill = false;
  if (dropIndex % 2 == 0)
    q.card1 = card->fenshu;
  else
    q.card2 = card->fenshu;
  // The card is settled before the slot is judged: a win deals the next puzzle, which moves this card again.
  card->startPos = drop->transform().position();
  card->reback(false);
  card->CanDrag = false;
  card->isDraging = false;
  removeFromNumberCard(card);
  checkQues(q);
  // checkQues may have dealt a new puzzle by now; its row is already sorted by pos, so this keeps
  // its order.
  resetAllPoses();
}

void TwentyFourComponents::OnOpFill(int slot, TFOpDrogComponent* drop, OrvDragComponent* drag) {
  auto* tile = dynamic_cast<TFOpDragComponent*>(drag);
  if (!tile) return;
  TwentyFourQuesData& q = Slot(slot);
  q.ops = static_cast<int32_t>(tile->type);
  // Done before checkQues: in the final slot that may raise OnWin and deal anew, and a SetData
  // after it would leave the new round's place filled.
  drop->SetData(tile->type);
  tile->reback(false);
  checkQues(q);
}

void TwentyFourComponents::checkQues(TwentyFourQuesData& q) {
  // The parts may come in any order. Each fill calls this, and only the one that brings the last
  // part gets past; isComplected keeps a slot from being evaluated twice.
  if (q.ops == -1 || !q.card1 || !q.card2 || q.isComplected) return;
  q.isComplected = true;
  if (q1.isComplected && q2.isComplected) SetFinalEnabled(true);
  const size_t idx = static_cast<size_t>(std::clamp(q.index, 0, 2));
  FenShu& ans = fenshusAns[idx];
  // Left card first, since subtraction and division depend on the order.
  FenShuMgr::inst().Control(*q.card1, *q.card2, static_cast<TFOpType>(q.ops), ans);
  if (idx < 2) {
    TFAnwComponent* a = idx == 0 ? anwCom1.get() : anwCom2.get();
    if (!a) return;
    a->SetData(ans);
    // The result joins at the end of the row: after the first slot has taken two of four cards,
    // the others hold places 0 and 1 and the result gets 2.
    addNumberCard(a->drager.get());
    resetAllPoses();
    refreshCards(true);
    return;
  }
  // Unused cards need no check here. Each of the first two slots takes two cards and gives one
  // back, so four become three, then two, and the final slot takes both.
  if (FenShuMgr::inst().IsSame(ans, fenshu24))
    UtilsEvent::Excute(OnWin);
  else
    UtilsEvent::Excute(OnLose);
}

// ---- keyboard ----

bool TwentyFourComponents::IsDragging() const {
  for (auto& c : numberDrags)
    if (c && c->isDraging) return true;
  // Result cards are not in numberDrags, so they are asked separately.
  for (TFAnwComponent* a : {anwCom1.get(), anwCom2.get()})
    if (a && a->drager && a->drager->isDraging) return true;
  for (auto& t : opDrags)
    if (t && t->isDraging) return true;
  return false;
}

TwentyFourQuesData* TwentyFourComponents::PickSlot() {
  if (!q1.isComplected) return &q1;
  if (!q2.isComplected) return &q2;
  // endOpDrop speaks for the whole final slot, as SetFinalEnabled gives its three places the same
  // flag.
  if (!q3.isComplected && endOpDrop && endOpDrop->isEnabled()) return &q3;
  return nullptr;
}

bool TwentyFourComponents::PickCard(int rowPlace) {
  // The row shrinks during a round: with three cards left, rowPlace 3 is out of range and nothing
  // moves.
  if (rowPlace < 0 || static_cast<size_t>(rowPlace) >= numberDragsCurrent.size() || IsDragging()) return false;
  TFNumberDragComponent* card = numberDragsCurrent[static_cast<size_t>(rowPlace)].get();
  TwentyFourQuesData* q = PickSlot();
  if (!card || !card->CanDrag || !q) return false;
  for (int side = 0; side < 2; ++side) {
    // The left place is tried first; for slot index 1 the candidates are 2, then 3.
    size_t k = static_cast<size_t>(q->index * 2 + side);
    OrvDropComponent* d = k < numberDrops.size() ? numberDrops[k].get() : nullptr;
    if (!d || !d->CanFill) continue;
    // Called by hand because no pointer drag raises it. It takes the card out and renumbers the
    // row, so rowPlace no longer names this card afterwards; the pointer fetched above does.
    OnCardDragStart(card);
    d->BeFill(card);
    return true;
  }
  return false;
}

bool TwentyFourComponents::PickOp(TFOpType op) {
  if (IsDragging()) return false;
  TwentyFourQuesData* q = PickSlot();
  if (!q || static_cast<size_t>(q->index) >= opDrops.size()) return false;
  TFOpDrogComponent* d = opDrops[static_cast<size_t>(q->index)].get();
  if (!d || !d->CanFill) return false;
  for (auto& r : opDrags)
    if (TFOpDragComponent* t = r.get(); t && t->type == op) {
      // No drag start is needed as for cards, since tiles are not part of the row.
      d->BeFill(t);
      return true;
    }
  return false;
}

// ---- template ----

void TwentyFourComponents::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRefList(props, "numberDrops", numberDrops);
  ctx.ReadRefList(props, "opDrops", opDrops);
  ctx.ReadRef(props, "anwCom1", anwCom1);
  ctx.ReadRef(props, "anwCom2", anwCom2);
  ctx.ReadRefList(props, "numberDrags", numberDrags);
  ctx.ReadRefList(props, "opDrags", opDrags);
  ctx.ReadRefList(props, "cardPoses", cardPoses);
  ctx.ReadRef(props, "dragingPar", dragingPar);
  ctx.ReadRef(props, "endDrop1", endDrop1);
  ctx.ReadRef(props, "endDrop2", endDrop2);
  ctx.ReadRef(props, "endOpDrop", endOpDrop);
}

void TwentyFourComponents::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  // The copied callbacks would still call the window of the source tree, so a copy has none until
  // its own window sets them.
  OnWin = OnLose = nullptr;
  for (auto& r : numberDrops) clone_refs::Remap(r, mapObject);
  for (auto& r : opDrops) clone_refs::Remap(r, mapObject);
  for (auto& r : numberDrags) clone_refs::Remap(r, mapObject);
  for (auto& r : opDrags) clone_refs::Remap(r, mapObject);
  for (auto& r : cardPoses) clone_refs::Remap(r, mapObject);
  clone_refs::Remap(anwCom1, mapObject);
  clone_refs::Remap(anwCom2, mapObject);
  clone_refs::Remap(dragingPar, mapObject);
  clone_refs::Remap(endDrop1, mapObject);
  clone_refs::Remap(endDrop2, mapObject);
  clone_refs::Remap(endOpDrop, mapObject);
  numberDragsCurrent.clear();
  dragMananger.reset();
  // Otherwise the copy would skip Init and be left without a manager or handlers of its own.
  inited_ = false;
}

PLAT_REGISTER_COMPONENT(TwentyFourComponents);
