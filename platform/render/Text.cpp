// Font search, faces per pixel size, measuring and line wrapping on SDL2_ttf.
#include "platform/render/Text.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace plat::render {

namespace {

// Turns strings into measured, wrapped lines and hands the backends the font object to draw them
// with. A public call first runs the one-time file search, then picks one file of the font chain
// for the whole text, then fetches a face opened at the exact pixel size and style. Measuring
// happens in whole face pixels and is scaled back to design pixels. Files, faces, chain choices
// and finished layouts are cached in one Impl, and dropping the files drops the other three with
// them. Nothing here locks, so all calls belong on one thread.
constexpr size_t kMaxFaces = 48;

// Decodes UTF-8 into code points and the byte offset where each starts (plus one past the end).
// Malformed bytes become U+FFFD one byte at a time, so any input terminates.
void DecodeUtf8(const std::string& s, std::vector<char32_t>& cps, std::vector<size_t>& offs) {
  cps.clear();
  offs.clear();
  size_t i = 0;
  while (i < s.size()) {
    offs.push_back(i);
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
    // stray continuation byte.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = 0xFFFD;
    if (len == 1) {
      cp = c;
    } else if (len > 1 && i + len <= s.size()) {
      // The shifted mask keeps the payload bits of the lead byte. For "é", bytes C3 A9, len is 2
      // and the mask 1F, so C3 gives 3, and (3 << 6) | 29 hex yields U+00E9.
      cp = c & (0x7F >> len);
      bool ok = true;
      for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) ok = false;
        cp = (cp << 6) | (cc & 0x3F);
      }
      // Only the lead byte is consumed on a bad continuation, so the bytes after it are decoded
      // again on their own: E4 41 42 becomes U+FFFD, "A", "B".
      if (!ok) {
        cp = 0xFFFD;
        len = 1;
      }
    } else {
      len = 1;
    }
    cps.push_back(cp);
    i += len;
  }
  // The extra end offset lets callers cut characters a to b as offs[b] - offs[a] even when b is
  // the character count.
  offs.push_back(s.size());
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Covers CJK ideographs and kana, Hangul syllables, compatibility ideographs, full-width forms and
// the supplementary ideographs. One such character on either side is enough for a line to break
// where there is no space.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters that must not begin a line.
bool IsClosing(char32_t c) {
  static const char32_t kClosing[] = {U'，', U'。', U'、', U'！', U'？', U'；', U'：', U'）', U'」', U'』',
                                      U'】', U'》', U'〉', U'”',  U'’',  U'…',  U'・', U'ー', U',',  U'.',
                                      U'!',  U'?',  U';',  U':',  U')',  U']',  U'}',  U'%',  U'～'};
  for (char32_t k : kClosing)
    if (c == k) return true;
  return false;
}

// Characters that must not end a line.
bool IsOpening(char32_t c) {
  static const char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'《', U'〈', U'“', U'‘', U'(', U'[', U'{'};
  for (char32_t k : kOpening)
    if (c == k) return true;
  return false;
}

// May a line end before cps[i] (with cps[i - 1] the last character kept)?
bool CanBreakBefore(const std::vector<char32_t>& cps, size_t i) {
  if (i == 0 || i >= cps.size()) return false;
  char32_t prev = cps[i - 1], cur = cps[i];
  // Within a run of spaces only the position before the first one counts, besides the one after
  // the last: "a  b" may break at index 1 or 3, not at 2.
  if (IsSpace(cur)) return !IsSpace(prev);
  // Tested before the rule for a preceding space, so closing punctuation stays off the next line
  // even when a space stands before it.
  if (IsClosing(cur) || IsOpening(prev)) return false;
  if (IsSpace(prev)) return true;
  return IsCjk(prev) || IsCjk(cur);
}

// At least 1, because callers open faces at this size and also divide by it to get back to design
// pixels.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
// The size a style is really opened at: 32 design pixels at scale 0.5 give a 16 pixel face. A
// scale of zero or less counts as 1.
int FacePixels(const TextStyle& s) { return PixelSize(s.size * (s.pixelScale > 0 ? s.pixelScale : 1)); }

