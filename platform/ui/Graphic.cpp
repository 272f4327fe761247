/*
 * Turns UI components into draw commands: each Emit takes a transform, a local rect and a colour
 * and appends at most one command to the list. A shared helper maps the rect to a placed box with
 * a rotation, and the image and text code then adds its path, fill, corner or font details. The
 * base class holds a tint, separate from the template's colour, that fades move forward in Update.
 * Text settles its font size and line breaks itself before emitting, so that measuring and drawing
 * agree.
 */
#include "platform/ui/Graphic.h"

#include "platform/Engine.h"
#include "platform/ui/Template.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Image);
PLAT_REGISTER_COMPONENT(RawImage);
PLAT_REGISTER_COMPONENT(Text);
PLAT_REGISTER_COMPONENT(Mask);
PLAT_REGISTER_COMPONENT(RectMask2D);

// ---- Graphic ----

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color to = target;
  // Keeps the alpha of this moment, even in mid-fade: if a running fade has brought it to 0.4, the
  // new one holds it at 0.4.
  if (!useAlpha) to.a = tint_.a;
  // With no duration, or while inactive, the target applies at once and any running fade is
  // dropped.
  if (duration <= 0 || !isActiveAndEnabled()) {
    tint_ = to;
    fading_ = false;
    return;
  }
  // Starting from the current tint lets a new fade interrupt a running one without a jump in
  // colour.
  fadeFrom_ = tint_;
  fadeTo_ = to;
  fadeTime_ = 0;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Aims at the running fade's target rather than the current tint, so a colour change under way
  // still completes, though over the new duration.
  Color to = fading_ ? fadeTo_ : tint_;
  to.a = alpha;
  CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (!fading_) return;
  fadeTime_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  float t = fadeDuration_ > 0 ? fadeTime_ / fadeDuration_ : 1;
  tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1) fading_ = false;
}

void Graphic::ReadTemplate(const Json& p, TemplateContext& ctx) {
  ctx.Read(p, "color", color);
  ctx.Read(p, "raycastTarget", raycastTarget);
}

// Only the centre goes through the full transform; the box stays unrotated around it and the angle
// travels separately. A 100x40 rect at scale 2 whose centre lands on (300, 200) becomes {200, 160,
// 200, 80}.
UIDrawCmd RectCommand(UIDrawCmd::Kind kind, const Affine& m, const Rect& local, const Color& c) {
  UIDrawCmd cmd;
  cmd.kind = kind;
  Vec2 ctr = m.Apply(local.center());
  float w = local.width * m.ScaleX(), h = local.height * m.ScaleY();
  cmd.rect = {ctr.x - w / 2, ctr.y - h / 2, w, h};
  cmd.rotation = m.RotationDeg();
  cmd.color = c;
  return cmd;
}

// ---- Image ----

void Image::SetNativeSize() {
  Vec2 s = PictureSize(sprite);
  // A picture without a usable size leaves the rect as it is instead of collapsing it.
  if (s.x <= 0 || s.y <= 0) return;
  RectUtil::SetSizeWithCurrentAnchors(transform(), Axis::Horizontal, s.x);
  RectUtil::SetSizeWithCurrentAnchors(transform(), Axis::Vertical, s.y);
}

