// Shared set-up of the UI kit tests: a fresh engine with the canvas runtime installed, a 1080 × 1920 window
// (one canvas unit per pixel), and helpers to build nodes and push pointer input in canvas units.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"

class UiKitTest : public ::testing::Test {
 public:
  void SetUp() override {
    plat::Engine::Reset();
    plat::Input::Clear();
    plat::EventSystem::inst().Reset();
    plat::Screen::SetSize(1080, 1920);
    plat::UICanvasRuntime::Install();
    plat::Templates::ClearCache();
  }
  void TearDown() override {
    plat::Engine::Reset();
    plat::Input::Clear();
  }

  plat::GameObject* MakeCanvas(const std::string& name = "canvas") {
    auto* g = plat::GameObject::Create(name);
    g->AddComponent<plat::Canvas>();
    g->AddComponent<plat::CanvasScaler>();
    return g;
  }
  // A node with anchors at a point, the given pivot, position and size.
  static plat::GameObject* Node(const std::string& name, plat::GameObject* parent, plat::Vec2 pos, plat::Vec2 size,
                                plat::Vec2 anchor = {0.5f, 0.5f}, plat::Vec2 pivot = {0.5f, 0.5f}) {
    auto* g = plat::GameObject::Create(name, parent);
    auto& t = g->transform();
    t.anchorMin = t.anchorMax = anchor;
    t.pivot = pivot;
    t.sizeDelta = size;
    t.anchoredPosition(pos);
    return g;
  }
  static void Pointer(plat::InputEvent::Type type, float x, float y, int id = -1) {
    plat::Input::PushPointer(type, plat::Screen::CanvasToPixel({x, y}), id);
  }
  static void Frame() { plat::Engine::inst().Step(1.0f / 60.0f); }
  static void Tap(float x, float y) {
    Pointer(plat::InputEvent::Type::PointerDown, x, y);
    Frame();
    Pointer(plat::InputEvent::Type::PointerUp, x, y);
    Frame();
  }

  LogCapture log;
};
