#include "platform/ui/ScriptRunner.h"

#include <cstdio>
#include <filesystem>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectUtil.h"

namespace plat {

namespace {
// Splits a line into words; "quoted" words keep spaces. False on an unterminated quote.
bool Split(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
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
    out.push_back(w);
  }
  return true;
}

bool ParseNumber(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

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
const Arity kOps[] = {{"scene", 1, 1},         {"wait", 1, 1},
                      {"frames", 1, 1},        {"tap", 1, 1},
                      {"drag", 2, 3},          {"key", 1, 1},
                      {"type", 1, 1},          {"shot", 1, 1},
                      {"expect-text", 2, 2},   {"expect-contains", 2, 2},
                      {"expect-active", 1, 1}, {"expect-inactive", 1, 1},
                      {"expect-absent", 1, 1}, {"log", 1, 1},
                      {"quit", 0, 1},          {"window", 1, 1}};

// The displayed text of a node: its own Text or input field, else the first active Text below it.
bool NodeText(GameObject* g, std::string& out) {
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

bool IsSelfOrRelative(GameObject* hit, GameObject* node) {
  for (GameObject* g = hit; g; g = g->parent())
    if (g == node) return true;
  for (GameObject* g = node; g; g = g->parent())
    if (g == hit) return true;
  return false;
}
}  // namespace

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
      double v = 0;
      if ((s.op == "wait" || s.op == "frames") && (!ParseNumber(s.args[0], v) || v < 0))
        return bad("\"" + s.op + "\" needs a non-negative number");
      if (s.op == "drag" && n == 3 && (!ParseNumber(s.args[2], v) || v < 1))
        return bad("drag frames must be a number of at least 1");
      if (s.op == "quit" && n == 1 && !ParseNumber(s.args[0], v)) return bad("quit code must be a number");
      if (s.op == "scene") {
        if (!steps_.empty()) return bad("\"scene\" must be the first step");
        if (s.args[0] != "gallery") return bad("unknown scene \"" + s.args[0] + "\"");
        scene_ = s.args[0];
      }
      if (s.op == "window" && s.args[0] != "focus-lost" && s.args[0] != "focus-gained" && s.args[0] != "hidden" &&
          s.args[0] != "shown")
        return bad("unknown window event \"" + s.args[0] + "\"");
      if (s.op == "key" && KeyFromName(s.args[0]) == Key::None) return bad("unknown key \"" + s.args[0] + "\"");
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
  auto text = Files::ReadAll(path);
  if (!text) {
    if (error) *error = "script \"" + path + "\" cannot be read";
    return false;
  }
  return Load(*text, error);
}

GameObject* ScriptRunner::FindNode(const std::string& path) const {
  if (path.empty()) return nullptr;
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
    // Design units across the canvas width, measured from the top-left corner.
    canvas = {p.x, size.y - p.y};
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
  UICanvasRuntime::LayoutAll();
  canvas = RectUtil::WorldCenter(g->transform());
  return true;
}

void ScriptRunner::Fail(const ScriptStep& s, const std::string& message) {
  failed_ = finished_ = true;
  exitCode_ = 1;
  failure_ = "script line " + std::to_string(s.line) + " (" + s.op + "): " + message;
  Debug::LogError(failure_);
  Application::Quit();
}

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

static void PushAt(InputEvent::Type t, Vec2 canvas) { Input::PushPointer(t, Screen::CanvasToPixel(canvas), -1); }

bool ScriptRunner::Run(const ScriptStep& s) {
  using T = InputEvent::Type;
  std::string err;
  const auto& a = s.args;
  if (s.op == "scene") return true;  // chosen before the run started
  if (s.op == "wait") {
    if (phase_ == 0) {
      waitUntil_ = Time::unscaledTime() + std::stof(a[0]);
      phase_ = 1;
    }
    return Time::unscaledTime() + 1e-4f >= waitUntil_;
  }
  if (s.op == "frames") {
    if (phase_ == 0) {
      waitFrames_ = Time::frameCount() + std::stol(a[0]);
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
      dragFrames_ = a.size() > 2 ? std::stoi(a[2]) : 12;
      PushAt(T::PointerMove, from_);
      PushAt(T::PointerDown, from_);
      phase_ = 1;
      return false;
    }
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
    Key k = KeyFromName(a[0]);
    if (phase_ == 0) {
      Input::PushKey(k, true);
      phase_ = 1;
      return false;
    }
    Input::PushKey(k, false);
    return true;
  }
  if (s.op == "type") {
    Input::PushText(a[0]);
    return true;
  }
  if (s.op == "shot") {
    std::string dir = shotsDir.empty() ? "." : shotsDir;
    std::error_code ec;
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
    GameObject* g = FindNode(a[0]);
    bool want = s.op == "expect-active";
    if (!g)
      Fail(s, "no node \"" + a[0] + "\"");
    else if (g->activeInHierarchy() != want)
      Fail(s, "node \"" + a[0] + "\" is " + (want ? "inactive" : "active"));
    return true;
  }
  if (s.op == "expect-absent") {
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
  if (s.op == "quit") {
    exitCode_ = a.empty() ? 0 : std::stoi(a[0]);
    finished_ = true;
    Application::Quit();
    return true;
  }
  Fail(s, "unknown step");
  return true;
}

void ScriptRunner::Tick() {
  while (!finished_) {
    if (pc_ >= steps_.size()) {
      finished_ = true;
      Application::Quit();
      return;
    }
    const ScriptStep& s = steps_[pc_];
    if (!Run(s)) return;  // continues next frame
    phase_ = 0;
    ++pc_;
    // Input steps end a frame so their events are handled before the next step looks at the result.
    if (s.op == "tap" || s.op == "drag" || s.op == "key" || s.op == "type") return;
  }
}

}  // namespace plat