void Image::Emit(UIDrawList& out, const Affine& m, const Rect& localIn, const Color& c) const {
  Rect local = localIn;
  if (!sprite.empty() && preserveAspect) {
    Vec2 s = PictureSize(sprite);
    if (s.x > 0 && s.y > 0 && local.width > 0 && local.height > 0) {
      // The smaller ratio makes the whole picture fit: 200x100 in a 100x100 rect gives k = 0.5, so
      // 100x50, centred with 25 free above and below.
      float k = std::min(local.width / s.x, local.height / s.y);
      Vec2 ctr = local.center();
      local = {ctr.x - s.x * k / 2, ctr.y - s.y * k / 2, s.x * k, s.y * k};
    }
  }
  bool filled = type == Type::Filled;
  if (filled && fillAmount <= 0) return;
  // Corners and outlines have a single size, so under uneven scaling they follow the smaller axis.
  float scale = std::min(m.ScaleX(), m.ScaleY());
  if (!sprite.empty()) {
    UIDrawCmd cmd = RectCommand(UIDrawCmd::Kind::Sprite, m, local, c);
    cmd.path = sprite;
    if (filled) {
      cmd.fillMethod = static_cast<int>(fillMethod);
      cmd.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
      cmd.fillOrigin = fillOrigin;
      cmd.fillClockwise = fillClockwise;
    }
    out.cmds.push_back(std::move(cmd));
    return;
  }
  // Code-drawn shape. A linear fill shrinks the shape from its origin edge; a radial fill is passed on.
  if (filled && (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
      float w = local.width * f;
      // With width 200 from x = 0 and a fill of 0.25, w is 50: origin 1 keeps the right edge and
      // starts at 150, any other origin starts at 0.
      local = {fillOrigin == 1 ? local.xMax() - w : local.x, local.y, w, local.height};
    } else {
      float h = local.height * f;
      local = {local.x, fillOrigin == 1 ? local.yMax() - h : local.y, local.width, h};
    }
  }
  UIDrawCmd cmd = RectCommand(shape == Shape::Circle ? UIDrawCmd::Kind::Ellipse : UIDrawCmd::Kind::Rect, m, local, c);
  // The radius is capped at half the shorter side: 15 on a 40x20 box becomes 10.
  if (shape == Shape::RoundedRect)
    cmd.radius = std::min(cornerRadius * scale, std::min(cmd.rect.width, cmd.rect.height) / 2);
  cmd.thickness = outlineWidth * scale;
  // A linear fill has already shrunk the rect above; passing it on as well would apply it twice.
  if (filled && fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) {
    cmd.fillMethod = static_cast<int>(fillMethod);
    cmd.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    cmd.fillOrigin = fillOrigin;
    cmd.fillClockwise = fillClockwise;
  }
  out.cmds.push_back(std::move(cmd));
}

