/*
 * Plays a text script against the running UI, one step after another. Load splits each line into
 * words and checks names, argument counts and ranges before anything runs. Tick, called once a
 * frame, drives Run; a step that spans frames keeps its progress in phase_ and returns false until
 * done. Taps, drags, keys and text go in as input events, while the expect steps read the scene.
 * The first failure ends the run with exit code 1.
 */
#include "platform/ui/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectUtil.h"

namespace plat {

namespace {
// "ctrl+n" is the key "n" with a Control key held.
std::pair<std::string, bool> StripCtrl(const std::string& name) {
  // The length must exceed 5, so a bare "ctrl+" stays a plain name; "Ctrl+N" gives "N" and true.
  if (name.size() > 5 && std::equal(name.begin(), name.begin() + 5, "ctrl+",
                                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
    return {name.substr(5), true};
  return {name, false};
}

// Splits a line into words; "quoted" words keep spaces. False on an unterminated quote.
bool Split(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // A # starts a comment only where a word would begin, so "a#b" stays one word.
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // Inside quotes a backslash takes the next character as it is, which lets a word hold a
        // quote or a backslash.
        if (c == '\\' && i < line.size()) {
          w += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          w += c;
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
    }
    // An empty pair of quotes still adds an empty word, so it counts as an argument.
    out.push_back(w);
  }
  return true;
}

bool ParseNumber(const std::string& s, double& v) {
  // strtod on an empty string leaves end at the terminator, which would pass the check below as 0.
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  // Text after the number fails, as do infinities and NaN, which strtod itself accepts.
  return end && *end == '\0' && std::isfinite(v);
}

// A number within [lo, hi], whole when asked.
bool ParseIn(const std::string& s, double lo, double hi, bool whole, double& v) {
  return ParseNumber(s, v) && v >= lo && v <= hi && (!whole || v == std::floor(v));
}

// A point needs a number on each side of the first comma, as in "540,960". Callers take other
// targets as node paths, and p is then left untouched.
bool ParsePoint(const std::string& s, Vec2& p) {
  auto comma = s.find(',');
  if (comma == std::string::npos) return false;
  double x = 0, y = 0;
  if (!ParseNumber(s.substr(0, comma), x) || !ParseNumber(s.substr(comma + 1), y)) return false;
  p = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

struct Arity {
  const char* op;
  int min, max;
};
// Allowed argument counts per step. Run reads a[0] and a[1] without checking and relies on these
// limits, so a new step needs an entry here as well as a branch in Run.
const Arity kOps[] = {{"scene", 1, 1},         {"wait", 1, 1},
                      {"frames", 1, 1},        {"tap", 1, 1},
                      {"drag", 2, 3},          {"key", 1, 1},
                      {"type", 1, 1},          {"shot", 1, 1},
                      {"expect-text", 2, 2},   {"expect-contains", 2, 2},
                      {"expect-active", 1, 1}, {"expect-inactive", 1, 1},
                      {"expect-absent", 1, 1}, {"log", 1, 1},
                      {"quit", 0, 1},          {"expect-layout", 0, 1},
                      {"print", 1, 1},         {"window", 1, 1}};

// ---- expect-layout: every button a player can see lies inside the window, and no two overlap. ----
struct Box {
  float x0, y0, x1, y1;
  // Cutting two boxes that lie apart gives swapped edges; without this test two negative sides
  // would multiply into a positive area.
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  float Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
  Box Cut(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

Box WorldBox(const Transform& t) {
  Vec2 c[4];
  RectUtil::GetWorldCorners(t, c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  // The box encloses all four corners, so a node turned by 45 degrees counts with more room than
  // it fills.
  for (const Vec2& v : c) b = {std::min(b.x0, v.x), std::min(b.y0, v.y), std::max(b.x1, v.x), std::max(b.y1, v.y)};
  return b;
}

struct Button {
  GameObject* node;
  Box box;      // where it is
  Box visible;  // the part not clipped away by a scrolling viewport
  bool clipped;
};

// Walks the tree depth first. clip and clipped are passed by value, so a viewport narrows only its
// own subtree and not the siblings that follow.
void CollectButtons(GameObject* g, Box clip, bool clipped, std::vector<Button>& out) {
  if (!g || g->IsDestroyed() || !g->activeSelf()) return;
  // The return drops the whole subtree, not just this node.
  for (auto* cg : g->GetComponents<CanvasGroup>())
    if (cg->enabled() && (cg->alpha <= 0.01f || !cg->blocksRaycasts)) return;  // hidden or not taking input
  const Box box = WorldBox(g->transform());
  bool clickable = false, target = false;
  // A button here is a node with both an enabled click handler and an enabled graphic that takes
  // raycasts; the two may be different components.
  for (auto& c : g->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (dynamic_cast<IPointerClickHandler*>(c.get())) clickable = true;
    if (auto* gr = dynamic_cast<Graphic*>(c.get())) target = target || gr->raycastTarget;
  }
  if (clickable && target && !box.Empty()) {
    Box vis = clipped ? box.Cut(clip) : box;
    if (!vis.Empty()) out.push_back({g, box, vis, clipped});
  }
  // Masks are looked at after the node itself was recorded, so a node is cut by its ancestors'
  // masks and not by its own.
  bool clips = false;
  for (auto* m : g->GetComponents<Mask>()) clips = clips || m->enabled();
  for (auto* m : g->GetComponents<RectMask2D>()) clips = clips || m->enabled();
  if (clips) {
    clip = clipped ? clip.Cut(box) : box;
    clipped = true;
  }
  for (int i = 0; i < g->childCount(); ++i) CollectButtons(g->GetChild(i), clip, clipped, out);
}

bool IsAncestor(GameObject* a, GameObject* b) {
  for (GameObject* p = b ? b->parent() : nullptr; p; p = p->parent())
    if (p == a) return true;
  return false;
}

std::vector<std::string> LayoutProblems(const std::vector<GameObject*>& roots) {
  // Corners are read from the transforms, so layout must run before the buttons are collected.
  UICanvasRuntime::LayoutAll();
  const Vec2 size = UICanvasRuntime::CanvasSize();
  const Box window{0, 0, size.x, size.y};
  std::vector<Button> buttons;
  for (GameObject* r : roots) CollectButtons(r, window, false, buttons);
  // A backdrop that closes a panel when tapped beside it covers the screen by design.
  const float screenArea = window.Area();
  // On a 1000 by 2000 canvas, a button showing 1,600,000 square units or more is left out of both
  // checks.
  std::erase_if(buttons, [&](const Button& b) { return b.visible.Area() >= 0.8f * screenArea; });
  std::vector<std::string> out;
  const float tol = 1;
  for (const Button& b : buttons) {
    const Box& v = b.visible;
    // Only the visible part is tested, so a list entry scrolled past its viewport is not reported;
    // edges may stick out by one unit.
    if (v.x0 < -tol || v.y0 < -tol || v.x1 > size.x + tol || v.y1 > size.y + tol)
      out.push_back("\"" + b.node->Path() + "\" lies outside the window");
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Button &a = buttons[i], &b = buttons[j];
      // Nested buttons naturally share area, so only unrelated pairs are compared.
      if (IsAncestor(a.node, b.node) || IsAncestor(b.node, a.node)) continue;
      // The shared area is measured against the smaller button: for 100 by 100 and 300 by 100, a
      // strip 10 wide is 1000 of 10000 and passes, while one 11 wide is reported.
      const float shared = a.visible.Cut(b.visible).Area();
      if (shared > 0.1f * std::min(a.visible.Area(), b.visible.Area()))
        out.push_back("\"" + a.node->Path() + "\" and \"" + b.node->Path() + "\" overlap");
    }
  return out;
}

// The displayed text of a node: its own Text or input field, else the first active Text below it.
bool NodeText(GameObject* g, std::string& out) {
  // The input field wins when a node carries both.
  if (auto* f = g->GetComponent<InputField>()) {
    out = f->text();
    return true;
  }
  if (auto* t = g->GetComponent<Text>()) {
    out = t->text();
    return true;
  }
  if (auto* t = g->GetComponentInChildren<Text>()) {
    out = t->text();
    return true;
  }
  return false;
}

// True along one line of descent in either direction, so a hit on a button's label counts, and so
// does a hit on a parent of the node.
bool IsSelfOrRelative(GameObject* hit, GameObject* node) {
  for (GameObject* g = hit; g; g = g->parent())
    if (g == node) return true;
  for (GameObject* g = node; g; g = g->parent())
    if (g == hit) return true;
  return false;
}
}  // namespace

// Resets the whole run, then parses line by line. Steps read before a bad line stay in steps_, so
// a false result must keep the caller from ticking.
bool ScriptRunner::Load(const std::string& text, std::string* error) {
  steps_.clear();
  scene_.clear();
  pc_ = 0;
  phase_ = 0;
  finished_ = failed_ = false;
  failure_.clear();
  exitCode_ = 0;
  int lineNo = 0;
  size_t start = 0;
  // A final newline leaves start equal to the size, which substr accepts and turns into one last
  // empty line.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    ++lineNo;
    std::vector<std::string> words;
    auto bad = [&](const std::string& m) {
      if (error) *error = "script line " + std::to_string(lineNo) + ": " + m;
      return false;
    };
    if (!Split(line, words)) return bad("unterminated quote");
    if (!words.empty()) {
      ScriptStep s;
      s.line = lineNo;
      s.op = words[0];
      s.args.assign(words.begin() + 1, words.end());
      const Arity* a = nullptr;
      for (auto& k : kOps)
        if (s.op == k.op) a = &k;
      if (!a) return bad("unknown step \"" + s.op + "\"");
      int n = static_cast<int>(s.args.size());
      if (n < a->min || n > a->max) return bad("wrong number of arguments for \"" + s.op + "\"");
      if (s.op == "wait" && !ParseIn(s.args[0], 0, 3600, false, s.number))
        return bad("\"wait\" needs seconds from 0 to 3600");
      if (s.op == "frames" && !ParseIn(s.args[0], 0, 1e6, true, s.number))
        return bad("\"frames\" needs a whole number from 0 to 1000000");
      if (s.op == "drag") {
        // Twelve move frames unless a third argument says otherwise.
        s.number = 12;
        if (n == 3 && !ParseIn(s.args[2], 1, 10000, true, s.number))
          return bad("drag frames must be a whole number from 1 to 10000");
      }
      if (s.op == "quit" && n == 1 && !ParseIn(s.args[0], 0, 255, true, s.number))
        return bad("quit code must be a whole number from 0 to 255");
      if (s.op == "scene") {
        // Run treats this step as already done, so one further down would have no effect and is
        // refused here.
        if (!steps_.empty()) return bad("\"scene\" must be the first step");
        if (s.args[0] != "gallery") return bad("unknown scene \"" + s.args[0] + "\"");
        scene_ = s.args[0];
      }
      if (s.op == "window" && s.args[0] != "focus-lost" && s.args[0] != "focus-gained" && s.args[0] != "hidden" &&
          s.args[0] != "shown")
        return bad("unknown window event \"" + s.args[0] + "\"");
      // Checked at load, so a misspelt key stops the script before it starts and Run need not test
      // for Key::None.
      if (s.op == "key" && KeyFromName(StripCtrl(s.args[0]).first) == Key::None)
        return bad("unknown key \"" + s.args[0] + "\"");
      // Run appends the name to the shots folder, so a separator would lead to some other folder.
      if (s.op == "shot" && (s.args[0].find('/') != std::string::npos || s.args[0].find("..") != std::string::npos))
        return bad("a screenshot name cannot hold '/' or \"..\"");
      steps_.push_back(std::move(s));
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (error) *error = "script \"" + path + "\" is not a readable file";
    return false;
  }
  // The limit is 1048576 bytes. file_size gives its largest value on error, so a size that cannot
  // be read is refused here too.
  if (std::filesystem::file_size(path, ec) > (1u << 20)) {
    if (error) *error = "script \"" + path + "\" is larger than 1 MiB";
    return false;
  }
  auto text = Files::ReadAll(path);
  if (!text) {
    if (error) *error = "script \"" + path + "\" cannot be read";
    return false;
  }
  return Load(*text, error);
}

GameObject* ScriptRunner::FindNode(const std::string& path) const {
  if (path.empty()) return nullptr;
  // A leading slash goes straight to GameObject::Find, for nodes outside the top screen or when a
  // node inside it has the same path.
  if (path[0] == '/') return GameObject::Find(path.substr(1));
  if (topScreen)
    if (GameObject* top = topScreen())
      if (GameObject* g = top->FindChild(path)) return g;
  return GameObject::Find(path);
}

bool ScriptRunner::ResolvePoint(const std::string& target, Vec2& canvas, std::string* error) const {
  Vec2 p;
  if (ParsePoint(target, p)) {
    Vec2 size = UICanvasRuntime::CanvasSize();
    // Design units from the top-left corner of the 1080-wide design column, which a window wider than a
    // phone shows centred.
    const float column = std::max(0.0f, (size.x - 1080) / 2);
    // On a 1480 by 2000 canvas the column starts at 200, so "540,100" becomes (740, 1900) with y
    // up; canvases up to 1080 wide get no shift.
    canvas = {p.x + column, size.y - p.y};
    return true;
  }
  GameObject* g = FindNode(target);
  if (!g) {
    if (error) *error = "no node \"" + target + "\"";
    return false;
  }
  if (!g->activeInHierarchy()) {
    if (error) *error = "node \"" + target + "\" is not active";
    return false;
  }
  // Brings positions up to date first, as an earlier step in this frame may have changed the tree.
  UICanvasRuntime::LayoutAll();
  canvas = RectUtil::WorldCenter(g->transform());
  return true;
}

// Records the failure and asks the application to quit. It does not unwind, so callers must return
// by themselves; finished_ then ends the loop in Tick.
void ScriptRunner::Fail(const ScriptStep& s, const std::string& message) {
  failed_ = finished_ = true;
  exitCode_ = 1;
  failure_ = "script line " + std::to_string(s.line) + " (" + s.op + "): " + message;
  Debug::LogError(failure_);
  Application::Quit();
}

// Makes sure a tap on a named node would reach it, so a covered button fails with the name of what
// covers it. Plain points pass unchecked.
bool ScriptRunner::CheckTap(const ScriptStep& s, const std::string& target, Vec2 at) {
  Vec2 p;
  if (ParsePoint(target, p)) return true;
  GameObject* node = FindNode(target);
  GameObject* hit = EventSystem::inst().Raycast(at);
  if (!hit) {
    Fail(s, "nothing takes input at the centre of \"" + target + "\"");
    return false;
  }
  if (node && !IsSelfOrRelative(hit, node)) {
    Fail(s, "node \"" + target + "\" is covered by \"" + hit->Path() + "\"");
    return false;
  }
  return true;
}

// Script points are in canvas units while pointer events carry pixels, hence the conversion.
static void PushAt(InputEvent::Type t, Vec2 canvas) { Input::PushPointer(t, Screen::CanvasToPixel(canvas), -1); }

// Returns true when the step is over, failed or not, and false to be called again next frame.
// phase_ is 0 on a step's first call, and Tick resets it once the step is over.
bool ScriptRunner::Run(const ScriptStep& s) {
  using T = InputEvent::Type;
  std::string err;
  const auto& a = s.args;
  if (s.op == "scene") return true;  // chosen before the run started
  if (s.op == "wait") {
    if (phase_ == 0) {
      waitUntil_ = Time::unscaledTime() + static_cast<float>(s.number);
      phase_ = 1;
    }
    // The small margin absorbs float rounding in the clock sum; "wait 0" ends on its first call.
    return Time::unscaledTime() + 1e-4f >= waitUntil_;
  }
  if (s.op == "frames") {
    if (phase_ == 0) {
      // "frames 3" begun in frame 100 ends in frame 103; 0 ends at once.
      waitFrames_ = Time::frameCount() + static_cast<long>(s.number);
      phase_ = 1;
    }
    return Time::frameCount() >= waitFrames_;
  }
  if (s.op == "tap") {
    if (phase_ == 0) {
      if (!ResolvePoint(a[0], from_, &err)) {
        Fail(s, err);
        return true;
      }
      if (!CheckTap(s, a[0], from_)) return true;
      PushAt(T::PointerMove, from_);
      PushAt(T::PointerDown, from_);
      // The release waits for the next call, so press and release fall in different frames.
      phase_ = 1;
      return false;
    }
    PushAt(T::PointerUp, from_);
    return true;
  }
  if (s.op == "drag") {
    if (phase_ == 0) {
      if (!ResolvePoint(a[0], from_, &err) || !ResolvePoint(a[1], to_, &err)) {
        Fail(s, err);
        return true;
      }
      if (!CheckTap(s, a[0], from_)) return true;
      dragFrames_ = static_cast<int>(s.number);
      PushAt(T::PointerMove, from_);
      PushAt(T::PointerDown, from_);
      phase_ = 1;
      return false;
    }
    // Phases 1 to dragFrames_ move the pointer: with 12 frames, phase 3 is a quarter of the way
    // and phase 12 reaches to_. The release comes one call later.
    if (phase_ <= dragFrames_) {
      float t = static_cast<float>(phase_) / static_cast<float>(dragFrames_);
      PushAt(T::PointerMove, from_ + (to_ - from_) * t);
      ++phase_;
      return false;
    }
    PushAt(T::PointerUp, to_);
    return true;
  }
  if (s.op == "key") {
    const auto [name, ctrl] = StripCtrl(a[0]);
    Key k = KeyFromName(name);
    if (phase_ == 0) {
      Input::PushKey(k, true, ctrl);
      phase_ = 1;
      return false;
    }
    // The release carries the same Control flag as the press.
    Input::PushKey(k, false, ctrl);
    return true;
  }
  if (s.op == "type") {
    Input::PushText(a[0]);
    return true;
  }
  if (s.op == "shot") {
    std::string dir = shotsDir.empty() ? "." : shotsDir;
    std::error_code ec;
    // An error here is not reported by itself; the step fails through the screenshot callback's
    // result.
    std::filesystem::create_directories(dir, ec);
    std::string path = dir + "/" + a[0] + (a[0].ends_with(".png") ? "" : ".png");
    if (!screenshot || !screenshot(path)) Fail(s, "cannot write screenshot \"" + path + "\"");
    return true;
  }
  if (s.op == "expect-text" || s.op == "expect-contains") {
    GameObject* g = FindNode(a[0]);
    std::string txt;
    if (!g) {
      Fail(s, "no node \"" + a[0] + "\"");
    } else if (!NodeText(g, txt)) {
      Fail(s, "node \"" + a[0] + "\" shows no text");
    } else if (s.op == "expect-text" ? txt != a[1] : txt.find(a[1]) == std::string::npos) {
      Fail(s, "node \"" + a[0] + "\" shows \"" + txt + "\", expected " +
                  (s.op == "expect-text" ? "\"" : "it to contain \"") + a[1] + "\"");
    }
    return true;
  }
  if (s.op == "expect-active" || s.op == "expect-inactive") {
    // A node that cannot be found fails both steps, so expect-inactive does not accept a missing
    // node; expect-absent is for that.
    GameObject* g = FindNode(a[0]);
    bool want = s.op == "expect-active";
    if (!g)
      Fail(s, "no node \"" + a[0] + "\"");
    else if (g->activeInHierarchy() != want)
      Fail(s, "node \"" + a[0] + "\" is " + (want ? "inactive" : "active"));
    return true;
  }
  if (s.op == "expect-layout") {
    std::vector<GameObject*> roots;
    // Checks the named node, else the top screen, else each root of the scene.
    if (!a.empty()) {
      GameObject* g = FindNode(a[0]);
      if (!g) {
        Fail(s, "no node \"" + a[0] + "\"");
        return true;
      }
      roots.push_back(g);
    } else if (GameObject* top = topScreen ? topScreen() : nullptr) {
      roots.push_back(top);  // screens under an opaque top screen are out of sight
    } else {
      for (auto& r : Engine::inst().roots()) roots.push_back(r.get());
    }
    std::vector<std::string> problems = LayoutProblems(roots);
    if (!problems.empty()) {
      std::string m = std::to_string(problems.size()) + " layout problem(s):";
      // Lists the first six problems at most; the count before them is the full number.
      for (size_t i = 0; i < problems.size() && i < 6; ++i) m += " " + problems[i] + ";";
      Fail(s, m);
    }
    return true;
  }
  if (s.op == "expect-absent") {
    // A node already marked destroyed but still found counts as absent.
    if (GameObject* g = FindNode(a[0]); g && !g->IsDestroyed()) Fail(s, "node \"" + a[0] + "\" exists");
    return true;
  }
  if (s.op == "window") {
    if (!windowEvent)
      Fail(s, "no window events in this run");
    else
      windowEvent(a[0]);
    return true;
  }
  if (s.op == "log") {
    Debug::Log("script: " + a[0]);
    return true;
  }
  if (s.op == "print") {
    GameObject* g = FindNode(a[0]);
    std::string txt;
    if (!g)
      Fail(s, "no node \"" + a[0] + "\"");
    else if (!NodeText(g, txt))
      Fail(s, "node \"" + a[0] + "\" shows no text");
    else {
      // On standard output always (the log's plain lines reach stderr only when verbose), and in the log.
      std::printf("script print %s = \"%s\"\n", a[0].c_str(), txt.c_str());
      std::fflush(stdout);
      Debug::Log("script print " + a[0] + " = \"" + txt + "\"");
    }
    return true;
  }
  if (s.op == "quit") {
    exitCode_ = static_cast<int>(s.number);
    // Ends the loop in Tick, so steps after this one do not run.
    finished_ = true;
    Application::Quit();
    return true;
  }
  Fail(s, "unknown step");
  return true;
}

void ScriptRunner::Tick() {
  // Steps that finish at once run in a row within the same frame.
  while (!finished_) {
    // Running out of steps also quits the application, with the exit code still at the 0 set by
    // Load.
    if (pc_ >= steps_.size()) {
      finished_ = true;
      Application::Quit();
      return;
    }
    // The step is read again after Run, so callbacks reached from Run must not call Load, which
    // clears steps_.
    const ScriptStep& s = steps_[pc_];
    if (!Run(s)) return;  // continues next frame
    phase_ = 0;
    ++pc_;
    // Input steps end a frame so their events are handled before the next step looks at the result.
    if (s.op == "tap" || s.op == "drag" || s.op == "key" || s.op == "type") return;
  }
}

}  // namespace plat
