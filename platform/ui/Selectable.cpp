/*
 * Turns pointer events into widget behaviour: a tinted visual state, clicks, grouped on/off
 * toggles and a bounded slider value. Pointer handlers set two flags and reapply the state, while
 * Update catches changes that arrive without an event. Toggle::Set and ToggleGroup call each
 * other: the toggle reports going on, and the group answers by calling Set on the others. Slider
 * presses and drags go through normalizedValue into Set, which clamps, moves the visuals and then
 * raises the event. Template reading writes the fields directly, so registration, clamping and the
 * first visuals wait for OnEnable.
 */
#include "platform/ui/Selectable.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Button);
PLAT_REGISTER_COMPONENT(Toggle);
PLAT_REGISTER_COMPONENT(ToggleGroup);
PLAT_REGISTER_COMPONENT(Slider);

// ---- Selectable ----

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Climbs from the widget's own object to the root; one enabled, non-interactable group on the
  // way is enough to block the widget.
  for (GameObject* g = gameObject(); g; g = g->parent()) {
    bool stop = false;
    for (auto* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!cg->interactable) return false;
      // Only noted here, so the remaining groups on the same object are still checked before the
      // climb ends.
      stop = stop || cg->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}

// The order of the tests is the priority. Pressed needs both flags, so sliding off a held widget
// shows Normal and sliding back shows Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState(bool instant) {
  auto st = currentSelectionState();
  // Recorded before the early returns; otherwise a widget without tint or graphic would look
  // changed to Update on every frame.
  appliedState_ = static_cast<int>(st);
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = st == SelectionState::Disabled      ? colors.disabledColor
            : st == SelectionState::Pressed     ? colors.pressedColor
            : st == SelectionState::Highlighted ? colors.highlightedColor
            : st == SelectionState::Selected    ? colors.selectedColor
                                                : colors.normalColor;
  // The multiplier goes into all four components, so it scales alpha as well as brightness.
  c = c * Color{colors.colorMultiplier, colors.colorMultiplier, colors.colorMultiplier, colors.colorMultiplier};
  g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::Awake() {
  // Runs after template references are resolved, so a graphic named in the template wins over the
  // object's own.
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  // Forgets the pointer, so a widget disabled while held does not come back looking pressed.
  isPointerDown_ = isPointerInside_ = false;
  appliedState_ = -1;
}

void Selectable::Update() {
  // Setting the interactable flag or changing a canvas group calls nothing here, so the state is
  // compared each frame and faded only when it differs.
  if (static_cast<int>(currentSelectionState()) != appliedState_) ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  isPointerDown_ = true;
  ApplyState(false);
}
void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  ApplyState(false);
}
void Selectable::OnPointerEnter(PointerEventData& e) {
  isPointerInside_ = true;
  ApplyState(false);
}
void Selectable::OnPointerExit(PointerEventData& e) {
  isPointerInside_ = false;
  ApplyState(false);
}

static void ReadColors(const Json& p, TemplateContext& ctx, Selectable::ColorBlock& cb) {
  auto it = p.find("colors");
  if (it == p.end()) return;
  // Marked before the type check, so a malformed value gives one error and is not also reported as
  // an unknown property.
  ctx.Mark("colors");
  if (!it->is_object()) {
    ctx.Error("property \"colors\" must be an object");
    return;
  }
  TemplateContext sub(ctx.file(), ctx.root());
  sub.Read(*it, "normalColor", cb.normalColor);
  sub.Read(*it, "highlightedColor", cb.highlightedColor);
  sub.Read(*it, "pressedColor", cb.pressedColor);
  sub.Read(*it, "selectedColor", cb.selectedColor);
  sub.Read(*it, "disabledColor", cb.disabledColor);
  sub.Read(*it, "colorMultiplier", cb.colorMultiplier);
  sub.Read(*it, "fadeDuration", cb.fadeDuration);
}

