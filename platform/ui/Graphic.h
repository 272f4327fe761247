// Drawable UI nodes: the Graphic base (colour, transition tint, raycast target), Image (sprite, tint, fill,
// code-drawn rounded rectangles and circles), RawImage, Text, and the clipping components Mask and RectMask2D.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UIDraw.h"
#include "platform/ui/UITypes.h"

namespace plat {

class Graphic : public Component, public ILayoutElement {
 public:
  const char* TypeName() const override { return "Graphic"; }
  Color color = Color::White();
  // Receives pointer events (the event system hit-tests only such graphics).
  bool raycastTarget = true;

  // Transition tint multiplied over color when drawing (buttons and toggles fade it; color stays the caller's).
  Color tint() const { return tint_; }
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);

  // Emits this graphic's commands for a rectangle `local` (own space) mapped by `toWorld`; `c` is the final
  // colour (color × tint × canvas group alpha).
  virtual void Emit(UIDrawList& out, const Affine& toWorld, const Rect& local, const Color& c) const = 0;
  // Whether a point in own space hits the graphic (default: inside the rectangle).
  virtual bool HitLocal(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

  void ReadTemplate(const Json& props, TemplateContext& ctx) override;

 protected:
  void Update() override;

 private:
  Color tint_ = Color::White();
  Color fadeFrom_, fadeTo_;
  float fadeTime_ = 0, fadeDuration_ = 0;
  bool fadeUnscaled_ = true;
  bool fading_ = false;
};

// Emits the same rectangle maths for every graphic: centre, rotated size.
UIDrawCmd RectCommand(UIDrawCmd::Kind kind, const Affine& toWorld, const Rect& local, const Color& c);

class Image : public Graphic {
  PLAT_COMPONENT(Image)
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Flat pictures drawn by code when there is no sprite.
  enum class Shape { Rectangle = 0, RoundedRect = 1, Circle = 2 };

  std::string sprite;  // picture resource path ("" = plain shape in colour)
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  Shape shape = Shape::Rectangle;
  float cornerRadius = 0;
  float outlineWidth = 0;  // > 0: draw only the outline of the shape

  // Resizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void Emit(UIDrawList& out, const Affine& toWorld, const Rect& local, const Color& c) const override;
  bool HitLocal(Vec2 local, const Rect& rect) const override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  float preferredWidth() const override { return PictureSize(sprite).x; }
  float preferredHeight() const override { return PictureSize(sprite).y; }
};

class RawImage : public Graphic {
  PLAT_COMPONENT(RawImage)
 public:
  std::string texture;  // picture resource path or a registered picture name
  Rect uvRect{0, 0, 1, 1};
  void SetNativeSize();
  void Emit(UIDrawList& out, const Affine& toWorld, const Rect& local, const Color& c) const override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

class Text : public Graphic {
  PLAT_COMPONENT(Text)
 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
  enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

  Text() { color = Color::Black(); }
  // Read-only property `text()` and its setter `text(s)`.
  const std::string& text() const { return text_; }
  void text(const std::string& s) { text_ = s; }
  std::string font;  // "" = the default font
  int fontSize = 32;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // Font size used for drawing: fontSize, or the best fit for the current rectangle.
  int EffectiveFontSize() const;
  TextStyle Style(int size) const;

  void Emit(UIDrawList& out, const Affine& toWorld, const Rect& local, const Color& c) const override;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  std::string text_;
};

// Clips its children to its rectangle; its own graphic is drawn only with showMaskGraphic.
class Mask : public Component {
  PLAT_COMPONENT(Mask)
 public:
  bool showMaskGraphic = true;
  void ReadTemplate(const Json& props, TemplateContext& ctx) override;
};

// Clips its children to its rectangle (no graphic needed).
class RectMask2D : public Component {
  PLAT_COMPONENT(RectMask2D)
};

}  // namespace plat
