// The UI canvas: Canvas (a root of UI drawing), CanvasScaler (reference resolution and match), CanvasGroup
// (alpha and input of a subtree), and UICanvasRuntime, which each frame lays the trees out, lists their
// graphics in draw order (sibling order, depth first) and hands the draw list on.
#pragma once

#include <functional>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "platform/ui/UIDraw.h"

namespace plat {

// A root canvas fills the window: its rectangle is driven to the canvas size, centred, each layout.
// A nested canvas with overrideSorting draws (and takes input) above its root canvas's other content.
class Canvas : public Component {
  PLAT_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  bool isRootCanvas() const;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

class CanvasScaler : public Component {
  PLAT_COMPONENT(CanvasScaler)
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 = match width, 1 = match height
  float scaleFactor = 1;         // ConstantPixelSize

  // Pixels per canvas unit for a window of w × h pixels.
  float ScaleFor(int w, int h) const;
  // Screen size in UI units as the window system computes it: matching width (match ≤ 0.5) keeps the
  // reference width and scales the height, matching height keeps the reference height; truncated.
  struct IntSize {
    int width, height;
  };
  IntSize UIScreenSize(int screenW, int screenH) const;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

class CanvasGroup : public Component {
  PLAT_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

// One graphic in draw order, with what the canvas worked out for it.
struct CanvasItem {
  Graphic* graphic = nullptr;
  Affine toWorld;
  Rect local;
  Rect clip;  // world clip rectangle, valid when clipped
  bool clipped = false;
  float alpha = 1;  // product of canvas group alphas
  bool blocksRaycasts = true;
  bool interactable = true;
  bool drawn = true;  // false for a mask graphic hidden by showMaskGraphic
  int clipDepth = 0;  // clip stack depth before this item
};

class UICanvasRuntime {
 public:
  // Adds the frame hooks (input and events at frame start, layout and drawing last). Engine::Reset removes
  // every hook, so call this again after a reset.
  static void Install();
  static void Uninstall();
  // Where each frame's draw list goes (the renderer); none = nothing is drawn (tests).
  static void SetDrawSink(std::function<void(const UIDrawList&)> sink);

  // Canvas size in canvas units for the current window (from the first root canvas's scaler).
  static Vec2 CanvasSize();
  // Lays out every root canvas (drives root rectangles, fitters, layout groups).
  static void LayoutAll();
  // Lays out, then lists the graphics of every active canvas in draw order (bottom first).
  static const std::vector<CanvasItem>& Collect();
  // The list of the last Collect.
  static const std::vector<CanvasItem>& Items();
  // Lays out, collects and emits the draw list for the current frame.
  static void BuildDrawList(UIDrawList& out);
  // The last frame's draw list.
  static const UIDrawList& LastDrawList();
};

}  // namespace plat
