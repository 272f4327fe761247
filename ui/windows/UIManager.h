// The UI root ("UI/UIEngine" with "windows", "message" and "top") and the screen size in UI units.
#pragma once

#include "platform/Scene.h"
#include "utils/SingerObject.h"

namespace plat {
class Canvas;
class CanvasScaler;
}  // namespace plat

class UIManager : public SingerObject<UIManager> {
 public:
  enum class DepthType { Scenes = 0, Windows = 100, Loading = 100000, Message = 200000, Top = 300000 };
  plat::Ref<plat::GameObject> root;
  plat::Ref<plat::Canvas> canvas;
  plat::Ref<plat::CanvasScaler> scaler;
  float w = 0, h = 0;
  int ScreenWidth = 0, ScreenHeight = 0;

  void Init();
  // Screen size in UI units for a device screen of sw × sh pixels, by the scaler's match.
  static void ComputeScreenSize(const plat::CanvasScaler* scaler, int sw, int sh, int& outW, int& outH);
  void Reset();
};
