/*
 * Moves a content node inside a view rectangle in answer to drags, wheel input and calls that set
 * a normalized position. The pointer handlers place the content at once, while LateUpdate does
 * what takes time: springing back, coasting, measuring drag speed and reporting changes. Both rest
 * on viewBounds_ and contentBounds_, kept in the view's local space, so UpdateBounds must run
 * before CalculateOffset after anything has moved. The velocity gathered while dragging is what
 * carries the content on after release.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(ScrollRect);

namespace {
// Damps a pull past the edge: the result keeps the sign of over and approaches viewSize without
// reaching it. With over 100 and viewSize 1000 it gives about 52.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / ((std::fabs(over) * 0.55f / viewSize) + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual smooth-damp integration).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // The step reached or passed the target, so it lands exactly there and stops instead of swinging
  // back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
float Get(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }
}  // namespace

GameObject* ScrollRect::View() const { return viewport ? viewport.get() : gameObject(); }

void ScrollRect::UpdateBounds() {
  GameObject* view = View();
  viewBounds_ = RectUtil::LocalRect(view->transform());
  GameObject* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vec2 corners[4];
  RectUtil::GetWorldCorners(c->transform(), corners);
  // The box is taken around all four corners in view space, so a scaled or rotated content node is
  // still measured by the area it covers in the view.
  Affine toView = RectUtil::LocalToWorld(view->transform()).Inverse();
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (auto& w : corners) {
    Vec2 p = toView.Apply(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  Rect b = Rect::MinMax(x0, y0, x1, y1);
  // Content smaller than the view sits by its pivot, as if it filled the view.
  Vec2 pivot = c->transform().pivot;
  // Padding small content to the view's size keeps CalculateOffset from seeing a gap where none
  // can be closed. With a view of 0..100, content at 0..40 and pivot.x 0, ex is 60 and the centre
  // moves from 20 to 50, so the bounds become 0..100.
  float ex = viewBounds_.width - b.width, ey = viewBounds_.height - b.height;
  Vec2 ctr = b.center();
  Vec2 size{b.width, b.height};
  if (ex > 0) {
    ctr.x -= ex * (pivot.x - 0.5f);
    size.x = viewBounds_.width;
  }
  if (ey > 0) {
    ctr.y -= ey * (pivot.y - 0.5f);
    size.y = viewBounds_.height;
  }
  contentBounds_ = {ctr.x - size.x / 2, ctr.y - size.y / 2, size.x, size.y};
}

// Returns the correction to add after moving the content by delta so that it covers the view
// again, zero when it already does. With a view of 0..100 and content at 0..300, a delta of 20
// opens a gap on the left and gives -20; a delta of -220 leaves the right edge at 80 and gives 20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 off{};
  if (movementType == MovementType::Unrestricted) return off;
  if (horizontal) {
    float mn = contentBounds_.xMin() + delta.x, mx = contentBounds_.xMax() + delta.x;
    float maxOff = viewBounds_.xMax() - mx, minOff = viewBounds_.xMin() - mn;
    if (minOff < -0.001f)
      off.x = minOff;
    else if (maxOff > 0.001f)
      off.x = maxOff;
  }
  if (vertical) {
    float mn = contentBounds_.yMin() + delta.y, mx = contentBounds_.yMax() + delta.y;
    float maxOff = viewBounds_.yMax() - mx, minOff = viewBounds_.yMin() - mn;
    if (maxOff > 0.001f)
      off.y = maxOff;
    else if (minOff < -0.001f)
      off.y = minOff;
  }
  return off;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  GameObject* c = content.get();
  if (!c) return;
  Transform& t = c->transform();
  // A locked axis keeps its present position, whatever the caller worked out for it.
  if (!horizontal) p.x = t.localPosition.x;
  if (!vertical) p.y = t.localPosition.y;
  if (p.x != t.localPosition.x || p.y != t.localPosition.y) {
    t.localPosition.x = p.x;
    t.localPosition.y = p.y;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !content) return;
  UpdateBounds();
  // When the point cannot be converted, no drag starts here and dragging_ is not set.
  if (!RectUtil::ScreenPointToLocalPointInRectangle(View()->transform(), e.position, pointerStart_)) return;
  contentStart_ = content->transform().anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !content) return;
  Vec2 local;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(View()->transform(), e.position, local)) return;
  UpdateBounds();
  // Measured from the start of the drag, not from the last event, so clamping and damping do not
  // add up and the content follows the pointer back.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  Vec2 cur = content->transform().anchoredPosition();
  Vec2 off = CalculateOffset(pos - cur);
  pos = pos + off;
  // pos now sits at the edge; subtracting the damped offset lets it hang over by part of the pull.
  if (movementType == MovementType::Elastic) {
    if (off.x != 0) pos.x -= RubberDelta(off.x, viewBounds_.width);
    if (off.y != 0) pos.y -= RubberDelta(off.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content) return;
  UpdateBounds();
  Vec2 d = e.scrollDelta;
  d.y *= -1;
  if (vertical && !horizontal) {
    // With one axis free, the stronger wheel direction drives it, so a sideways wheel also scrolls
    // a vertical list.
    if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    d.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0;
  }
  if (e.used) return;
  Vec2 cur = content->transform().anchoredPosition();
  Vec2 pos = cur + d * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate pulls it back.
  if (movementType == MovementType::Clamped) pos = pos + CalculateOffset(pos - cur);
  SetContentAnchoredPosition(pos);
  scrolling_ = true;
}

void ScrollRect::LateUpdate() {
  GameObject* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  UpdateBounds();
  Vec2 off = CalculateOffset({});
  if (!dragging_ && (off.x != 0 || off.y != 0 || velocity.x != 0 || velocity.y != 0) && dt > 0) {
    Vec2 pos = c->transform().anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // The spring takes precedence over inertia and starts from the current velocity, so a fling
      // runs smoothly into the edge.
      if (movementType == MovementType::Elastic && Get(off, a) != 0) {
        float speed = Get(velocity, a);
        // Wheel input in this frame makes the spring three times slower, so it fights the wheel
        // less.
        float smooth = elasticity * (scrolling_ ? 3 : 1);
        float p = Get(pos, a);
        SetAxis(pos, a, SmoothDamp(p, p + Get(off, a), speed, smooth, dt));
        if (std::fabs(speed) < 1) speed = 0;
        SetAxis(velocity, a, speed);
      } else if (inertia) {
        // Scaling by the power of dt makes the decay independent of frame rate: at rate 0.135, a
        // velocity of 1000 falls to about 367 after half a second.
        float v = Get(velocity, a) * std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        SetAxis(velocity, a, v);
        SetAxis(pos, a, Get(pos, a) + v * dt);
      } else {
        SetAxis(velocity, a, 0);
      }
    }
    if (movementType == MovementType::Clamped) {
      Vec2 cur = c->transform().anchoredPosition();
      pos = pos + CalculateOffset(pos - cur);
    }
    SetContentAnchoredPosition(pos);
  }
  Vec2 now = c->transform().anchoredPosition();
  if (dragging_ && inertia && dt > 0 && havePrev_) {
    Vec2 nv = (now - prevPosition_) * (1 / dt);
    // Blends in the newest speed, about a sixth of it at 60 frames per second and all of it from
    // 0.1 s up, so one uneven frame does not decide the fling.
    float k = std::min(1.0f, dt * 10);
    velocity = velocity + (nv - velocity) * k;
  }
  // The first pass only records the position, without an event.
  if (!havePrev_ || !(now == prevPosition_)) {
    if (havePrev_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    havePrev_ = true;
  }
  scrolling_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity = {};
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  // Content that fits has no range to divide by, so the answer is just 0 or 1.
  if (contentBounds_.width <= viewBounds_.width + 0.001f) return viewBounds_.xMin() > contentBounds_.xMin() ? 1 : 0;
  return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}
float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  if (contentBounds_.height <= viewBounds_.height + 0.001f) return viewBounds_.yMin() > contentBounds_.yMin() ? 1 : 0;
  return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}
Vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
void ScrollRect::horizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
void ScrollRect::verticalNormalizedPosition(float v) { SetNormalized(v, 1); }
void ScrollRect::normalizedPosition(Vec2 v) {
  SetNormalized(v.x, 0);
  SetNormalized(v.y, 1);
}

void ScrollRect::SetNormalized(float v, int axis) {
  GameObject* c = content.get();
  if (!c) return;
  UpdateBounds();
  float hidden = axis == 0 ? contentBounds_.width - viewBounds_.width : contentBounds_.height - viewBounds_.height;
  float viewMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
  float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
  // Inverse of the getters: with a view of 0..100 and content 300 wide, v 0.25 puts the content's
  // left edge at -50. v is not clamped, so values outside 0..1 move past the edge.
  float targetMin = viewMin - v * hidden;
  Vec2 pos = c->transform().anchoredPosition();
  SetAxis(pos, axis, Get(pos, axis) + targetMin - contentMin);
  Transform& t = c->transform();
  t.localPosition.x = pos.x;
  t.localPosition.y = pos.y;
  UpdateBounds();
  velocity = {};
}

void ScrollRect::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.ReadRef(p, "content", content);
  ctx.ReadRef(p, "viewport", viewport);
  ctx.Read(p, "horizontal", horizontal);
  ctx.Read(p, "vertical", vertical);
  ctx.ReadEnum(p, "movementType", movementType, {"Unrestricted", "Elastic", "Clamped"});
  ctx.Read(p, "elasticity", elasticity);
  ctx.Read(p, "inertia", inertia);
  ctx.Read(p, "decelerationRate", decelerationRate);
  ctx.Read(p, "scrollSensitivity", scrollSensitivity);
}

// Points both references at the clone's own nodes through the map.
void ScrollRect::OnCloned(const std::function<GameObject*(GameObject*)>& map) {
  RemapRef(content, map);
  RemapRef(viewport, map);
}

}  // namespace plat
