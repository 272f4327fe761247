// A fountain of confetti: pieces launched upward at random angles, falling under gravity, spinning, changing
// colour and scale over lifeTime, started one after another lanchTime apart. Advanced per frame.
#pragma once

#include <functional>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Template.h"
#include "ui/tween/OrvTweenColor.h"
#include "ui/tween/OrvTweenScale.h"

// Motion of one piece: velocity per frame, spin, launch angle and its start delay.
struct TfSpeed {
  plat::Ref<plat::GameObject> tf;
  float x = 0, y = 0;
  float rotSpeed = 0;
  float rot = 0;
  float lanchTime = 0;
  float curTime = 0;  // delay left
  bool isHide = false;
};

class LanchPartical : public plat::Component {
  PLAT_COMPONENT(LanchPartical)
 public:
  plat::Vec2 rotations{-30, 30};
  plat::Vec2 speeds{10, 10};  // units per frame
  plat::Vec2 startScale{0.8f, 1.2f};
  plat::Vec2 radius{30, 30};
  float lifeTime = 2;
  int effCount = 30;
  float lanchTime = 0;
  float g = 9.8f;
  bool isScaleChange = false;
  plat::Vec2 endScale{0, 0.2f};
  plat::Vec2 imgRotRange{0, 360};
  plat::Vec2 imgRotSpeed{-90, 90};  // degrees per second
  bool isRandomColor = false;
  plat::Color color1 = plat::Color::White();
  plat::Color color2{0, 0, 1, 1};
  bool isColorToAlpha = true;
  float alphaE = 0;
  bool isColorChange = true;
  plat::Color color1E = plat::Color::White();
  plat::Color color2E{0, 0, 1, 1};
  std::vector<plat::Ref<plat::GameObject>> effs;  // template pieces
  std::function<void()> OnPlayEnd;

  std::vector<plat::Ref<OrvTweenScale>> effS;
  std::vector<plat::Ref<OrvTweenColor>> effC;
  std::vector<TfSpeed> tfs;
  float curTime = 0;

  // Plays at the current position.
  void PlayEff();
  void PlayEff(const plat::Vec3& pos);
  // Draws every piece afresh and plays at a world position.
  void RePlayEff(const plat::Vec3& pos);
  void Hide();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void DrawMotion(TfSpeed& m, int index) const;
  void DrawColors(size_t i, float endAlpha, bool useEndAlpha);
  bool setUp_ = false;
};

// The same fountain, used on the mini-game game-over panel.
class LanchParticalOther : public LanchPartical {
  PLAT_COMPONENT(LanchParticalOther)
};