bool Image::HitLocal(Vec2 p, const Rect& r) const {
  if (!r.Contains(p)) return false;
  // A sprite takes hits over its whole rect, including the margins that preserveAspect leaves and
  // any unfilled part.
  if (shape != Shape::Circle || !sprite.empty()) return true;
  Vec2 c = r.center();
  float rx = r.width / 2, ry = r.height / 2;
  if (rx <= 0 || ry <= 0) return false;
  // Scaling by the radii turns the ellipse into a unit circle. With radii 50 and 25, an offset of
  // (30, 10) gives 0.36 + 0.16 = 0.52, a hit; (40, 20) gives 1.28, a miss.
  float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

void Image::ReadTemplate(const Json& p, TemplateContext& ctx) {
  Graphic::ReadTemplate(p, ctx);
  ctx.Read(p, "sprite", sprite);
  // "type" names the component in a template, so the image type is "imageType" there.
  ctx.ReadEnum(p, "imageType", type, {"Simple", "Sliced", "Tiled", "Filled"});
  ctx.ReadEnum(p, "fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
  ctx.Read(p, "fillAmount", fillAmount);
  ctx.Read(p, "fillOrigin", fillOrigin);
  ctx.Read(p, "fillClockwise", fillClockwise);
  ctx.Read(p, "preserveAspect", preserveAspect);
  ctx.ReadEnum(p, "shape", shape, {"Rectangle", "RoundedRect", "Circle"});
  ctx.Read(p, "cornerRadius", cornerRadius);
  ctx.Read(p, "outlineWidth", outlineWidth);
}

// ---- RawImage ----

void RawImage::SetNativeSize() {
  Vec2 s = PictureSize(texture);
  if (s.x <= 0 || s.y <= 0) return;
  // Sizes to the part of the texture in use: a width of 256 with a uvRect width of 0.5 gives 128.
  RectUtil::SetSizeWithCurrentAnchors(transform(), Axis::Horizontal, s.x * uvRect.width);
  RectUtil::SetSizeWithCurrentAnchors(transform(), Axis::Vertical, s.y * uvRect.height);
}

void RawImage::Emit(UIDrawList& out, const Affine& m, const Rect& local, const Color& c) const {
  if (texture.empty()) {
    out.cmds.push_back(RectCommand(UIDrawCmd::Kind::Rect, m, local, c));
    return;
  }
  UIDrawCmd cmd = RectCommand(UIDrawCmd::Kind::Sprite, m, local, c);
  cmd.path = texture;
  cmd.uv = uvRect;
  out.cmds.push_back(std::move(cmd));
}

void RawImage::ReadTemplate(const Json& p, TemplateContext& ctx) {
  Graphic::ReadTemplate(p, ctx);
  ctx.Read(p, "texture", texture);
  ctx.Read(p, "uvRect", uvRect);
}

// ---- Text ----

TextStyle Text::Style(int size) const {
  TextStyle s;
  s.fontSize = static_cast<float>(size);
  // Style carries bold but not italic, so italic plays no part in measuring; Emit sets it on the
  // command directly.
  s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  s.lineSpacing = lineSpacing;
  s.font = font;
  return s;
}

int Text::EffectiveFontSize() const {
  if (!resizeTextForBestFit || !gameObject()) return fontSize;
  Vec2 box = transform().rectSize();
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  auto fits = [&](int s) {
    Vec2 m = MeasureText(text_, Style(s), wrap ? box.x : 0);
    // The small slack keeps float rounding from rejecting a size that fits exactly.
    return m.y <= box.y + 0.01f && m.x <= box.x + 0.01f;
  };
  int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
  // When even the smallest size is too big it is used anyway, so best fit does not guarantee that
  // the text fits.
  if (!fits(lo)) return lo;
  while (lo < hi) {
    // Binary search in which lo always fits, relying on larger sizes never fitting where smaller
    // ones fail. Rounding up is needed to finish: with lo = 10 and hi = 11, rounding down would
    // test 10 forever. If 17 is the largest that fits in 10 to 20, mid goes 15, 18, 16, 17.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

void Text::Emit(UIDrawList& out, const Affine& m, const Rect& local, const Color& c) const {
  if (text_.empty()) return;
  int size = EffectiveFontSize();
  TextStyle st = Style(size);
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  auto lines = WrapText(text_, st, wrap ? local.width : 0);
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    float lineH = LineHeight(st);
    // Counts whole lines only: a height of 100 with lines of 30 keeps 3. At least one line
    // survives below, even in a box shorter than a line.
    size_t fit = lineH > 0 ? static_cast<size_t>((local.height + 0.01f) / lineH) : lines.size();
    if (fit < lines.size()) lines.resize(std::max<size_t>(fit, 1));
  }
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  UIDrawCmd cmd = RectCommand(UIDrawCmd::Kind::Text, m, local, c);
  cmd.path = std::move(joined);
  cmd.fontSize = static_cast<float>(size) * m.ScaleY();
  cmd.alignment = alignment;
  cmd.wrap = false;  // wrapped above, so layout and drawing agree
  cmd.bold = st.bold;
  cmd.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  cmd.lineSpacing = lineSpacing;
  cmd.font = font;
  out.cmds.push_back(std::move(cmd));
}

// Uses the plain fontSize and no wrapping, so neither best fit nor the current rect affects it.
float Text::preferredWidth() const { return MeasureText(text_, Style(fontSize), 0).x; }

float Text::preferredHeight() const {
  // When wrapping, the height depends on the current width, so the width must be settled before
  // this is asked.
  float w = gameObject() && horizontalOverflow == HorizontalWrapMode::Wrap ? transform().rectSize().x : 0;
  return MeasureText(text_, Style(EffectiveFontSize()), w).y;
}

void Text::ReadTemplate(const Json& p, TemplateContext& ctx) {
  Graphic::ReadTemplate(p, ctx);
  ctx.Read(p, "text", text_);
  ctx.Read(p, "font", font);
  ctx.Read(p, "fontSize", fontSize);
  ctx.ReadEnum(p, "fontStyle", fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
  ctx.ReadEnum(p, "alignment", alignment,
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                "LowerCenter", "LowerRight"});
  ctx.ReadEnum(p, "horizontalOverflow", horizontalOverflow, {"Wrap", "Overflow"});
  ctx.ReadEnum(p, "verticalOverflow", verticalOverflow, {"Truncate", "Overflow"});
  ctx.Read(p, "lineSpacing", lineSpacing);
  ctx.Read(p, "resizeTextForBestFit", resizeTextForBestFit);
  ctx.Read(p, "resizeTextMinSize", resizeTextMinSize);
  ctx.Read(p, "resizeTextMaxSize", resizeTextMaxSize);
}

void Mask::ReadTemplate(const Json& p, TemplateContext& ctx) { ctx.Read(p, "showMaskGraphic", showMaskGraphic); }

}  // namespace plat
