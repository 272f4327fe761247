// The entry component of the start scene: brings the services up in order, routes the back key to the top
// screen, and saves when the application is paused.
#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Template.h"

class ProjectEntry : public plat::Component {
  PLAT_COMPONENT(ProjectEntry)
 public:
  enum class AndroidPlatform : int {
    Google = 0,
    HuaWei = 1,
    Vivo = 2,
    TapTap = 3,
    C360 = 4,
    XiaoMi = 5,
    SamSung = 6,
    MeiZu = 7
  };
  int TargetFrame = 60;
  std::string apple_appLink;
  std::string google_appLink;
  bool IsTest = false;
  bool isEditorPlayBanner = false;
  AndroidPlatform platform = AndroidPlatform::Google;
  int tapTapId = 0;
  int appID = 7;

  // Money first, then the game's own save.
  void Save();
  // Deletes every entry of the preference store.
  void ClearCache();

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  virtual void DoInit() {}
  virtual void DoSave() {}
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
};
