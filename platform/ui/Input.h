// Input queue and per-frame key and pointer state. The window backend (or a test, or the script runner) pushes
// events; the UI runtime moves them into the frame at frame start, then the event system dispatches them.
// Positions in events are window pixels, origin top-left, y down, as the window reports them; Screen converts
// them to canvas units.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/UITypes.h"

namespace plat {

enum class Key {
  None = 0,
  Escape,
  Return,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Tab,
  Space,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  Count
};
// "escape", "return", "a", "1", "f1", ... (lower case); Key::None when unknown.
Key KeyFromName(const std::string& name);

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };
  Type type = Type::PointerMove;
  // Mouse pointers are -1 (left), -2 (right), -3 (middle); touch fingers are 0, 1, ...
  int pointerId = -1;
  bool ctrl = false;  // keys: a Control key was held
  Vec2 pos{};         // window pixels, top-left origin
  Vec2 wheel{};       // scroll amount (positive = up / right)
  Key key = Key::None;
  std::string text;  // typed text (UTF-8)
};

// Window size in pixels and its map to canvas units: the canvas is scaled uniformly by scaleFactor and fills
// the window (canvas y up, window y down).
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int w, int h);
  // Pixels per canvas unit; set by the root canvas's scaler each layout.
  static float scaleFactor();
  static void scaleFactor(float s);
  static Vec2 PixelToCanvas(Vec2 px);
  static Vec2 CanvasToPixel(Vec2 canvas);
};

class Input {
 public:
  // Thread-safe; events wait in the queue until the next frame start.
  static void Push(const InputEvent& e);
  static void PushPointer(InputEvent::Type type, Vec2 windowPx, int pointerId = -1);
  static void PushKey(Key key, bool down = true, bool ctrl = false);
  static void PushText(const std::string& utf8);

  // Starts a frame: takes the queued events, updates key and button states.
  static void BeginFrame();
  // Events of the current frame, in arrival order.
  static const std::vector<InputEvent>& FrameEvents();
  // Drops queued events and all state.
  static void Clear();

  static bool GetKeyDown(Key k);
  // Pressed this frame with a Control key held: shortcuts like Ctrl+N, apart from the bare key.
  static bool GetKeyDownCtrl(Key k);
  static bool GetKey(Key k);
  static bool GetKeyUp(Key k);
  // Button 0 = left / first finger, 1 = right, 2 = middle.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Last known mouse position in canvas units.
  static Vec2 mousePosition();
  // Text typed during this frame.
  static const std::string& inputString();
  static int touchCount();
};

}  // namespace plat