// Right-to-left scripts (Hebrew, Arabic and its presentation forms): such texts are shaped right to left.
bool IsRtl(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool HasRtl(const std::string& text) {
  bool candidate = false;  // only lead bytes of U+0580..U+07FF or U+E000..U+FFFF can start such characters
  for (unsigned char c : text) candidate = candidate || (c >= 0xD6 && c <= 0xDF) || c == 0xEF;
  if (!candidate) return false;
  std::vector<char32_t> cps;
  std::vector<size_t> offs;
  DecodeUtf8(text, cps, offs);
  for (char32_t cp : cps)
    if (IsRtl(cp)) return true;
  return false;
}

// Mapped read-only: faces read from it in place, and only the pages FreeType touches take memory (the CJK
// font is about 5 MB, of which a game uses a small part).
struct MappedFile {
  const char* ptr = nullptr;
  size_t len = 0;
  MappedFile() = default;
  // Copying is off because two owners would unmap the same region. It also rules out moving, which
  // is why the chain holds its files through unique_ptr.
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  bool empty() const { return ptr == nullptr; }
  const char* data() const { return ptr; }
  size_t size() const { return len; }
  bool Map(const std::string& path) {
    clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The upper bound of 1 GiB also keeps the size within the int that Open passes to SDL.
    if (::fstat(fd, &st) != 0 || st.st_size < 12 || st.st_size > (1 << 30)) {
      ::close(fd);
      return false;
    }
    // A mapping stays valid after its descriptor is closed, so no descriptor is held while the
    // font is in use.
    void* m = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (m == MAP_FAILED) return false;
    ::madvise(m, static_cast<size_t>(st.st_size), MADV_RANDOM);
    ptr = static_cast<const char*>(m);
    len = static_cast<size_t>(st.st_size);
    return true;
  }
  void clear() {
    if (ptr) ::munmap(const_cast<char*>(ptr), len);
    ptr = nullptr;
    len = 0;
  }
  ~MappedFile() { clear(); }
};

// The fonts the system offers for the languages of the language table, best first (fontconfig's choice).
std::vector<std::string> SystemFallbackFonts() {
  std::vector<std::string> out;
  if (!FcInit()) return out;
  // Several languages may resolve to the same file; AddFile drops the repeats. fontconfig returns
  // its closest match even when that font does not cover the language, so FileFor still counts the
  // missing glyphs itself.
  for (const char* lang : {"ar", "ja", "ko", "ru", "vi", "zh-cn", "en"}) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
      FcChar8* file = nullptr;
      // The string belongs to the matched pattern, so it is copied before that pattern is
      // destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        out.emplace_back(reinterpret_cast<const char*>(file));
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  return out;
}

}  // namespace

struct Fonts::Impl {
  std::string overridePath;
  std::vector<std::string> searchPaths = Fonts::SearchPaths();
  bool systemFallbacks = true;  // off once a caller sets its own search list
  // Set on the first attempt whether or not it succeeds, so a missing font is searched for and
  // logged once, not on each call. Reload clears it.
  bool searched = false;
  bool fallbacksAdded = false;
  bool ttfInit = false;
  std::string path;
  std::string error;
  struct Face {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  // The font chain: the first file found, then the system's fonts for scripts the first one lacks (added on
  // the first text it cannot draw, so a game in a covered language never starts the font configuration).
  struct File {
    std::string path;
    MappedFile bytes;
    TTF_Font* probe = nullptr;  // for coverage questions
  };
  std::vector<std::unique_ptr<File>> files;
  // For example file 1, right to left, 32 pixels, bold: ((1 * 2 + 1) * 4096 + 32) * 4 + 1 = 49281.
  // Direction and style are part of the key because they are set on the font object itself.
  std::map<int64_t, Face> faces;  // key: ((file * 2 + rtl) * 4096 + pixel size) * 4 + style bits
  uint64_t useClock = 0;
  std::map<std::string, int> fileForText;  // bounded cache of the chain choice per text
  // Laid-out texts by (text, style, wrap width): the UI measures the same labels every frame.
  std::unordered_map<std::string, TextLayout> layouts;
  // Kept as a member so that building a lookup key reuses the same buffer instead of allocating
  // for each measured label.
  std::string layoutKey;

  ~Impl() { CloseAll(); }
  bool ready() const { return !files.empty(); }

  // The order matters: faces and probes read glyph data straight from the mapped files, so they
  // are closed before the files are unmapped, and all fonts are closed before the font engine
  // shuts down.
  void CloseAll() {
    for (auto& [k, f] : faces) TTF_CloseFont(f.font);
    faces.clear();
    for (auto& f : files)
      if (f->probe) TTF_CloseFont(f->probe);
    files.clear();
    fileForText.clear();
    layouts.clear();
    if (ttfInit) TTF_Quit();
    ttfInit = false;
  }

  // SDL_ttf frees the stream along with the font (the 1), but the bytes under it stay owned by the
  // File, which must outlive the font. Collections open at their first face (the 0).
  TTF_Font* Open(const File& f, int px) {
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    return rw ? TTF_OpenFontIndexRW(rw, 1, px, 0) : nullptr;
  }

