/*
 * Answers the UI's questions about text size, line breaks, line height and picture size. When a
 * layout function is installed, wrapping, measuring and line height all go to it; otherwise they
 * share one fixed-advance estimate, so wrapped lines and measured sizes agree. Both hooks are
 * file-wide state, so a change affects every later call, and sizes obtained earlier are not
 * updated.
 */
#include "platform/ui/UIDraw.h"

namespace plat {
namespace {
TextLayoutFn g_layout;
PictureSizeFn g_picture;

// Decodes one UTF-8 code point at s[i]; advances i (bad bytes count as one character each).
unsigned NextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The top bits of the lead byte give the length: 0xE4 >> 4 is 14, so three bytes. A stray
  // continuation byte matches no pattern and counts as one.
  int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  // A sequence cut off by the end of the string is read as single bytes, so i never passes
  // s.size().
  if (i + n > s.size()) n = 1;
  unsigned cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += n;
  return cp;
}

bool IsWide(unsigned cp) { return cp >= 0x1100; }

// Stand-in advance when no renderer measures: half an em for Latin, a full em for CJK.
float EstimateWidth(const std::string& line, const TextStyle& st) {
  float w = 0;
  for (size_t i = 0; i < line.size();) {
    unsigned cp = NextCodePoint(line, i);
    // At size 32, regular "Ab 中" gives 0.55 + 0.55 + 0.3 + 1.0 = 2.4 em, or 76.8 units.
    w += cp == ' ' ? 0.3f : IsWide(cp) ? 1.0f : (st.bold ? 0.6f : 0.55f);
  }
  return w * st.fontSize;
}

float Width(const std::string& line, const TextStyle& st) { return EstimateWidth(line, st); }
float EstimateLineHeight(const TextStyle& st) { return st.fontSize * 1.2f * st.lineSpacing; }

std::vector<std::string> EstimateWrap(const std::string& text, const TextStyle& st, float maxWidth);
}  // namespace

void SetTextLayoutFunction(TextLayoutFn fn) { g_layout = std::move(fn); }
void SetPictureSizeFunction(PictureSizeFn fn) { g_picture = std::move(fn); }
Vec2 PictureSize(const std::string& path) { return path.empty() || !g_picture ? Vec2{} : g_picture(path); }

std::vector<std::string> WrapText(const std::string& text, const TextStyle& st, float maxWidth) {
  if (g_layout) return g_layout(text, st, maxWidth).lines;
  return EstimateWrap(text, st, maxWidth);
}

float LineHeight(const TextStyle& st) {
  if (g_layout) return g_layout("Ag", st, 0).lineHeight;
  return EstimateLineHeight(st);
}

namespace {
std::vector<std::string> EstimateWrap(const std::string& text, const TextStyle& st, float maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    // Empty text yields one empty line, and a trailing line break adds an empty last line.
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (maxWidth <= 0 || Width(para, st) <= maxWidth) {
      lines.push_back(para);
    } else {
      // Greedy: break after spaces, and on either side of wide (CJK) characters.
      std::string line;
      size_t lastBreak = std::string::npos;  // byte offset in `line` where a break may happen
      for (size_t i = 0; i < para.size();) {
        size_t at = i;
        unsigned cp = NextCodePoint(para, i);
        std::string ch = para.substr(at, i - at);
        // Recorded before the width test, so a wide character that does not fit can itself start
        // the next line.
        if (IsWide(cp) && !line.empty()) lastBreak = line.size();
        std::string trial = line + ch;
        // The non-empty test puts at least one character on each line, however narrow the column.
        // Spaces never force a break. With size 10 and width 20, "aa bb" reaches 25 at the last b,
        // so "aa" is emitted and "b" carries over.
        if (!line.empty() && cp != ' ' && Width(trial, st) > maxWidth) {
          if (lastBreak != std::string::npos && lastBreak > 0) {
            std::string head = line.substr(0, lastBreak);
            while (!head.empty() && head.back() == ' ') head.pop_back();
            lines.push_back(head);
            line = line.substr(lastBreak);
            while (!line.empty() && line.front() == ' ') line.erase(line.begin());
          } else {
            // No break point exists, so the word is split before this character.
            lines.push_back(line);
            line.clear();
          }
          // The offset belonged to the line just emitted and means nothing in the new one.
          lastBreak = std::string::npos;
          trial = line + ch;
        }
        line = trial;
        if (cp == ' ' || IsWide(cp)) lastBreak = line.size();
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

Vec2 MeasureText(const std::string& text, const TextStyle& st, float maxWidth) {
  // Empty text takes no height, although the estimate's wrapping would return one empty line.
  if (text.empty()) return {0, 0};
  if (g_layout) {
    auto l = g_layout(text, st, maxWidth);
    return {l.width, l.height};
  }
  auto lines = EstimateWrap(text, st, maxWidth);
  float w = 0;
  for (auto& l : lines) w = std::max(w, Width(l, st));
  return {w, EstimateLineHeight(st) * static_cast<float>(lines.size())};
}

}  // namespace plat
