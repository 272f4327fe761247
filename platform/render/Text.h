// Fonts and text layout: finds the CJK-capable font at run time (and fallbacks for other scripts), measures strings and
// wraps them into lines. Layout works without any window or renderer, so the UI can lay out before (or without)
// drawing. Main thread only (the faces are shared with the renderers).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat::render {

struct TextStyle {
  float size = 32;  // design pixels
  bool bold = false;
  bool italic = false;
  float lineSpacing = 1;
  // Output pixels per design pixel. Texts are measured with the face they are drawn with (size × scale
  // pixels), so measuring and drawing agree and one face per drawn size serves both.
  float pixelScale = 1;
};

struct TextLine {
  std::string text;  // the line without the spaces or line break it was broken at
  float width = 0;   // design pixels
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;       // widest line
  float height = 0;      // lines * lineHeight
  float lineHeight = 0;  // the font's line skip times the style's line spacing
};

class Fonts {
 public:
  // The fonts every renderer and measurer of the process shares.
  static Fonts& Shared();

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // A font file to use instead of the search (an empty path restores the search). The environment variable
  // PUZZLE_FONT, when set, wins over both. Takes effect before the first use, or after Reload().
  void SetFontPath(const std::string& path);
  // Drops the opened faces and searches again on next use.
  void Reload();

  // True once a font file was found and opened; otherwise Error() says what was tried.
  bool Ready();
  std::string Error();
  std::string FontPath();
  // The places searched when no path is set (in order): the Debian package's path, other distributions'
  // paths, the user's font folder, and font/ under the resources.
  static std::vector<std::string> SearchPaths();
  // Replaces the search list of this instance (tests; installs with the font elsewhere).
  void SetSearchPaths(std::vector<std::string> paths);

  // How many characters of the text the chosen font cannot draw (0 when every one has a glyph).
  int MissingGlyphs(const std::string& text);

  // Width and height of one line (line breaks are not interpreted) in design pixels.
  float LineWidth(const std::string& text, const TextStyle& style);
  float LineHeight(const TextStyle& style);
  // Lines after explicit '\n' breaks and, when wrapWidth > 0, greedy wrapping: at spaces, between CJK
  // characters, and inside a word only when the word alone is wider than wrapWidth. Closing punctuation
  // (，。！？ and the like) never starts a line.
  TextLayout Layout(const std::string& text, const TextStyle& style, float wrapWidth = 0);

  // Lays out and rasterises a text once, as drawing it would, and drops the result: the faces and glyphs it
  // needs are then cached. For idle moments before the first frame (the window opening).
  void Warm(const std::string& text, const TextStyle& style, float wrapWidth);

  // For the backends: the font object (TTF_Font*) that draws `text` at an integer pixel size and style: the
  // first font of the chain that has every character (the system's fonts for other scripts are added when the
  // first font lacks some), shaped right to left for Arabic and Hebrew texts; null without a font.
  void* Face(int pixelSize, bool bold, bool italic, const std::string& text = {});

 private:
  TextLayout LayoutUncached(const std::string& text, const TextStyle& style, float wrapWidth);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::render