  // False for a file already in the chain, one that cannot be mapped and one SDL_ttf cannot open.
  // On failure the half-built File unmaps itself and the chain is left as it was.
  bool AddFile(const std::string& p) {
    for (const auto& f : files)
      if (f->path == p) return false;
    auto f = std::make_unique<File>();
    f->path = p;
    if (!f->bytes.Map(p)) return false;
    f->probe = Open(*f, 32);
    if (!f->probe) return false;
    files.push_back(std::move(f));
    return true;
  }

  bool Ensure() {
    if (searched) return !files.empty();
    searched = true;
    if (TTF_Init() != 0) {
      error = std::string("font engine failed to start: ") + TTF_GetError();
      Debug::LogError(error);
      return false;
    }
    // Set only after a successful start, so that CloseAll pairs it with exactly one TTF_Quit.
    ttfInit = true;
    std::vector<std::string> tried;
    std::string unusable;
    // Remembers each path tried, and apart from that a file that exists but would not open, so the
    // error can tell a broken font from an absent one.
    auto tryPath = [&](const std::string& p) {
      if (p.empty()) return false;
      tried.push_back(p);
      if (AddFile(p)) return true;
      if (std::filesystem::exists(p)) unusable = p;
      return false;
    };
    bool found = false;
    // The environment variable comes first, then the path set by the caller, then the search list.
    // A candidate that fails falls through to the next, and the first that opens ends the search.
    if (const char* env = std::getenv("PUZZLE_FONT"); env && *env) found = tryPath(env);
    if (!found && !overridePath.empty()) found = tryPath(overridePath);
    if (!found)
      for (const auto& p : searchPaths)
        if ((found = tryPath(p))) break;
    if (!found) {
      if (!unusable.empty()) {
        error = "not a usable font file: " + unusable + " (" + TTF_GetError() + ")";
      } else {
        error =
            "no CJK font found: install the Debian package fonts-wqy-microhei, or set PUZZLE_FONT to a "
            ".ttf/.ttc file; tried:";
        for (const auto& p : tried) error += " " + p;
      }
      Debug::LogError(error);
      return false;
    }
    path = files.front()->path;
    return true;
  }

