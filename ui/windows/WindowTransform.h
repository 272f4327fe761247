// Screen transitions: a window's content slides in from one side while the "top" blocker swallows input.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/Routine.h"
#include "platform/Scene.h"
#include "utils/SingerObject.h"

class Window;

// The values index the tfs array, so a new one needs a larger array and a slot filled in Init.
enum class TransformType { LeftToRight = 0, RightToLeft = 1 };

class WindowTransformBase {
 public:
  virtual ~WindowTransformBase() = default;
  std::function<void()> OnEnd;
  void Play(Window* win, std::function<void()> onEnd);

 protected:
  // An override has to lead to End, at once or later, or the caller's callback never runs.
  virtual void DoPlay(Window* win) = 0;
  void End();
};

class WindowTf_Move : public WindowTransformBase {
 public:
  WindowTf_Move(plat::Vec3 from, plat::Vec3 to, float duration) : from(from), to(to), duration(duration) {}
  plat::Vec3 from;
  plat::Vec3 to;
  float duration = 0.3f;
  plat::RoutineHandle ienum;

 protected:
  void DoPlay(Window* win) override;

 private:
  plat::Routine Slide(plat::Ref<Window> win);
};

class WindowTransformManager : public SingerObject<WindowTransformManager> {
 public:
  plat::Ref<plat::GameObject> topGo;
  // One object per direction serves every play, so its OnEnd and ienum belong to the latest one.
  std::array<std::shared_ptr<WindowTransformBase>, 2> tfs;

  void Init(plat::GameObject* root);
  void PlayTransform(Window* win, std::function<void()> onEnd, int tfType);
  bool isPlaying() const { return topGo && topGo->activeSelf(); }
};
