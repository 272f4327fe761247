// The rate-the-app prompt: StarManager decides when it may show (at most once per install), StarUI is the
// panel with five stars, a close and a rate button.
#pragma once

#include <string>
#include <vector>

#include "ui/pointer/OrvButton.h"
#include "ui/tween/OrvTweenScale.h"
#include "ui/windows/Window.h"
#include "utils/SingerObject.h"

class StarUI;

// One star of the prompt.
class StarItem : public plat::Component {
  PLAT_COMPONENT(StarItem)
 public:
  plat::Ref<plat::GameObject> high;  // the lit picture
  plat::Ref<OrvButton> btn;
  int index = 0;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

class StarUI : public Window {
  PLAT_COMPONENT(StarUI)
 public:
  static constexpr const char* UIPath = "StarUI";
  static StarUI* inst() { return WindowInst<StarUI>::inst(); }

  std::vector<plat::Ref<StarItem>> stars;
  plat::Ref<OrvButton> btnClose, btnRate;
  plat::Ref<OrvTweenScale> tw;

  // Lights stars 0..k and unlights the rest.
  void LightStars(int k);
  // Never again, then the panel shrinks away.
  void closeTw();

  void DoInit() override;
  void DoShow() override;
  // A plain hide: only close and rate switch the prompt off for good.
  void DoPauseKey() override { Hide(); }
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

class StarManager : public SingerObject<StarManager> {
 public:
  static inline const std::string cacheKeyIsNoShowed = "isNoShowedStar";

  bool hasShare = true;
  float showRate = 0.3f;
  plat::Ref<StarUI> starUI;
  // Set by the game screen: true when moving on to a next puzzle, false when going back to the menu.
  bool IsNeedShowStar = false;
  bool isNoShow = false;
  bool isShowed = false;

  void Init(bool hasShare, StarUI* starUI, float showRate);
  // Called whenever the ad policy skips an interstitial.
  void ShowStarPanel();
  void SetNoShowAny();
  void ResetStar();
};
