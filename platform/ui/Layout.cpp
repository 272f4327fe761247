/*
 * Computes sizes and positions for UI children arranged in rows, columns or grids, and fits
 * objects to their content. LayoutRebuilder drives it: fitters run from the leaves up, then groups
 * place children from the root down. Sizes come from LayoutUtility, which asks the components of
 * an object for minimum, preferred and flexible values; groups answer with totals computed from
 * their own children, so nesting works by recursion. Axis 0 is horizontal and axis 1 vertical, and
 * positions run from the parent's left or top edge until SetChildAlongAxis converts them to y-up
 * coordinates.
 */
#include "platform/ui/Layout.h"

#include <climits>
#include <cmath>

#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(HorizontalLayoutGroup);
PLAT_REGISTER_COMPONENT(VerticalLayoutGroup);
PLAT_REGISTER_COMPONENT(GridLayoutGroup);
PLAT_REGISTER_COMPONENT(ContentSizeFitter);
PLAT_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.Read(p, "ignoreLayout", ignoreLayout);
  ctx.Read(p, "minWidth", minWidth_);
  ctx.Read(p, "minHeight", minHeight_);
  ctx.Read(p, "preferredWidth", preferredWidth_);
  ctx.Read(p, "preferredHeight", preferredHeight_);
  ctx.Read(p, "flexibleWidth", flexibleWidth_);
  ctx.Read(p, "flexibleHeight", flexibleHeight_);
  ctx.Read(p, "layoutPriority", priority);
}

// ---- LayoutUtility ----

namespace {
// Picks one value from the enabled layout components of an object: the highest priority wins, and
// equal priorities take the larger value. The fallback is returned only when no component supplies
// a value.
template <typename F>
float Property(const GameObject* g, float fallback, F get) {
  if (!g) return fallback;
  float best = fallback;
  int bestPriority = INT_MIN;
  for (auto& c : g->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e) continue;
    if (auto* le = dynamic_cast<LayoutElement*>(c.get()); le && le->ignoreLayout) continue;
    float v = get(e);
    // A negative value means "not set", so a lower priority can still supply one: -1 at priority 1
    // with 80 and 120 at priority 0 gives 120.
    if (v < 0) continue;
    int pr = e->layoutPriority();
    if (pr > bestPriority) {
      bestPriority = pr;
      best = v;
    } else if (pr == bestPriority && v > best) {
      best = v;
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const GameObject* g, Axis axis) {
  return axis == Axis::Horizontal ? Property(g, 0, [](ILayoutElement* e) { return e->minWidth(); })
                                  : Property(g, 0, [](ILayoutElement* e) { return e->minHeight(); });
}
float LayoutUtility::GetPreferredSize(const GameObject* g, Axis axis) {
  float pref = axis == Axis::Horizontal ? Property(g, 0, [](ILayoutElement* e) { return e->preferredWidth(); })
                                        : Property(g, 0, [](ILayoutElement* e) { return e->preferredHeight(); });
  // Preferred never drops below minimum, which the interpolation between the two in
  // SetChildrenAlongAxis relies on: minimum 100 with preferred 60 gives 100.
  return std::max(pref, GetMinSize(g, axis));
}
float LayoutUtility::GetFlexibleSize(const GameObject* g, Axis axis) {
  return axis == Axis::Horizontal ? Property(g, 0, [](ILayoutElement* e) { return e->flexibleWidth(); })
                                  : Property(g, 0, [](ILayoutElement* e) { return e->flexibleHeight(); });
}

// ---- LayoutGroup ----

std::vector<GameObject*> LayoutGroup::rectChildren() const {
  std::vector<GameObject*> out;
  GameObject* g = gameObject();
  if (!g) return out;
  for (int i = 0; i < g->childCount(); ++i) {
    GameObject* ch = g->GetChild(i);
    if (!ch || ch->IsDestroyed() || !ch->activeSelf()) continue;
    bool ignore = false;
    // Only an enabled LayoutElement can take a child out of the layout; disabling the component
    // puts the child back in.
    for (auto* le : ch->GetComponents<LayoutElement>()) ignore = ignore || (le->enabled() && le->ignoreLayout);
    if (!ignore) out.push_back(ch);
  }
  return out;
}

// Each getter recalculates the totals before reading one, so the answer follows the current
// children without any dirty flag. The price is that asking a deeply nested group repeats the work
// below it on every call.
#define PLAT_LG_PROP(fn, idx, arr)                          \
  float LayoutGroup::fn() const {                           \
    const_cast<LayoutGroup*>(this)->CalculateLayoutInput(); \
    return arr[idx];                                        \
  }
PLAT_LG_PROP(minWidth, 0, totalMin_)
PLAT_LG_PROP(preferredWidth, 0, totalPref_)
PLAT_LG_PROP(flexibleWidth, 0, totalFlex_)
PLAT_LG_PROP(minHeight, 1, totalMin_)
PLAT_LG_PROP(preferredHeight, 1, totalPref_)
PLAT_LG_PROP(flexibleHeight, 1, totalFlex_)
#undef PLAT_LG_PROP

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionYFromTop(childAlignment);
}

// Finds where content begins, measured from the left or top edge. With 400 available, padding 10
// on each side and content 280, the surplus is 100, so centring (fraction 0.5) starts at 10 + 50 =
// 60. Content that is too large gives a negative surplus and can start before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  Vec2 size = transform().rectSize();
  float available = axis == 0 ? size.x : size.y;
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Places a child at pos from the parent's left or top edge. A negative size keeps the child's
// current sizeDelta.
void LayoutGroup::SetChildAlongAxis(GameObject* child, int axis, float pos, float size) {
  Transform& t = child->transform();
  if (axis == 0) {
    // Equal anchors make sizeDelta the actual size instead of an offset from a stretched parent.
    t.anchorMin.x = t.anchorMax.x = 0;
    if (size >= 0) t.sizeDelta.x = size;
    float w = t.sizeDelta.x;
    // localPosition locates the pivot, not the edge: pos 20, width 100 and pivot 0.5 give 70.
    t.localPosition.x = pos + w * t.pivot.x;
  } else {
    t.anchorMin.y = t.anchorMax.y = 1;
    if (size >= 0) t.sizeDelta.y = size;
    float h = t.sizeDelta.y;
    // y points up while pos counts down from the top, hence the signs: pos 20, height 40 and pivot
    // 0.5 give -40.
    t.localPosition.y = -pos - h * (1 - t.pivot.y);
  }
}

static void ReadPadding(const Json& p, TemplateContext& ctx, RectOffset& pad) {
  auto it = p.find("padding");
  if (it == p.end()) return;
  ctx.Mark("padding");
  if (it->is_number_integer()) {
    int v = it->get<int>();
    pad = {v, v, v, v};
  } else if (it->is_array() && it->size() == 4) {
    // [left, right, top, bottom]
    int v[4];
    // Array entries that aren't numbers count as 0 and don't reject the whole property.
    for (int i = 0; i < 4; ++i) v[i] = (*it)[i].is_number() ? (*it)[i].get<int>() : 0;
    pad = {v[0], v[1], v[2], v[3]};
  } else {
    ctx.Error("property \"padding\" must be a number or [left, right, top, bottom]");
  }
}

static const std::initializer_list<const char*> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                                "LowerLeft",  "LowerCenter",  "LowerRight"};

