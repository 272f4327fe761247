/*
 * Gives number cards and operator tiles their drag behaviour. Awake installs handlers that stop a
 * running tween, keep isDraging up to date and pass the event on to the listener held in the
 * matching N field. reback returns the object to startPos, by a slide or at once, and puts it
 * under its parent when it gets there. A card relies on a startPos set beforehand, while a tile
 * takes it from home when it has one.
 */
#include "twentyfour/play/TFDragComponents.h"

#include "ui/helpers/CloneRefs.h"
#include "utils/UtilsEvent.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

// The one slide back to startPos shared by cards and tiles; `done` runs when it has arrived.
OrvTweenPos* SlideTo(GameObject* go, const Vec3& target, float speed, std::function<void()> done) {
  // The fourth argument is a duration, as dealSeconds is in Deal, so a larger speed makes a slower
  // slide: 5 takes 1 second, 10 takes 2, whatever the distance.
  return OrvTweenPos::To(
      go, go->transform().position(), target, speed / 5.0f, [done](OrvTweenBase*) { done(); }, 0, SpaceType::World,
      EaseType::Line);
}

void PutUnder(GameObject* go, GameObject* parent) {
  if (parent && go->parent() != parent) go->SetParent(parent, true);
}

}  // namespace

// ---- TFNumberDragComponent ----

void TFNumberDragComponent::Awake() {
  // A parent given by the template wins; otherwise the one held now is remembered, so the card can
  // return to it after being moved under another node.
  if (!parent) parent = gameObject()->parent();
  OnDragStartEvent = [this](Vec2 p) {
    StopTween();
    isDraging = true;
    UtilsEvent::Excute(OnDragStartEventN, p);
  };
  OnDragEndEvent = [this](Vec2 p, bool filled) {
    // Cleared before the listener runs, so it already sees the card as released.
    isDraging = false;
    UtilsEvent::Excute(OnDragEndEventN, p, filled);
  };
}

void TFNumberDragComponent::SetData(const FenShu& num) {
  fenshu = num;
  if (FenShuComponent* t = txt.get()) t->SetFenShu(num);
}

void TFNumberDragComponent::StopTween() {
  if (OrvTweenPos* t = twPos.get())
    if (t->isPlaying) t->Stop(false);
}

// Flies the card from its parent's position to startPos, which must therefore be set before the
// call. Without a parent it starts from where it is. The card can be dragged during the flight, as
// a drag start stops the tween.
void TFNumberDragComponent::Deal() {
  StopTween();
  CanDrag = true;
  isDraging = false;
  GameObject* p = parent.get();
  PutUnder(gameObject(), p);
  Vec3 origin = p ? p->transform().position() : transform().position();
  transform().position(origin);
  twPos = OrvTweenPos::To(gameObject(), origin, startPos, dealSeconds, nullptr, 0, SpaceType::World, EaseType::BackOut);
}

void TFNumberDragComponent::ResetStatus(bool tw) {
  CanDrag = true;
  isDraging = false;
  reback(tw);
}

void TFNumberDragComponent::reback(bool tw) {
  StopTween();
  if (tw) {
    // The callback may run after the card is gone, so it goes through a Ref and does nothing when
    // that is empty.
    plat::Ref<TFNumberDragComponent> self(this);
    twPos = SlideTo(gameObject(), startPos, speed, [self] {
      if (TFNumberDragComponent* s = self.get()) {
        s->CanDrag = true;
        PutUnder(s->gameObject(), s->parent.get());
      }
    });
    return;
  }
  // Unlike the slide, the instant return leaves CanDrag as it was, which lets ResetToAnw keep the
  // card locked.
  transform().position(startPos);
  PutUnder(gameObject(), parent.get());
}

void TFNumberDragComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvDragComponent::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "txt", txt);
  ctx.ReadRef(props, "parent", parent);
  ctx.Read(props, "speed", speed);
  ctx.Read(props, "pos", pos);
  ctx.Read(props, "dealSeconds", dealSeconds);
}

void TFNumberDragComponent::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  OrvDragComponent::OnCloned(mapObject);
  // A copy must not report its drags to the original's listeners, nor stop the original's tween
  // through twPos.
  OnDragStartEventN = nullptr;
  OnDragEndEventN = nullptr;
  twPos.Reset();
  clone_refs::Remap(txt, mapObject);
  clone_refs::Remap(parent, mapObject);
}

PLAT_REGISTER_COMPONENT(TFNumberDragComponent);

// ---- TFOpDragComponent ----

void TFOpDragComponent::Awake() {
  if (!parent) parent = gameObject()->parent();
  OnDragStartEvent = [this](Vec2 p) {
    StopTween();
    isDraging = true;
    UtilsEvent::Excute(OnDragStartEventN, p);
  };
}

void TFOpDragComponent::StopTween() {
  if (OrvTweenPos* t = twPos.get())
    if (t->isPlaying) t->Stop(false);
}

void TFOpDragComponent::reback(bool tw) {
  StopTween();
  // Read again on each return, so the tile follows a home that has moved; without one the stored
  // startPos stands.
  if (GameObject* h = home.get()) startPos = h->transform().position();
  isDraging = false;
  if (tw) {
    plat::Ref<TFOpDragComponent> self(this);
    twPos = SlideTo(gameObject(), startPos, speed, [self] {
      if (TFOpDragComponent* s = self.get()) {
        s->CanDrag = true;
        PutUnder(s->gameObject(), s->parent.get());
      }
    });
    return;
  }
  transform().position(startPos);
  PutUnder(gameObject(), parent.get());
  // A tile is draggable after either kind of return, but after a slide only once it has arrived.
  CanDrag = true;
}

void TFOpDragComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  OrvDragComponent::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "parent", parent);
  ctx.ReadRef(props, "home", home);
  ctx.Read(props, "speed", speed);
  // "type" names the component kind in a template, so the operator is read as "opType".
  ctx.ReadEnum(props, "opType", type, {"Add", "Sub", "Mul", "Div"});
}

void TFOpDragComponent::OnCloned(const std::function<GameObject*(GameObject*)>& mapObject) {
  OrvDragComponent::OnCloned(mapObject);
  OnDragStartEventN = nullptr;
  twPos.Reset();
  clone_refs::Remap(parent, mapObject);
  clone_refs::Remap(home, mapObject);
}

PLAT_REGISTER_COMPONENT(TFOpDragComponent);
