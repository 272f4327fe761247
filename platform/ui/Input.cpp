/*
 * Collects input events and turns them into key, button, touch and text state that stays fixed for
 * a frame. Push and its helpers append to a queue under a mutex; BeginFrame takes that queue as
 * the frame's event list and replays it in order into one shared State, which the Get functions
 * read. Down and up flags and typed text last one frame, while held flags, touches and the mouse
 * position carry over. BeginFrame must run before a frame's queries, with the Screen size and
 * scale already current, because pointer positions are converted during the replay.
 */
#include "platform/ui/Input.h"

#include <array>
#include <cctype>
#include <set>

namespace plat {
namespace {
int g_w = 1080, g_h = 1920;
float g_scale = 1;

// The lock covers queue, which producers may fill from other threads. Queries read the remaining
// fields without it, so they belong on the thread that runs BeginFrame and Clear.
struct State {
  std::mutex lock;
  std::vector<InputEvent> queue;
  std::vector<InputEvent> frame;
  std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
  std::array<bool, 3> btnHeld{}, btnDown{}, btnUp{};
  std::set<int> touches;
  Vec2 mouse{};
  std::string text;
};
State& S() {
  static State s;
  return s;
}
size_t K(Key k) { return static_cast<size_t>(k); }
}  // namespace

Key KeyFromName(const std::string& raw) {
  std::string n;
  for (char c : raw) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::pair<const char*, Key> names[] = {
      {"escape", Key::Escape}, {"esc", Key::Escape},   {"back", Key::Escape},
      {"return", Key::Return}, {"enter", Key::Return}, {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"left", Key::Left},    {"right", Key::Right},
      {"up", Key::Up},         {"down", Key::Down},    {"home", Key::Home},
      {"end", Key::End},       {"tab", Key::Tab},      {"space", Key::Space},
      {"f1", Key::F1},         {"f2", Key::F2},        {"f3", Key::F3},
      {"f4", Key::F4}};
  for (auto& [s, k] : names)
    if (n == s) return k;
  // The numeric keypad works like the digit row.
  if (n == "keypad enter") return Key::Return;
  // "keypad 7" is eight characters long and its last one gives Alpha0 + 7, which relies on the
  // digit keys being consecutive in Key.
  if (n.size() == 8 && n.compare(0, 7, "keypad ") == 0 && n[7] >= '0' && n[7] <= '9')
    return static_cast<Key>(K(Key::Alpha0) + (n[7] - '0'));
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(K(Key::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<Key>(K(Key::Alpha0) + (n[0] - '0'));
  return Key::None;
}

int Screen::width() { return g_w; }
int Screen::height() { return g_h; }
void Screen::SetSize(int w, int h) {
  g_w = std::max(1, w);
  g_h = std::max(1, h);
}
float Screen::scaleFactor() { return g_scale; }
// PixelToCanvas divides by the scale, so zero and negative values fall back to 1.
void Screen::scaleFactor(float s) { g_scale = s > 0 ? s : 1; }
// Flips y as well as scaling: with height 1920 and scale 2, pixel (100, 120) becomes canvas (50,
// 900), and CanvasToPixel takes it back.
Vec2 Screen::PixelToCanvas(Vec2 px) { return {px.x / g_scale, (static_cast<float>(g_h) - px.y) / g_scale}; }
Vec2 Screen::CanvasToPixel(Vec2 c) { return {c.x * g_scale, static_cast<float>(g_h) - c.y * g_scale}; }

void Input::Push(const InputEvent& e) {
  std::lock_guard<std::mutex> g(S().lock);
  S().queue.push_back(e);
}

void Input::PushPointer(InputEvent::Type type, Vec2 px, int pointerId) {
  InputEvent e;
  e.type = type;
  e.pos = px;
  e.pointerId = pointerId;
  Push(e);
}

void Input::PushKey(Key key, bool down, bool ctrl) {
  InputEvent e;
  e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  e.key = key;
  e.ctrl = ctrl;
  Push(e);
}

void Input::PushText(const std::string& utf8) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = utf8;
  Push(e);
}

void Input::BeginFrame() {
  State& s = S();
  {
    std::lock_guard<std::mutex> g(s.lock);
    // Swapping keeps the lock short and reuses the previous frame's buffer, whose old events must
    // be cleared before producers append again.
    s.frame.swap(s.queue);
    s.queue.clear();
  }
  s.down.fill(false);
  s.up.fill(false);
  s.btnDown.fill(false);
  s.btnUp.fill(false);
  s.text.clear();
  for (auto& e : s.frame) {
    switch (e.type) {
      case InputEvent::Type::KeyDown:
        // A repeated KeyDown for a key already held sets no down flag. A press and release within
        // one frame leave both down and up set with held false, so a quick tap is still seen.
        if (e.key != Key::None && !s.held[K(e.key)]) s.down[K(e.key)] = true;
        s.held[K(e.key)] = true;
        break;
      case InputEvent::Type::KeyUp:
        if (s.held[K(e.key)]) s.up[K(e.key)] = true;
        s.held[K(e.key)] = false;
        break;
      case InputEvent::Type::Text: s.text += e.text; break;
      case InputEvent::Type::PointerDown:
      case InputEvent::Type::PointerUp: {
        bool isDown = e.type == InputEvent::Type::PointerDown;
        // Pointer ids -1, -2 and -3 become buttons 0, 1 and 2, and finger 0 also acts as button 0.
        // Other fingers give -1 and change no button.
        int b = e.pointerId < 0 ? -e.pointerId - 1 : (e.pointerId == 0 ? 0 : -1);
        if (b >= 0 && b < 3) {
          if (isDown) {
            s.btnDown[b] = !s.btnHeld[b];
            s.btnHeld[b] = true;
          } else {
            s.btnUp[b] = s.btnHeld[b];
            s.btnHeld[b] = false;
          }
        }
        if (e.pointerId >= 0) {
          if (isDown)
            s.touches.insert(e.pointerId);
          else
            s.touches.erase(e.pointerId);
        }
        s.mouse = Screen::PixelToCanvas(e.pos);
        break;
      }
      case InputEvent::Type::PointerMove: s.mouse = Screen::PixelToCanvas(e.pos); break;
      case InputEvent::Type::Wheel: break;
    }
  }
}

// The reference is to the live list, which the next BeginFrame or Clear replaces.
const std::vector<InputEvent>& Input::FrameEvents() { return S().frame; }

void Input::Clear() {
  State& s = S();
  std::lock_guard<std::mutex> g(s.lock);
  s.queue.clear();
  s.frame.clear();
  s.held.fill(false);
  s.down.fill(false);
  s.up.fill(false);
  s.btnHeld.fill(false);
  s.btnDown.fill(false);
  s.btnUp.fill(false);
  s.touches.clear();
  s.text.clear();
}

bool Input::GetKeyDown(Key k) { return S().down[K(k)]; }
bool Input::GetKeyDownCtrl(Key k) {
  // The down flags carry no modifier, so the frame's events are searched for a press that had
  // Control held.
  for (const InputEvent& e : S().frame)
    if (e.type == InputEvent::Type::KeyDown && e.key == k && e.ctrl) return true;
  return false;
}
bool Input::GetKey(Key k) { return S().held[K(k)]; }
bool Input::GetKeyUp(Key k) { return S().up[K(k)]; }
// Button numbers outside 0 to 2 answer false instead of indexing past the arrays.
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().btnDown[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().btnHeld[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().btnUp[b]; }
Vec2 Input::mousePosition() { return S().mouse; }
const std::string& Input::inputString() { return S().text; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }

}  // namespace plat
