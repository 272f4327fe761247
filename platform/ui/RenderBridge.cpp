/*
 * Keeps one process-wide state that joins the UI canvas to a renderer and its image store. Prepare
 * sets the store and installs the text and picture-size hooks; Attach adds the renderer and a draw
 * sink that fits the view, converts the canvas list, renders and presents. Convert resolves
 * sprites through Picture, which remembers both hits and misses until Prepare or Detach clears
 * them. There is no locking, so calls and hooks must stay on one thread.
 */
#include "platform/ui/RenderBridge.h"

#include <filesystem>
#include <set>
#include <unordered_map>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/render/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"

namespace plat {

namespace {
struct BridgeState {
  render::Renderer* r = nullptr;
  std::shared_ptr<render::ImageStore> images;  // the renderer's store, or the one given to Prepare
  std::unordered_map<std::string, render::ImageHandle> pictures;
  std::set<std::string> missing;
  render::DrawList list;
  render::Color clear{0.12f, 0.12f, 0.14f, 1};
};
BridgeState& B() {
  static BridgeState b;
  return b;
}

render::Color C(const Color& c) { return {c.r, c.g, c.b, c.a}; }

render::TextStyle Style(const TextStyle& s) {
  render::TextStyle t;
  t.size = s.fontSize;
  t.bold = s.bold;
  t.lineSpacing = s.lineSpacing;
  t.pixelScale = Screen::scaleFactor();  // the scale the canvas is drawn at
  return t;
}
}  // namespace

render::Renderer* UIRenderBridge::renderer() { return B().r; }

void UIRenderBridge::SetClearColor(const Color& c) { B().clear = C(c); }

void UIRenderBridge::RegisterPicture(const std::string& name, render::ImageHandle image) {
  B().pictures[name] = image;
  // A path that failed before may be registered later, so it must not stay listed as missing.
  B().missing.erase(name);
}

render::ImageHandle UIRenderBridge::Picture(const std::string& path) {
  auto& b = B();
  // Without a store nothing is marked missing, so a lookup made too early does not count as a
  // failed one.
  if (!b.images || path.empty()) return {};
  if (auto it = b.pictures.find(path); it != b.pictures.end()) return it->second;
  if (b.missing.count(path)) return {};
  std::string found;
  // A path holding ".." skips the disk search and ends up as missing, so it cannot climb above the
  // resources folder.
  if (path.find("..") == std::string::npos) {
    std::string base = Application::resourcesPath() + "/" + path;
    // The bare path comes last, so "a.png" is found only after "a.png.png" and its like have been
    // tried.
    for (const char* suffix : {".png", ".jpg", ".jpeg", ""}) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(base + suffix, ec)) {
        found = base + suffix;
        break;
      }
    }
  }
  render::ImageHandle h;
  if (!found.empty()) h = b.images->LoadFile(found);
  // A file that exists but fails to load is treated like one not found: it is logged and not tried
  // again.
  if (!h) {
    b.missing.insert(path);
    Debug::LogError("picture \"" + path + "\" not found");
    return {};
  }
  b.pictures[path] = h;
  return h;
}

void UIRenderBridge::Convert(const UIDrawList& in, render::DrawList& out) {
  out.Clear();
  out.clearColor = B().clear;
  const float H = in.height;
  // Flips y and measures from the top edge instead of the bottom: with H 1000, a rect at y 100
  // with height 50 gets its top at 850.
  auto R = [H](const Rect& r) { return render::RectF{r.x, H - r.yMax(), r.width, r.height}; };
  for (const UIDrawCmd& c : in.cmds) {
    // Canvas rotations turn counter-clockwise (y up); the renderer's turn clockwise on screen.
    float rot = -c.rotation;
    switch (c.kind) {
      case UIDrawCmd::Kind::Rect:
        if (c.radius > 0 || c.thickness > 0)
          out.Add(render::RoundRectCmd{R(c.rect), c.radius, C(c.color), c.thickness, rot});
        else
          out.Add(render::FillRectCmd{R(c.rect), C(c.color), rot});
        break;
      case UIDrawCmd::Kind::Ellipse: out.Add(render::EllipseCmd{R(c.rect), C(c.color), c.thickness, rot}); break;
      case UIDrawCmd::Kind::Line:
        out.Add(render::LineCmd{
            {c.from.x, H - c.from.y}, {c.to.x, H - c.to.y}, c.thickness > 0 ? c.thickness : 1, C(c.color)});
        break;
      case UIDrawCmd::Kind::Sprite: {
        render::ImageHandle img = Picture(c.path);
        if (!img) break;
        render::ImageCmd cmd;
        cmd.image = img;
        cmd.dst = R(c.rect);
        cmd.tint = C(c.color);
        cmd.rotation = rot;
        // uv counts from the bottom-left, src in pixels from the top-left: on a 200 by 100 image,
        // uv {0.5, 0, 0.5, 0.25} gives src {100, 75, 100, 25}.
        if (!(c.uv == Rect{0, 0, 1, 1})) {
          int w = 0, h = 0;
          if (B().images) B().images->Size(img, w, h);
          cmd.src = {c.uv.x * w, (1 - c.uv.y - c.uv.height) * h, c.uv.width * w, c.uv.height * h};
        }
        // Other fill methods leave fill, origin and amount at the command's defaults.
        if (c.fillMethod == 0 || c.fillMethod == 1) {
          cmd.fill = c.fillMethod == 0 ? render::FillMethod::Horizontal : render::FillMethod::Vertical;
          cmd.fillOrigin = c.fillOrigin == 1 ? render::FillOrigin::End : render::FillOrigin::Start;
          cmd.fillAmount = c.fillAmount;
        }
        out.Add(cmd);
        break;
      }
      case UIDrawCmd::Kind::Text: {
        render::TextCmd t;
        t.text = c.path;
        t.size = c.fontSize;
        t.color = C(c.color);
        t.rect = R(c.rect);
        // Alignments run in rows of three, so 5 is column 2 and row 1: right, middle.
        int a = static_cast<int>(c.alignment);
        t.hAlign = a % 3 == 0 ? render::HAlign::Left : a % 3 == 1 ? render::HAlign::Center : render::HAlign::Right;
        t.vAlign = a / 3 == 0 ? render::VAlign::Top : a / 3 == 1 ? render::VAlign::Middle : render::VAlign::Bottom;
        t.wrap = c.wrap;
        t.bold = c.bold;
        t.italic = c.italic;
        t.lineSpacing = c.lineSpacing;
        t.rotation = rot;
        out.Add(std::move(t));
        break;
      }
      case UIDrawCmd::Kind::PushClip: out.Add(render::PushClipCmd{R(c.rect)}); break;
      case UIDrawCmd::Kind::PopClip: out.Add(render::PopClipCmd{}); break;
    }
  }
}