  // Index in the chain of the font that draws every character of the text (or most of them).
  int FileFor(const std::string& text) {
    // With one file and the fallbacks already looked for, there is nothing to choose between.
    if (files.size() == 1 && fallbacksAdded) return 0;
    auto hit = fileForText.find(text);
    if (hit != fileForText.end()) return hit->second;
    std::vector<char32_t> cps;
    std::vector<size_t> offs;
    DecodeUtf8(text, cps, offs);
    // Control characters, spaces and U+FFFD are left out, so malformed bytes alone do not pull in
    // the system fonts.
    auto missing = [&](const File& f) {
      int n = 0;
      for (char32_t c : cps)
        if (c > ' ' && c != 0xFFFD && !TTF_GlyphIsProvided32(f.probe, c)) ++n;
      return n;
    };
    int best = 0, bestMissing = missing(*files[0]);
    if (bestMissing > 0 && !fallbacksAdded && systemFallbacks) {
      // Set before the lookup so that it runs once, whatever it finds, until Reload.
      fallbacksAdded = true;
      for (const auto& p : SystemFallbackFonts()) AddFile(p);
      for (const auto& p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        AddFile(p);
    }
    for (size_t i = 1; bestMissing > 0 && i < files.size(); ++i) {
      int m = missing(*files[i]);
      // Strictly fewer, so on a tie the earlier font wins: with 3, 1 and 1 characters missing, the
      // second font is taken. The whole text then uses that font; fonts are not mixed within it.
      if (m < bestMissing) best = static_cast<int>(i), bestMissing = m;
    }
    if (fileForText.size() > 4096) fileForText.clear();
    fileForText.emplace(text, best);
    return best;
  }

  TTF_Font* Get(int px, bool bold, bool italic, const std::string& text) {
    if (files.empty()) return nullptr;
    const int file = text.empty() ? 0 : FileFor(text);
    const bool rtl = HasRtl(text);
    const int64_t key =
        ((int64_t{file} * 2 + (rtl ? 1 : 0)) * 4096 + std::min(px, 4095)) * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
    ++useClock;
    auto it = faces.find(key);
    if (it != faces.end()) {
      it->second.lastUse = useClock;
      return it->second.font;
    }
    // Room is made before opening, so no more than kMaxFaces are held. The scan for the oldest use
    // is linear, which is cheap at this size. Closing a face invalidates pointers to it that Get
    // returned earlier.
    if (faces.size() >= kMaxFaces) {
      auto oldest = faces.begin();
      for (auto f = faces.begin(); f != faces.end(); ++f)
        if (f->second.lastUse < oldest->second.lastUse) oldest = f;
      TTF_CloseFont(oldest->second.font);
      faces.erase(oldest);
    }
    TTF_Font* f = Open(*files[file], px);
    if (!f) return nullptr;
    TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    // Unhinted: the auto-hinter costs about 150 KB and several milliseconds per face on its first glyph,
    // and at these sizes its snapping is hardly visible.
    TTF_SetFontHinting(f, TTF_HINTING_NONE);
    if (rtl) {
      TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
      TTF_SetFontScriptName(f, "Arab");
    }
    faces[key] = {f, useClock};
    return f;
  }
};

Fonts& Fonts::Shared() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {}
Fonts::~Fonts() = default;

std::vector<std::string> Fonts::SearchPaths() {
  std::vector<std::string> v = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
      "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
      "/usr/share/fonts/TTF/wqy-microhei.ttc",
      "/usr/local/share/fonts/wqy-microhei.ttc",
  };
  if (const char* home = std::getenv("HOME"); home && *home)
    v.push_back(std::string(home) + "/.local/share/fonts/wqy-microhei.ttc");
  v.push_back(Application::resourcesPath() + "/font/wqy-microhei.ttc");
  return v;
}

void Fonts::SetFontPath(const std::string& path) { impl_->overridePath = path; }
// After a search has run, the new list is read only once Reload is called. Switching off the
// system fallbacks limits the chain to what this list, the override or the environment variable
// provides.
void Fonts::SetSearchPaths(std::vector<std::string> paths) {
  impl_->searchPaths = std::move(paths);
  impl_->systemFallbacks = false;
}

// The override path, the search list and the fallback switch survive; only what was derived from
// them is dropped. Font pointers obtained from Face before this call are dead afterwards.
void Fonts::Reload() {
  impl_->CloseAll();
  impl_->searched = false;
  impl_->fallbacksAdded = false;
  impl_->path.clear();
  impl_->error.clear();
}

bool Fonts::Ready() { return impl_->Ensure(); }
std::string Fonts::Error() {
  impl_->Ensure();
  return impl_->error;
}
std::string Fonts::FontPath() {
  impl_->Ensure();
  return impl_->path;
}

// The cache keeps ownership: callers must not close the font, and should fetch it again rather
// than store it, since a later call may evict it.
void* Fonts::Face(int pixelSize, bool bold, bool italic, const std::string& text) {
  if (!impl_->Ensure()) return nullptr;
  return impl_->Get(std::max(1, pixelSize), bold, italic, text);
}

// Counts against the font the chain chose for this text, so it reports what is left after the
// fallbacks had their chance. Without any font, each character above the space counts as missing.
int Fonts::MissingGlyphs(const std::string& text) {
  auto* f = static_cast<TTF_Font*>(Face(32, false, false, text));
  std::vector<char32_t> cps;
  std::vector<size_t> offs;
  DecodeUtf8(text, cps, offs);
  int n = 0;
  for (char32_t c : cps)
    if (c > ' ' && (!f || !TTF_GlyphIsProvided32(f, c))) ++n;
  return n;
}

float Fonts::LineWidth(const std::string& text, const TextStyle& style) {
  auto* f = static_cast<TTF_Font*>(Face(FacePixels(style), style.bold, style.italic, text));
  if (!f || text.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  // Divides by the rounded face size, not by size times scale: size 33 at scale 0.5 opens a 17
  // pixel face, and its widths are multiplied by 33 / 17.
  return static_cast<float>(w) * style.size / FacePixels(style);
}

float Fonts::LineHeight(const TextStyle& style) {
  // No text is passed, so this is the line height of the first font in the chain.
  auto* f = static_cast<TTF_Font*>(Face(FacePixels(style), style.bold, style.italic));
  if (!f) return 0;
  return static_cast<float>(TTF_FontLineSkip(f)) * style.size / FacePixels(style) * style.lineSpacing;
}

void Fonts::Warm(const std::string& text, const TextStyle& style, float wrapWidth) {
  TextLayout lay = Layout(text, style, wrapWidth);
  // Fetched after Layout and with the whole text, so the lines are rasterised with the same font
  // they were measured with. SDL_ttf keeps the glyphs in that font object, so the surfaces can be
  // freed.
  auto* f = static_cast<TTF_Font*>(Face(FacePixels(style), style.bold, style.italic, text));
  if (!f) return;
  for (const TextLine& line : lay.lines)
    if (!line.text.empty())
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.text.c_str(), SDL_Color{0, 0, 0, 255})) SDL_FreeSurface(s);
}

