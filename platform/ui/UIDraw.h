// The canvas's own draw list: what the UI graphics emit each frame, in canvas units (y up). RenderBridge.cpp is
// the one place that turns it into the renderer's commands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UITypes.h"

namespace plat {

struct UIDrawCmd {
  enum class Kind { Rect, Ellipse, Sprite, Text, Line, PushClip, PopClip };
  Kind kind = Kind::Rect;
  // The unrotated rectangle (canvas units, y up), rotated by `rotation` degrees about its centre.
  Rect rect;
  float rotation = 0;
  Color color;
  float radius = 0;     // rounded corners of Rect
  float thickness = 0;  // > 0: outline only (Rect, Ellipse) or line width (Line)
  Vec2 from{}, to{};    // Line end points
  std::string path;     // Sprite: picture resource path; Text: the string
  Rect uv{0, 0, 1, 1};
  // Sprite fill: -1 none, else FillMethod of Image (0 horizontal, 1 vertical, 2..4 radial 90/180/360).
  int fillMethod = -1;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Text
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bold = false;
  bool italic = false;
  float lineSpacing = 1;
  std::string font;
};

struct UIDrawList {
  std::vector<UIDrawCmd> cmds;
  // The canvas the commands are laid out on (canvas units).
  float width = 1080, height = 1920;
  void Clear() { cmds.clear(); }
};

// Text measuring and picture sizes come from the renderer's caches once RenderBridge hooks them up; until
// then (and in tests) a fixed-advance estimate stands in, so layout stays deterministic.
struct TextStyle {
  float fontSize = 32;
  bool bold = false;
  float lineSpacing = 1;
  std::string font;
};
// Size of text laid out with wrapping at maxWidth (<= 0: no wrapping).
Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth);
// Lines of text after wrapping at maxWidth (<= 0: only explicit line breaks).
std::vector<std::string> WrapText(const std::string& text, const TextStyle& style, float maxWidth);
// Native size of a picture resource; {0, 0} when unknown.
Vec2 PictureSize(const std::string& path);

struct UITextLayout {
  std::vector<std::string> lines;
  float width = 0, height = 0, lineHeight = 0;
};
using TextLayoutFn = std::function<UITextLayout(const std::string& text, const TextStyle& style, float maxWidth)>;
using PictureSizeFn = std::function<Vec2(const std::string& path)>;
// Replace the estimate (an empty function restores it).
void SetTextLayoutFunction(TextLayoutFn fn);
void SetPictureSizeFunction(PictureSizeFn fn);
// Line height of a style (for truncating texts to whole lines).
float LineHeight(const TextStyle& style);

}  // namespace plat