void UIRenderBridge::Attach(render::Renderer* r) {
  // Pictures looked up since Prepare stay valid when the renderer shares the prepared store.
  const bool sameStore = r && B().images && B().images == r->ImageStorePtr();
  // Prepare clears the stored renderer, so r is stored after it. With a different store, pictures
  // registered earlier are dropped as well.
  if (!sameStore) Prepare(r ? r->ImageStorePtr() : nullptr);
  B().r = r;
  if (!r) return;
  // The sink sets the view itself each frame from the window size, so the renderer's own fitting
  // is turned off.
  r->AutoFit(false);
  UICanvasRuntime::SetDrawSink([](const UIDrawList& list) {
    // The renderer is read from the shared state on each call rather than captured, so once it is
    // cleared the frame is skipped.
    render::Renderer* rr = B().r;
    if (!rr) return;
    int w = 0, h = 0;
    rr->WindowSize(w, h);
    // The canvas fills the window at the canvas scaler's scale (the canvas takes the window's aspect).
    rr->SetView(render::ViewTransform::Fit(w, h, list.width, list.height));
    Convert(list, B().list);
    rr->Render(B().list);
    rr->Present();
  });
}

void UIRenderBridge::Prepare(std::shared_ptr<render::ImageStore> images) {
  B().r = nullptr;
  B().images = std::move(images);
  B().pictures.clear();
  B().missing.clear();
  UICanvasRuntime::SetDrawSink(nullptr);
  if (!B().images) return;
  if (render::Fonts::Shared().Ready()) {
    SetTextLayoutFunction([](const std::string& text, const TextStyle& st, float maxWidth) {
      render::TextLayout l = render::Fonts::Shared().Layout(text, Style(st), maxWidth);
      UITextLayout out;
      for (auto& line : l.lines) out.lines.push_back(line.text);
      out.width = l.width;
      out.height = l.height;
      out.lineHeight = l.lineHeight;
      return out;
    });
  } else {
    Debug::LogWarning("no font found; text is measured by estimate: " + render::Fonts::Shared().Error());
  }
  SetPictureSizeFunction([](const std::string& path) {
    render::ImageHandle h = Picture(path);
    int w = 0, hh = 0;
    if (h && B().images) B().images->Size(h, w, hh);
    return Vec2{static_cast<float>(w), static_cast<float>(hh)};
  });
}

void UIRenderBridge::WarmUp() {
  if (!render::Fonts::Shared().Ready()) return;
  UIDrawList list;
  UICanvasRuntime::BuildDrawList(list);
  // Converting into a local list leaves the frame's list alone, and loads the sprites the canvas
  // uses on the way.
  render::DrawList out;
  Convert(list, out);
  const float scale = Screen::scaleFactor();  // what the window will be drawn at
  // Invisible and empty texts are passed over; the width limit is 0 for text that does not wrap.
  for (const render::DrawCmd& cmd : out.Commands())
    if (const auto* t = std::get_if<render::TextCmd>(&cmd); t && t->color.a > 0 && !t->text.empty())
      render::Fonts::Shared().Warm(t->text, {t->size, t->bold, t->italic, t->lineSpacing, scale},
                                   t->wrap ? t->rect.w : 0);
}

void UIRenderBridge::Detach() {
  // All three hooks go, since the draw sink and the picture hook read the state cleared below.
  UICanvasRuntime::SetDrawSink(nullptr);
  SetTextLayoutFunction(nullptr);
  SetPictureSizeFunction(nullptr);
  B().r = nullptr;
  B().images.reset();
  B().pictures.clear();
  B().missing.clear();
}

}  // namespace plat