TextLayout Fonts::Layout(const std::string& text, const TextStyle& style, float wrapWidth) {
  std::string& key = impl_->layoutKey;
  key.assign(text);
  char tail[96];
  // Every style field and the wrap width go into the key, since each can change the result. A new
  // field in TextStyle that affects layout has to be added here too.
  std::snprintf(tail, sizeof tail, "\x1f%.4f|%d%d|%.4f|%.4f|%.4f", style.size, style.bold, style.italic,
                style.lineSpacing, style.pixelScale, wrapWidth);
  key.append(tail);
  if (auto it = impl_->layouts.find(key); it != impl_->layouts.end()) return it->second;
  TextLayout out = LayoutUncached(text, style, wrapWidth);
  // Empty results produced without a font are not stored.
  if (impl_->ready()) {
    if (impl_->layouts.size() >= 2048) impl_->layouts.clear();  // bounded: screens change their texts over time
    impl_->layouts.emplace(key, out);
  }
  return out;
}

TextLayout Fonts::LayoutUncached(const std::string& text, const TextStyle& style, float wrapWidth) {
  TextLayout out;
  auto* f = static_cast<TTF_Font*>(Face(FacePixels(style), style.bold, style.italic, text));
  // Without a font or text the result has no lines and all its sizes are zero, lineHeight
  // included.
  if (!f || text.empty()) return out;
  const float k = style.size / FacePixels(style);  // face pixels -> design pixels
  out.lineHeight = static_cast<float>(TTF_FontLineSkip(f)) * k * style.lineSpacing;

  auto width = [&](const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w) * k;
  };
  auto push = [&](std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    float w = width(s);
    out.width = std::max(out.width, w);
    out.lines.push_back({std::move(s), w});
  };

  std::vector<char32_t> cps;
  std::vector<size_t> offs;
  size_t pstart = 0;
  // Uses <= so that a trailing '\n' yields a last empty line: "a\n" gives "a" and "". The test at
  // the bottom ends the loop once a paragraph reaches the end of the text.
  while (pstart <= text.size()) {
    size_t pend = text.find('\n', pstart);
    if (pend == std::string::npos) pend = text.size();
    std::string para = text.substr(pstart, pend - pstart);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (wrapWidth <= 0 || width(para) <= wrapWidth) {
      push(para);
    } else {
      DecodeUtf8(para, cps, offs);
      // The limit is in face pixels: at size 32 and scale 0.5, k is 2, so a wrap width of 300
      // becomes 150. Measuring with one pixel more avoids losing a character to rounding; the
      // exact check below takes back what does not fit.
      const int limit = std::max(1, static_cast<int>(std::floor(wrapWidth / k)));
      size_t start = 0;
      while (start < cps.size()) {
        std::string rest = para.substr(offs[start]);
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(f, rest.c_str(), limit + 1, &extent, &count) != 0) count = 1;
        size_t fit = std::min(cps.size(), start + std::max(count, 0));
        // The measurer counts what fits before the limit; confirm against the exact line width.
        while (fit > start + 1 && width(para.substr(offs[start], offs[fit] - offs[start])) > wrapWidth) --fit;
        // At least one character goes on each line, even if it is wider than the wrap width;
        // otherwise the loop would never advance.
        if (fit <= start) fit = start + 1;
        size_t end = fit;
        if (fit < cps.size()) {
          // Walks back from the first character that does not fit to the nearest allowed break. If
          // 8 characters of "hello world" fit, b goes from 8 to 6, the line is "hello " before
          // trimming, and the next starts at "w".
          size_t b = fit;
          while (b > start && !CanBreakBefore(cps, b)) --b;
          if (b > start) {
            end = b;
          } else {
            // One word wider than the line: cut it, but still keep closing punctuation off the next line.
            while (end > start + 1 && end < cps.size() && IsClosing(cps[end])) --end;
          }
        }
        push(para.substr(offs[start], offs[end] - offs[start]));
        // The spaces at the break belong to neither line, and trailing ones do not produce an
        // extra empty line. Leading spaces of a paragraph are kept.
        start = end;
        while (start < cps.size() && IsSpace(cps[start])) ++start;
      }
    }
    if (pend == text.size()) break;
    pstart = pend + 1;
  }
  out.height = out.lineHeight * static_cast<float>(out.lines.size());
  return out;
}

}  // namespace plat::render
