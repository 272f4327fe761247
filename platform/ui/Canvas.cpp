/*
 * Turns the canvas objects of the scene into a flat list of draw commands, once per draw. Install
 * hooks into the engine: frame start runs input and events, and drawing runs BuildDrawList, which
 * calls Collect, which lays out every root canvas and then walks its tree with Visit. The walk
 * yields CanvasItems in back-to-front order, with clip pushes and pops in between. RuntimeState
 * keeps the items, the last draw list and the canvas size between calls. The items hold plain
 * pointers to graphics, so they are good for the current frame's tree and must be collected again
 * after it changes.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Canvas);
PLAT_REGISTER_COMPONENT(CanvasScaler);
PLAT_REGISTER_COMPONENT(CanvasGroup);

// ---- components ----

bool Canvas::isRootCanvas() const {
  // A canvas is a root when no ancestor carries an enabled Canvas; a disabled one further up
  // doesn't count.
  for (GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
    for (auto* c : g->GetComponents<Canvas>())
      if (c->enabled()) return false;
  return true;
}

void Canvas::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.Read(p, "sortingOrder", sortingOrder);
  ctx.Read(p, "overrideSorting", overrideSorting);
}

// Returns pixels per canvas unit. For a reference of 1080 x 1920, a 540 x 960 window gives 0.5 on
// both axes. Reference sides and a fixed factor that are zero or negative are replaced by 1, which
// rules out a division by zero.
float CanvasScaler::ScaleFor(int w, int h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
  float sx = static_cast<float>(w) / rw, sy = static_cast<float>(h) / rh;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    default: {
      // Blend in log space so a half match sits between the two scales geometrically.
      float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // With scales 0.5 and 2 and an even match, the logs -1 and 1 cancel out and the result is 1,
      // where a plain average would give 1.25.
      float blended = std::pow(2.0f, std::log2(sx) * (1 - m) + std::log2(sy) * m);
      // A desktop window may be landscape or near-square, unlike any phone the layout was made for: there the
      // scale never goes beyond what fits, so every screen stays whole (wider, not cut at the bottom).
      // Portrait windows keep the blend.
      const bool nearSquareOrWider = static_cast<float>(w) * 5 >= static_cast<float>(h) * 4;
      // The cap starts at a width of 0.8 times the height. A 1920 x 1080 window with a 1080 x 1920
      // reference has scales of about 1.78 and 0.56; an even blend gives 1, at which the height
      // wouldn't fit, so 0.56 is used.
      return nearSquareOrWider ? std::min(blended, std::min(sx, sy)) : blended;
    }
  }
}

// Keeps one reference side and derives the other from the window's shape, without the blending of
// ScaleFor. A match of up to 0.5 keeps the width: reference 1080 x 1920 and window 540 x 1200 give
// 1080 x 2400. Fractions are cut off. The reference and the screen size must be above zero, since
// both are divided by.
CanvasScaler::IntSize CanvasScaler::UIScreenSize(int screenW, int screenH) const {
  float w = referenceResolution.x, h = referenceResolution.y;
  if (matchWidthOrHeight <= 0.5f) {
    float k = static_cast<float>(screenW) / w;
    return {static_cast<int>(w), static_cast<int>(static_cast<float>(screenH) / k)};
  }
  float k = static_cast<float>(screenH) / h;
  return {static_cast<int>(static_cast<float>(screenW) / k), static_cast<int>(h)};
}

void CanvasScaler::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.ReadEnum(p, "uiScaleMode", uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
  ctx.Read(p, "referenceResolution", referenceResolution);
  ctx.ReadEnum(p, "screenMatchMode", screenMatchMode, {"MatchWidthOrHeight", "Expand", "Shrink"});
  ctx.Read(p, "matchWidthOrHeight", matchWidthOrHeight);
  ctx.Read(p, "scaleFactor", scaleFactor);
}

void CanvasGroup::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.Read(p, "alpha", alpha);
  ctx.Read(p, "interactable", interactable);
  ctx.Read(p, "blocksRaycasts", blocksRaycasts);
  ctx.Read(p, "ignoreParentGroups", ignoreParentGroups);
}

// ---- runtime ----

namespace {
// State shared by the functions below. A hook id of 0 means not installed, and the canvas size is
// a placeholder until the first layout.
struct RuntimeState {
  int startHook = 0, drawHook = 0;
  std::function<void(const UIDrawList&)> sink;
  std::vector<CanvasItem> items;
  UIDrawList last;
  Vec2 canvasSize{1080, 1920};
};
RuntimeState& R() {
  static RuntimeState r;
  return r;
}

// Stops at the first enabled canvas on each branch; canvases nested below it are left to Visit.
// Inactive or destroyed objects hide their whole subtree.
void FindRootCanvases(GameObject* g, std::vector<Canvas*>& out) {
  if (g->IsDestroyed() || !g->activeSelf()) return;
  for (auto* c : g->GetComponents<Canvas>())
    if (c->enabled()) {
      out.push_back(c);
      return;
    }
  for (int i = 0; i < g->childCount(); ++i) FindRootCanvases(g->GetChild(i), out);
}

std::vector<Canvas*> RootCanvases() {
  std::vector<Canvas*> out;
  auto roots = Engine::inst().roots();
  for (auto& r : roots) FindRootCanvases(r.get(), out);
  // The sort is stable, so canvases with the same order keep their order in the scene.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

// Pixels per canvas unit from the first root canvas that has a scaler.
float GlobalScale(const std::vector<Canvas*>& canvases) {
  // One scale serves all canvases. The list is already sorted, so the scaler on the canvas with
  // the lowest sorting order decides; without any scaler, one unit is one pixel.
  for (auto* c : canvases)
    if (auto* s = c->gameObject()->GetComponent<CanvasScaler>(); s && s->enabled())
      return s->ScaleFor(Screen::width(), Screen::height());
  return 1;
}

// What a node passes down to its children: its transform into canvas space, size, pivot, and the
// inherited clip, opacity and input flags. `clip` has meaning only while `clipped` is set, and
// `clipDepth` counts the clips open at this point.
struct Frame {
  Affine m;
  Vec2 size;
  Vec2 pivot;
  Rect clip;
  bool clipped = false;
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  int clipDepth = 0;
};

// A nested canvas put aside for later, with its own copy of the parent's frame because the
// original is gone by the time it is drawn.
struct Deferred {
  GameObject* g;
  Frame parent;
  int order;
};

// Emits the node's own graphic first, then its children in order, so children cover their parent.
// If the node masks, a push item and a pop item enclose the children.
void Visit(GameObject* g, const Frame& pf, bool isCanvasRoot, std::vector<CanvasItem>& out,
           std::vector<Deferred>& deferred) {
  if (g->IsDestroyed() || !g->activeSelf()) return;
  const Transform& t = g->transform();
  Frame f = pf;
  // A top-level canvas has no parent to anchor to, so the size and position set by LayoutAll are
  // used as they are.
  if (isCanvasRoot && !g->parent()) {
    f.size = t.sizeDelta;
    f.m = Affine::TRS({t.localPosition.x, t.localPosition.y}, t.localEulerAngles.z, {t.localScale.x, t.localScale.y});
  } else {
    // Size is the parent's size times the anchor span, plus sizeDelta: a 1080 wide parent with
    // anchors 0 to 1 and a delta of -96 gives 984.
    f.size = {pf.size.x * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x,
              pf.size.y * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y};
    float ax = t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x;
    float ay = t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y;
    // Distance from the parent's pivot to the anchor point. In a 1080 wide parent with pivot 0.5,
    // an anchor at 0 lies at -540.
    Vec2 off{(ax - pf.pivot.x) * pf.size.x, (ay - pf.pivot.y) * pf.size.y};
    f.m = pf.m * Affine::TRS({t.localPosition.x + off.x, t.localPosition.y + off.y}, t.localEulerAngles.z,
                             {t.localScale.x, t.localScale.y});
  }
  f.pivot = t.pivot;
  // The rectangle relative to the node's own pivot: 200 wide with pivot 0.5 starts at -100.
  Rect local{-t.pivot.x * f.size.x, -t.pivot.y * f.size.y, f.size.x, f.size.y};

  // Groups are applied before the graphic is collected, so they affect their own node too.
  // Normally opacity multiplies and the flags can just be narrowed; ignoring parents replaces the
  // inherited values instead.
  for (auto* cg : g->GetComponents<CanvasGroup>()) {
    if (!cg->enabled()) continue;
    if (cg->ignoreParentGroups) {
      f.alpha = cg->alpha;
      f.blocks = cg->blocksRaycasts;
      f.interactable = cg->interactable;
    } else {
      f.alpha *= cg->alpha;
      f.blocks = f.blocks && cg->blocksRaycasts;
      f.interactable = f.interactable && cg->interactable;
    }
  }

  Mask* mask = nullptr;
  for (auto* m : g->GetComponents<Mask>())
    if (m->enabled()) mask = m;
  bool rectMask = false;
  for (auto* m : g->GetComponents<RectMask2D>()) rectMask = rectMask || m->enabled();

  for (auto& c : g->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* gr = dynamic_cast<Graphic*>(c.get())) {
      CanvasItem it;
      it.graphic = gr;
      it.toWorld = f.m;
      it.local = local;
      it.clip = f.clip;
      it.clipped = f.clipped;
      it.alpha = f.alpha;
      it.blocksRaycasts = f.blocks;
      it.interactable = f.interactable;
      // A mask with a hidden graphic still yields an item, so it stays in Items() and is skipped
      // only when drawing.
      it.drawn = !(mask && !mask->showMaskGraphic);
      it.clipDepth = f.clipDepth;
      out.push_back(it);
      break;  // one graphic per node
    }
  }

  bool clips = mask || rectMask;
  if (clips) {
    // All four corners are needed because rotation can make any of them the outermost. The clip is
    // the upright box around them, so a 100 x 100 mask turned by 45 degrees clips to about 141 x
    // 141.
    Vec2 c0 = f.m.Apply({local.xMin(), local.yMin()}), c1 = f.m.Apply({local.xMax(), local.yMax()});
    Vec2 c2 = f.m.Apply({local.xMin(), local.yMax()}), c3 = f.m.Apply({local.xMax(), local.yMin()});
    Rect world = Rect::MinMax(std::min({c0.x, c1.x, c2.x, c3.x}), std::min({c0.y, c1.y, c2.y, c3.y}),
                              std::max({c0.x, c1.x, c2.x, c3.x}), std::max({c0.y, c1.y, c2.y, c3.y}));
    // A mask inside a mask can shrink the visible area but not widen it.
    f.clip = f.clipped ? f.clip.Intersect(world) : world;
    f.clipped = true;
    CanvasItem push;
    push.clip = f.clip;
    push.clipped = true;
    push.clipDepth = f.clipDepth;
    out.push_back(push);
    // Raised after the push is recorded and before the children are visited, so they carry the new
    // depth.
    f.clipDepth++;
  }
  for (int i = 0; i < g->childCount(); ++i) {
    GameObject* ch = g->GetChild(i);
    if (!ch || ch->IsDestroyed() || !ch->activeSelf()) continue;
    Canvas* nested = nullptr;
    for (auto* cv : ch->GetComponents<Canvas>())
      if (cv->enabled() && cv->overrideSorting) nested = cv;
    if (nested) {
      // The frame already includes this node's transform, opacity and flags, so the nested canvas
      // keeps its place and fading although it is drawn later.
      deferred.push_back({ch, f, nested->sortingOrder});
      continue;
    }
    Visit(ch, f, false, out, deferred);
  }
  if (clips) {
    CanvasItem pop;
    pop.clipDepth = f.clipDepth;  // > 0 with no graphic and clipped == false marks a pop
    out.push_back(pop);
  }
}
}  // namespace

Vec2 UICanvasRuntime::CanvasSize() { return R().canvasSize; }

// Fixes the shared scale and canvas size, then lays out each root canvas. A 540 x 960 window at
// scale 0.5 gives a canvas of 1080 x 1920 units.
void UICanvasRuntime::LayoutAll() {
  auto canvases = RootCanvases();
  float scale = GlobalScale(canvases);
  Screen::scaleFactor(scale);
  Vec2 size{static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
  R().canvasSize = size;
  for (auto* c : canvases) {
    GameObject* g = c->gameObject();
    Transform& t = g->transform();
    // The root canvas covers the window: centred, the canvas size, unscaled.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.sizeDelta = size;
    t.localScale = {1, 1, 1};
    t.localEulerAngles = {};
    // Placing the centre at half the size puts the canvas corner at 0, 0.
    t.position({size.x / 2, size.y / 2, 0});
    // Has to follow the size assignments above, since the layout is worked out from them.
    LayoutRebuilder::ForceRebuildLayoutImmediate(g);
  }
}

// Rebuilds the shared list, so the returned reference shows new contents after the next call.
const std::vector<CanvasItem>& UICanvasRuntime::Collect() {
  LayoutAll();
  auto& items = R().items;
  items.clear();
  for (auto* c : RootCanvases()) {
    std::vector<Deferred> deferred;
    Frame root;
    GameObject* g = c->gameObject();
    if (g->parent()) {
      // A root canvas under a plain object: its frame comes from the parent chain.
      root.m = RectUtil::LocalToWorld(g->parent()->transform());
      root.size = g->parent()->transform().rectSize();
      root.pivot = g->parent()->transform().pivot;
    }
    Visit(g, root, true, items, deferred);
    // Override-sorted nested canvases draw above the rest of their root canvas, by sorting order.
    while (!deferred.empty()) {
      // Sorting applies within one batch. Canvases nested in a deferred canvas form the next batch
      // and so land above this whole one, whatever their order.
      std::stable_sort(deferred.begin(), deferred.end(),
                       [](const Deferred& a, const Deferred& b) { return a.order < b.order; });
      // Visit adds to `deferred` during the loop, which would invalidate iteration over it, so the
      // batch is moved out first.
      auto batch = std::move(deferred);
      deferred.clear();
      for (auto& d : batch) {
        Frame f = d.parent;
        // The parents' clips were popped when their walk ended, so an override-sorted canvas
        // starts unclipped at depth 0 and may draw outside their masks.
        f.clipped = false;
        f.clipDepth = 0;
        Visit(d.g, f, false, items, deferred);
      }
    }
  }
  return items;
}

// Returns what the last Collect found, without a new layout.
const std::vector<CanvasItem>& UICanvasRuntime::Items() { return R().items; }

void UICanvasRuntime::BuildDrawList(UIDrawList& out) {
  out.Clear();
  const auto& items = Collect();
  // Read after Collect, which is what updates the canvas size.
  out.width = R().canvasSize.x;
  out.height = R().canvasSize.y;
  for (const CanvasItem& it : items) {
    if (!it.graphic) {
      UIDrawCmd cmd;
      cmd.kind = it.clipped ? UIDrawCmd::Kind::PushClip : UIDrawCmd::Kind::PopClip;
      cmd.rect = it.clip;
      // Clip commands are passed on even when nothing is drawn between them, so pushes and pops
      // stay balanced.
      out.cmds.push_back(cmd);
      continue;
    }
    if (!it.drawn) continue;
    Color c = it.graphic->color * it.graphic->tint();
    c.a *= it.alpha;
    // Below this opacity a graphic would contribute about half a step of an 8-bit channel at most,
    // so it is left out.
    if (c.a <= 0.002f) continue;
    it.graphic->Emit(out, it.toWorld, it.local, c);
  }
}

const UIDrawList& UICanvasRuntime::LastDrawList() { return R().last; }

void UICanvasRuntime::SetDrawSink(std::function<void(const UIDrawList&)> sink) { R().sink = std::move(sink); }

void UICanvasRuntime::Install() {
  // Removes earlier hooks first, so installing twice doesn't run input and drawing twice per
  // frame.
  Uninstall();
  Engine& e = Engine::inst();
  R().startHook = e.AddFrameStartHook([] {
    // Input takes in the new frame before the event system processes it.
    Input::BeginFrame();
    EventSystem::inst().Process();
  });
  R().drawHook = e.AddDrawHook([] {
    // Built even without a sink, so LastDrawList stays current.
    BuildDrawList(R().last);
    if (R().sink) R().sink(R().last);
  });
}

void UICanvasRuntime::Uninstall() {
  Engine& e = Engine::inst();
  if (R().startHook) e.RemoveHook(R().startHook);
  if (R().drawHook) e.RemoveHook(R().drawHook);
  // Clearing the ids makes a second call harmless, as 0 skips the removal.
  R().startHook = R().drawHook = 0;
}

}  // namespace plat