void LayoutGroup::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ReadPadding(p, ctx, padding);
  ctx.ReadEnum(p, "childAlignment", childAlignment, kAnchorNames);
}

// ---- horizontal / vertical ----

void HorizontalOrVerticalLayoutGroup::ReadTemplate(const Json& p, TemplateContext& ctx) {
  LayoutGroup::ReadTemplate(p, ctx);
  ctx.Read(p, "spacing", spacing);
  ctx.Read(p, "childForceExpandWidth", childForceExpandWidth);
  ctx.Read(p, "childForceExpandHeight", childForceExpandHeight);
  ctx.Read(p, "childControlWidth", childControlWidth);
  ctx.Read(p, "childControlHeight", childControlHeight);
  ctx.Read(p, "reverseArrangement", reverseArrangement);
}

std::vector<GameObject*> HorizontalOrVerticalLayoutGroup::Ordered() const {
  auto v = rectChildren();
  // Reversing here keeps measuring and placing in the same order, since both take their children
  // from this method.
  if (reverseArrangement) std::reverse(v.begin(), v.end());
  return v;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(GameObject* child, int axis, bool control, bool expand, float& mn,
                                                 float& pref, float& flex) const {
  // A child whose size isn't controlled counts with its current rectangle as both minimum and
  // preferred, so it can't be squeezed.
  if (!control) {
    Vec2 s = child->transform().rectSize();
    mn = axis == 0 ? s.x : s.y;
    pref = mn;
    flex = 0;
  } else {
    Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    mn = LayoutUtility::GetMinSize(child, a);
    pref = LayoutUtility::GetPreferredSize(child, a);
    flex = LayoutUtility::GetFlexibleSize(child, a);
  }
  // Forced expansion gives every child at least one share of the spare space, and larger flexible
  // values keep their ratio.
  if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float tMin = pad, tPref = pad, tFlex = 0;
  // True on the axis across the group's direction, where the largest child decides the total;
  // along the direction the children add up.
  bool other = isVertical ^ (axis == 1);
  auto kids = Ordered();
  for (auto* ch : kids) {
    float mn, pref, flex;
    ChildSizes(ch, axis, control, expand, mn, pref, flex);
    if (other) {
      tMin = std::max(mn + pad, tMin);
      tPref = std::max(pref + pad, tPref);
      tFlex = std::max(flex, tFlex);
    } else {
      tMin += mn + spacing;
      tPref += pref + spacing;
      tFlex += flex;
    }
  }
  // The loop adds a gap after each child, so the last one is removed: children of 100 and 50 with
  // spacing 10 and padding 20 total 180. An empty group keeps just its padding.
  if (!other && !kids.empty()) {
    tMin -= spacing;
    tPref -= spacing;
  }
  totalMin_[axis] = tMin;
  totalPref_[axis] = std::max(tMin, tPref);
  totalFlex_[axis] = tFlex;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  // Refreshes the totals that the surplus and interpolation below read, so child sizes changed
  // earlier in the pass are included.
  CalcAlongAxis(axis, isVertical);
  Vec2 rs = transform().rectSize();
  float size = axis == 0 ? rs.x : rs.y;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float align = AlignmentOnAxis(axis);
  bool other = isVertical ^ (axis == 1);
  float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
  auto kids = Ordered();
  if (other) {
    for (auto* ch : kids) {
      float mn, pref, flex;
      ChildSizes(ch, axis, control, expand, mn, pref, flex);
      // With 200 inside the padding, minimum 50 and preferred 120, an inflexible child gets 120
      // and a flexible one gets 200.
      float required = std::clamp(inner, mn, flex > 0 ? size : std::max(mn, pref));
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(ch, axis, start, required);
      } else {
        Vec2 cs = ch->transform().rectSize();
        float actual = axis == 0 ? cs.x : cs.y;
        // The child keeps its own size and is aligned inside its slot: a slot of 200 and a child
        // of 120 at fraction 0.5 shift it by 40.
        SetChildAlongAxis(ch, axis, start + (required - actual) * align);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float flexMul = 0;
  float surplus = size - totalPref_[axis];
  if (surplus > 0) {
    // Without flexible children the whole block is aligned. GetStartOffset adds the padding
    // itself, so it is subtracted from the total first. Otherwise the surplus is shared per
    // flexible unit: 60 over a total of 3 gives 20 each.
    if (totalFlex_[axis] == 0)
      pos = GetStartOffset(axis, totalPref_[axis] - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      flexMul = surplus / totalFlex_[axis];
  }
  float lerp = 0;
  // Between minimum and preferred, all children grow by the same fraction: totals 100 and 300 in a
  // size of 200 give 0.5, so a child of 40 to 120 gets 80. The test avoids dividing by zero when
  // the totals match.
  if (totalMin_[axis] != totalPref_[axis])
    lerp = std::clamp((size - totalMin_[axis]) / (totalPref_[axis] - totalMin_[axis]), 0.0f, 1.0f);
  for (auto* ch : kids) {
    float mn, pref, flex;
    ChildSizes(ch, axis, control, expand, mn, pref, flex);
    float childSize = mn + (pref - mn) * lerp + flex * flexMul;
    if (control) {
      SetChildAlongAxis(ch, axis, pos, childSize);
    } else {
      Vec2 cs = ch->transform().rectSize();
      float actual = axis == 0 ? cs.x : cs.y;
      SetChildAlongAxis(ch, axis, pos + (childSize - actual) * align);
    }
    // Advances by the slot, not by the child's actual size, so uncontrolled children still keep to
    // the computed spacing.
    pos += childSize + spacing;
  }
}

// ---- grid ----

void GridLayoutGroup::ReadTemplate(const Json& p, TemplateContext& ctx) {
  LayoutGroup::ReadTemplate(p, ctx);
  ctx.ReadEnum(p, "startCorner", startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
  ctx.ReadEnum(p, "startAxis", startAxis, {"Horizontal", "Vertical"});
  ctx.Read(p, "cellSize", cellSize);
  ctx.Read(p, "spacing", spacing);
  ctx.ReadEnum(p, "constraint", constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
  ctx.Read(p, "constraintCount", constraintCount);
}

// Rounds up, so a partly filled line counts: 7 cells at 3 per line need 3 lines.
static int CeilDiv(int n, int d) { return d <= 0 ? 0 : (n + d - 1) / d; }

void GridLayoutGroup::CalculateLayoutInput() {
  int n = static_cast<int>(rectChildren().size());
  int cc = std::max(1, constraintCount);
  int minColumns, prefColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = prefColumns = cc;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = prefColumns = CeilDiv(n, cc);
  } else {
    minColumns = 1;
    // Aims for a roughly square grid: 10 children prefer 4 columns.
    prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  }
  totalMin_[0] = padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x;
  totalPref_[0] = padding.horizontal() + (cellSize.x + spacing.x) * prefColumns - spacing.x;
  // Being negative, this counts as unset in Property, so a grid asks for no flexible space.
  totalFlex_[0] = -1;
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, cc);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = cc;
  } else {
    // The height depends on the current width here, so the width has to be settled before the
    // height is asked for.
    float width = transform().rectSize().x;
    // Spacing is added once because the last column has no gap after it: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small tolerance stops rounding
    // from losing a column that fits exactly.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                             (cellSize.x + spacing.x))));
    minRows = CeilDiv(n, cellCountX);
  }
  totalMin_[1] = totalPref_[1] = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  totalFlex_[1] = -1;
}

void GridLayoutGroup::SetLayout() {
  auto kids = rectChildren();
  int n = static_cast<int>(kids.size());
  if (n == 0) return;
  Vec2 size = transform().rectSize();
  int cc = std::max(1, constraintCount);
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = cc;
    cellCountY = CeilDiv(n, cellCountX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = cc;
    cellCountX = CeilDiv(n, cellCountY);
  } else {
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
  }
  // Splits the corner by its position in the enum list: remainder 1 means right, quotient 1 means
  // lower. LowerLeft is 2, giving 0 and 1.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  // perMain is the number of cells placed along the start axis before wrapping. ax and ay size the
  // block to be aligned, so unused columns or rows don't shift it.
  int perMain, ax, ay;
  if (startAxis == StartAxis::Horizontal) {
    perMain = cellCountX;
    ax = std::clamp(cellCountX, 1, n);
    ay = std::clamp(cellCountY, 1, CeilDiv(n, perMain));
  } else {
    perMain = cellCountY;
    ay = std::clamp(cellCountY, 1, n);
    ax = std::clamp(cellCountX, 1, CeilDiv(n, perMain));
  }
  Vec2 required{ax * cellSize.x + (ax - 1) * spacing.x, ay * cellSize.y + (ay - 1) * spacing.y};
  Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int px, py;
    // With 3 cells per line, child 7 lands in column 1, row 2 for a horizontal start, and in
    // column 2, row 1 for a vertical one.
    if (startAxis == StartAxis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Mirrors the index inside the block: with 3 columns, column 0 becomes column 2.
    if (cornerX == 1) px = ax - 1 - px;
    if (cornerY == 1) py = ay - 1 - py;
    // The child takes the cell's size on both axes, whatever its own layout values say.
    SetChildAlongAxis(kids[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(kids[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

// ---- fitter and rebuild ----

void ContentSizeFitter::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.ReadEnum(p, "horizontalFit", horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
  ctx.ReadEnum(p, "verticalFit", verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
}

void ContentSizeFitter::Apply() {
  GameObject* g = gameObject();
  if (!g) return;
  auto fit = [&](FitMode m, Axis a) {
    if (m == FitMode::Unconstrained) return;
    float v = m == FitMode::MinSize ? LayoutUtility::GetMinSize(g, a) : LayoutUtility::GetPreferredSize(g, a);
    RectUtil::SetSizeWithCurrentAnchors(g->transform(), a, v);
  };
  // Width goes first because a preferred height, such as that of wrapped text, can depend on it.
  fit(horizontalFit, Axis::Horizontal);
  fit(verticalFit, Axis::Vertical);
}

namespace {
void Fitters(GameObject* g) {
  if (!g->activeSelf() || g->IsDestroyed()) return;
  // Children are fitted before their parent, whose own size may be derived from theirs.
  for (int i = 0; i < g->childCount(); ++i) Fitters(g->GetChild(i));
  for (auto* f : g->GetComponents<ContentSizeFitter>())
    if (f->enabled()) f->Apply();
}
void Groups(GameObject* g) {
  if (!g->activeSelf() || g->IsDestroyed()) return;
  // The parent places its children before they lay out their own, because a nested group divides
  // the rectangle it has just been given.
  for (auto* lg : g->GetComponents<LayoutGroup>())
    if (lg->enabled()) lg->SetLayout();
  for (int i = 0; i < g->childCount(); ++i) Groups(g->GetChild(i));
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject* root) {
  if (!root) return;
  // Twice, so sizes that depend on a parent's placement (wrapped text under a group) settle in one call.
  for (int pass = 0; pass < 2; ++pass) {
    Fitters(root);
    Groups(root);
  }
}

}  // namespace plat
