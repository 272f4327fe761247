// Play area of the cube-counting game: the question's stack drawn from cube pictures in isometric view, and
// four, six or eight answer buttons in a grid.
#pragma once
#include <string>
#include <vector>

#include "minigames/core/BaseGameUI.h"
#include "platform/ui/Layout.h"

class CalCubeGameUI : public BaseGameUI {
  PLAT_COMPONENT(CalCubeGameUI)
 public:
  // Cube pictures (sprite paths), one drawn at random per cube.
  std::vector<std::string> srces;
  // The cube template (hidden in the resource) and the node the cubes are drawn under.
  plat::Ref<plat::GameObject> src;
  plat::Ref<plat::GameObject> cubeParent;
  // Answer button cell size for 4, 6 and 8 buttons; the spacings are carried but not used.
  plat::Vec2 ansWH4{0, 0}, ansWH6{0, 0}, ansWH8{0, 0};
  plat::Vec2 ansSp4{0, 0}, ansSp6{0, 0}, ansSp8{0, 0};
  // Picture scale by its size (largest of rows, longest row, tallest column).
  std::vector<float> scaleCountMax;
  plat::Ref<plat::GridLayoutGroup> gg;
  // Reverse the drawing order of the cubes.
  bool FanXuCube = false;
  float xOffset = 0, yoffset = 0, zoffset = 0;

  void DoAwake() override;
  void _setQuesion(const std::shared_ptr<CalGameData>& smd) override;
  void doSetData() override;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};