void Selectable::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.Read(p, "interactable", interactable_);
  // The names stand in the order of the enum's values; a new transition must be added at the same
  // position in both.
  ctx.ReadEnum(p, "transition", transition, {"None", "ColorTint"});
  ReadColors(p, ctx, colors);
  ctx.ReadRef(p, "targetGraphic", targetGraphic);
}

// Subclasses that override this must call it too, or a clone's targetGraphic is not remapped.
void Selectable::OnCloned(const std::function<GameObject*(GameObject*)>& map) { RemapRef(targetGraphic, map); }

// ---- Button ----

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Checked again at click time, because the widget may have been disabled or blocked since the
  // press.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---- Toggle ----

ToggleGroup* Toggle::group() const { return group_.get(); }

// Leaves the old group before joining the new one, and null just leaves. An inactive toggle stores
// the group and registers later, in OnEnable. A toggle that joins while on wins: the group's other
// toggles are turned off, with their events.
void Toggle::group(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = g;
  if (g && isActiveAndEnabled()) g->RegisterToggle(this);
  if (g && isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(this);
}

void Toggle::Set(bool v, bool notify) {
  if (isOn_ == v) return;
  bool was = isOn_;
  // Stored before the group is asked, because AnyTogglesOn and the other toggles' own Set calls
  // read this flag.
  isOn_ = v;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // Example with allowSwitchOff false: clicking the only lit toggle sets isOn_ to false,
    // AnyTogglesOn finds none, and isOn_ returns to true with no event. With A lit and B clicked,
    // B is already on when A is told to go off, so A stays off and A's event fires before B's.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  // A group that keeps this toggle on leaves nothing to report.
  if (isOn_ == was) return;
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  // Fades alpha and leaves the graphic's object active; a null graphic is simply skipped.
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : 0.1f, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Group references read from a template are stored without registering, so this is where such a
  // toggle joins its group.
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  isOn(!isOn_);
}

void Toggle::ReadTemplate(const Json& p, TemplateContext& ctx) {
  Selectable::ReadTemplate(p, ctx);
  // Written directly, so loading raises no event and does not touch the group;
  // ToggleGroup::EnsureValidState sorts out several lit toggles at Start.
  ctx.Read(p, "isOn", isOn_);
  ctx.ReadEnum(p, "toggleTransition", toggleTransition, {"None", "Fade"});
  ctx.ReadRef(p, "graphic", graphic);
  ctx.ReadRef(p, "group", group_);
}

void Toggle::OnCloned(const std::function<GameObject*(GameObject*)>& map) {
  Selectable::OnCloned(map);
  RemapRef(graphic, map);
  RemapRef(group_, map);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
  // A duplicate entry would make ActiveToggles list the same toggle twice.
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return !r; }),
                 toggles_.end());
  toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  toggles_.erase(
      std::remove_if(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
      toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool send) {
  // Iterates over a copy, since value callbacks may register or unregister toggles and so change
  // toggles_ during the loop.
  auto copy = toggles_;
  for (auto& r : copy) {
    Toggle* o = r.get();
    if (!o || o == t) continue;
    if (send)
      o->isOn(false);
    else
      o->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& r : toggles_)
    if (r && r->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (r && r->isOn()) out.push_back(r.get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto a = ActiveToggles();
  return a.empty() ? nullptr : a.front();
}

void ToggleGroup::SetAllTogglesOff(bool send) {
  bool old = allowSwitchOff;
  // Lifted for the loop, or Toggle::Set would switch the last lit toggle straight back on. The
  // caller's setting is restored at the end.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& r : copy)
    if (Toggle* t = r.get()) {
      if (send)
        t->isOn(false);
      else
        t->SetIsOnWithoutNotify(false);
    }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  // If none is lit and one must be, the first registered toggle goes on, with its event.
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    if (Toggle* t = toggles_.front().get()) t->isOn(true);
  }
  auto on = ActiveToggles();
  // Starts at 1 to keep the first lit toggle; the others go off silently.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

void ToggleGroup::ReadTemplate(const Json& p, TemplateContext& ctx) { ctx.Read(p, "allowSwitchOff", allowSwitchOff); }

// ---- Slider ----

float Slider::ClampValue(float v) const {
  // std::clamp needs its low bound first, so a slider with minValue above maxValue has its bounds
  // sorted here.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  // Avoids dividing by zero when the range is empty. Reversed bounds work: from 10 to 0, a value
  // of 7.5 gives -2.5 / -10 = 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::normalizedValue(float v) { value(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  float nv = ClampValue(v);
  if (nv == value_) {
    // Redrawn even when the value is unchanged, because the bounds or direction may have changed
    // since the last call.
    UpdateVisuals();
    return;
  }
  value_ = nv;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (GameObject* f = fillRect.get()) {
    Transform& t = f->transform();
    // Fill and handle are placed through anchors, which are fractions of their parent. At n = 0.25
    // the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    Vec2 mn{0, 0}, mx{1, 1};
    if (a == 0) {
      if (reverse())
        mn.x = 1 - n;
      else
        mx.x = n;
    } else {
      if (reverse())
        mn.y = 1 - n;
      else
        mx.y = n;
    }
    t.anchorMin = mn;
    t.anchorMax = mx;
  }
  if (GameObject* h = handleRect.get()) {
    Transform& t = h->transform();
    float pos = reverse() ? 1 - n : n;
    if (a == 0)
      t.anchorMin.x = t.anchorMax.x = pos;
    else
      t.anchorMin.y = t.anchorMax.y = pos;
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Template loading stores the value raw; it is brought within the rules here, without an event.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& e) {
  GameObject* area = nullptr;
  // Measures in the parent of the handle, else of the fill, else in the slider itself, because the
  // anchors set in UpdateVisuals are relative to that parent.
  if (GameObject* h = handleRect.get()) area = h->parent();
  if (!area)
    if (GameObject* f = fillRect.get()) area = f->parent();
  if (!area) area = gameObject();
  Vec2 local;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(area->transform(), e.position - offset_, local)) return;
  Rect r = RectUtil::LocalRect(area->transform());
  int a = axis();
  float len = a == 0 ? r.width : r.height;
  if (len <= 0) return;
  // Position along the axis as a fraction. With r.x = -100, width 200 and local.x = 50 it is 150 /
  // 200 = 0.75, which becomes 0.25 when reversed.
  float t = std::clamp(((a == 0 ? local.x - r.x : local.y - r.y)) / len, 0.0f, 1.0f);
  normalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  // Cleared on each press, so an offset from an earlier handle grab does not shift a press on the
  // track.
  offset_ = {};
  GameObject* h = handleRect.get();
  if (h && RectUtil::RectangleContainsScreenPoint(h->transform(), e.position)) {
    // Grabbing the handle keeps it under the finger instead of jumping its centre there.
    offset_ = e.position - RectUtil::WorldCenter(h->transform());
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(e);
}

void Slider::ReadTemplate(const Json& p, TemplateContext& ctx) {
  Selectable::ReadTemplate(p, ctx);
  ctx.ReadEnum(p, "direction", direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
  ctx.Read(p, "minValue", minValue);
  ctx.Read(p, "maxValue", maxValue);
  ctx.Read(p, "wholeNumbers", wholeNumbers);
  // Stored without clamping or an event; OnEnable does the clamping once all fields are in place.
  ctx.Read(p, "value", value_);
  ctx.ReadRef(p, "fillRect", fillRect);
  ctx.ReadRef(p, "handleRect", handleRect);
}

void Slider::OnCloned(const std::function<GameObject*(GameObject*)>& map) {
  Selectable::OnCloned(map);
  RemapRef(fillRect, map);
  RemapRef(handleRect, map);
}

}  // namespace plat
