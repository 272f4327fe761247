// Draws what the ads package stand-in presents: its banner as a bar along the bottom of the canvas, and a
// full-screen interstitial or rewarded video on top of everything with its countdown and close button. Each
// frame it advances the package's clock (unscaled time, so a paused game still counts down). While a
// full-screen ad shows, its backdrop takes every pointer event, so nothing under it can be pressed; the
// banner bar takes the taps that land on it.
#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace plat {

class AdsOverlay : public Component {
  PLAT_COMPONENT(AdsOverlay)
 public:
  // Above every screen, below the debug overlay.
  static constexpr int kSortingOrder = 29000;
  // Canvas units of the banner bar (a 50 dp banner on a 360 dp wide phone).
  static constexpr float kBannerHeight = 150;

  // Creates the overlay on a canvas of its own (once; again after Engine::Reset) and applies the ads
  // package's settings from the environment, so scripted runs can close ads by themselves.
  static AdsOverlay* Install();
  static AdsOverlay* instance();

  // The parts, for tests and scripts ("AdsOverlay/full/close").
  Ref<GameObject> banner, full;
  Ref<Button> closeButton;
  Ref<Text> kindLabel, countdown, note;

  // Texts shown for a state (the package's own texts, as the real one shows them).
  static std::string CountdownText(int kind, float secondsLeft, bool canClose);
  static std::string NoteText(int kind, bool canClose);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Build();
  void Refresh();
};

}  // namespace plat
