// Plain draw commands of one frame, in design-canvas pixels (origin top-left, y down); backends consume them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plat::render {

// Straight (not premultiplied) RGBA, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

struct PointF {
  float x = 0, y = 0;
  bool operator==(const PointF&) const = default;
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RectF&) const = default;
};

// An image of the ImageStore; id 0 is "no image". Ids are never reused, so a stale handle draws nothing.
struct ImageHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const ImageHandle&) const = default;
};

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

// Solid axis-aligned rectangle, optionally rotated (degrees, clockwise on screen) about its centre.
struct FillRectCmd {
  RectF rect;
  Color color;
  float rotation = 0;
};

// Rounded rectangle; thickness > 0 draws only the outline of that width.
struct RoundRectCmd {
  RectF rect;
  float radius = 0;
  Color color;
  float thickness = 0;
  float rotation = 0;
};

// Ellipse inscribed in rect (a circle when square); thickness > 0 draws only the outline.
struct EllipseCmd {
  RectF rect;
  Color color;
  float thickness = 0;
  float rotation = 0;
};

struct LineCmd {
  PointF from, to;
  float width = 1;
  Color color;
};

// How much of an image is shown, for progress bars: the part from `origin` covering `amount` (0..1).
enum class FillMethod : uint8_t { None, Horizontal, Vertical };
enum class FillOrigin : uint8_t { Start, End };  // Horizontal: Start = left; Vertical: Start = bottom

struct ImageCmd {
  ImageHandle image;
  RectF src;  // image pixels; w or h <= 0 means the whole image
  RectF dst;
  Color tint;  // multiplies the image's colour and alpha
  float rotation = 0;
  FillMethod fill = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Start;
  float fillAmount = 1;
};

struct TextCmd {
  std::string text;  // UTF-8; '\n' breaks lines
  float size = 32;   // font size in design pixels
  Color color;
  RectF rect;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = false;  // wrap at rect.w
  bool bold = false;
  bool italic = false;
  float lineSpacing = 1;  // multiple of the font's line height
  float rotation = 0;
};

// Clip rectangles nest: a push intersects with the current clip; pop restores the previous one.
struct PushClipCmd {
  RectF rect;
};
struct PopClipCmd {};

using DrawCmd =
    std::variant<FillRectCmd, RoundRectCmd, EllipseCmd, LineCmd, ImageCmd, TextCmd, PushClipCmd, PopClipCmd>;

// One frame's commands in painting order, plus the colour the frame (and any letterbox) is cleared to.
class DrawList {
 public:
  Color clearColor{0, 0, 0, 1};

  void Clear() { cmds_.clear(); }
  bool Empty() const { return cmds_.empty(); }
  size_t Size() const { return cmds_.size(); }
  const std::vector<DrawCmd>& Commands() const { return cmds_; }
  void Add(DrawCmd cmd) { cmds_.push_back(std::move(cmd)); }

  void FillRect(RectF r, Color c) { cmds_.push_back(FillRectCmd{r, c}); }
  void RoundRect(RectF r, float radius, Color c, float thickness = 0) {
    cmds_.push_back(RoundRectCmd{r, radius, c, thickness});
  }
  void Ellipse(RectF r, Color c, float thickness = 0) { cmds_.push_back(EllipseCmd{r, c, thickness}); }
  void Circle(PointF centre, float radius, Color c, float thickness = 0) {
    Ellipse({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, c, thickness);
  }
  void Line(PointF a, PointF b, float width, Color c) { cmds_.push_back(LineCmd{a, b, width, c}); }
  void Image(ImageHandle img, RectF dst, Color tint = {}, RectF src = {}) {
    ImageCmd cmd;
    cmd.image = img;
    cmd.src = src;
    cmd.dst = dst;
    cmd.tint = tint;
    cmds_.push_back(cmd);
  }
  void Text(std::string text, float size, Color c, RectF r, HAlign h = HAlign::Left, VAlign v = VAlign::Top,
            bool wrap = false, bool bold = false) {
    TextCmd cmd;
    cmd.text = std::move(text);
    cmd.size = size;
    cmd.color = c;
    cmd.rect = r;
    cmd.hAlign = h;
    cmd.vAlign = v;
    cmd.wrap = wrap;
    cmd.bold = bold;
    cmds_.push_back(std::move(cmd));
  }
  void PushClip(RectF r) { cmds_.push_back(PushClipCmd{r}); }
  void PopClip() { cmds_.push_back(PopClipCmd{}); }

 private:
  std::vector<DrawCmd> cmds_;
};

}  // namespace plat::render
