/*
 * Builds the UI root, works out the screen size in UI units and connects the window, transition
 * and message-box managers to that root. Init does its work once, until Reset clears root.
 */
#include "ui/windows/UIManager.h"

#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GameMain.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIBind.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTransform.h"

void UIManager::ComputeScreenSize(const plat::CanvasScaler* sc, int sw, int sh, int& outW, int& outH) {
  if (!sc) {
    outW = sw;
    outH = sh;
    return;
  }
  float rw = sc->referenceResolution.x, rh = sc->referenceResolution.y;
  // Width decides up to a match of 0.5, height above it. With a 1080 by 1920 reference, a 540 by
  // 1200 screen at match 0 gives 1080 by 2400; fractions are cut off.
  if (sc->matchWidthOrHeight <= 0.5f) {
    outW = static_cast<int>(rw);
    outH = static_cast<int>(static_cast<float>(sh) / (static_cast<float>(sw) / rw));
  } else {
    outH = static_cast<int>(rh);
    outW = static_cast<int>(static_cast<float>(sw) / (static_cast<float>(sh) / rh));
  }
}

void UIManager::Init() {
  if (root) return;
  plat::GameObject* r = plat::Templates::Instantiate("UI/UIEngine");
  if (!r) {
    plat::Debug::LogError("UI root template missing: UI/UIEngine");
    // A bare root with the same three children lets the lookups below succeed when the template is
    // missing.
    r = plat::GameObject::Create("UIEngine");
    r->AddComponent<plat::Canvas>();
    r->AddComponent<plat::CanvasScaler>();
    plat::GameObject::Create("windows", r);
    plat::GameObject::Create("message", r);
    plat::GameObject::Create("top", r);
  }
  r->dontDestroyOnLoad = true;
  root.Reset(r);
  canvas.Reset(r->GetComponent<plat::Canvas>());
  scaler.Reset(r->GetComponent<plat::CanvasScaler>());

  auto& wm = WindowManager::inst();
  wm.StartDepth = static_cast<int>(DepthType::Windows);
  wm.parent.Reset(ui_bind::Child(r, "windows"));

  if (scaler) {
    w = scaler->referenceResolution.x;
    h = scaler->referenceResolution.y;
  }
  ComputeScreenSize(scaler.get(), plat::Screen::width(), plat::Screen::height(), ScreenWidth, ScreenHeight);

  // Scripts address nodes under the top screen first.
  plat::ScriptTopScreen() = [] {
    // Looked up on each call, so the answer follows the current top window.
    Window* top = WindowManager::inst().topWindow();
    return top ? top->gameObject() : nullptr;
  };
  WindowTransformManager::inst().Init(r);
  MessageBoxManager::inst().Init(ui_bind::Child(r, "message"));
}

void UIManager::Reset() {
  // An empty root is what lets Init run again.
  root.Reset();
  canvas.Reset();
  scaler.Reset();
  w = h = 0;
  ScreenWidth = ScreenHeight = 0;
  WindowManager::inst().Reset();
  MessageBoxManager::inst().Reset();
}
