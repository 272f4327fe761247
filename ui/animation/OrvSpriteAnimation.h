// Frame-by-frame picture animations on a UI image, advanced on the fixed-step update: OrvSpriteAnimation plays
// a list of pictures, OrvSpriteAnimationResources plays numbered picture resources ("anim/run" + "07").
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/GameElement.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"

class OrvSpriteAnimation : public GameElement {
  PLAT_COMPONENT(OrvSpriteAnimation)
 public:
  // Raised each time the last frame has been passed (every lap when looping).
  std::function<void()> OnPlayCompeleted;
  std::vector<std::string> sps;  // frames: picture resource paths
  int Fps = 30;
  bool IsPlayOnStart = true;
  bool IsLoop = false;
  plat::Ref<plat::Image> sprite;
  int curIndex = 0;
  float delta = 0;
  bool isPlaying = false;
  float curDelta = 0;
  bool isChange = false;
  int length = 0;

  void ResetAndPlay();
  // Finds or adds the image, shows frame 0 and takes the frame time from Fps; the playing state is kept.
  void Reset();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Start() override;
  void DoFixedUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void Show();
  int resets_ = 0;
};

class OrvSpriteAnimationResources : public GameElement {
  PLAT_COMPONENT(OrvSpriteAnimationResources)
 public:
  std::function<void()> OnPlayCompeleted;
  std::string resources_path;
  int StartIndex = 0;  // carried for templates; frames are counted from 0
  int IntPos = 2;      // at least this many digits in the frame number
  int Fps = 30;
  bool IsPlayOnStart = true;
  bool IsLoop = false;
  plat::Ref<plat::Image> sprite;
  int curIndex = 0;
  float delta = 0;
  bool isPlaying = false;
  float curDelta = 0;
  bool isChange = false;

  void ResetAndPlay();
  void Reset();
  // Resource path of frame i: resources_path followed by i with at least IntPos digits.
  std::string FramePath(int i) const;

  // Finds the picture of a frame resource: a picture file ("<path>.png", ".jpg", ".jpeg") under the resource
  // folder, or a screen template at that path whose root carries an Image with a sprite. nullopt when absent.
  using FrameLookup = std::function<std::optional<std::string>(const std::string& resourcePath)>;
  static std::optional<std::string> DefaultFrameLookup(const std::string& resourcePath);
  // Replaceable (tests, pictures made by code); an empty function restores the default.
  static void SetFrameLookup(FrameLookup lookup);

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Start() override;
  void DoFixedUpdate() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  // Shows frame i when it exists; false when it does not.
  bool ShowFrame(int i);
  int resets_ = 0;
};
