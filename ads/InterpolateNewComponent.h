// One entry of the more-games list (title, icon, New/Hot badges, ad mark, install button), and the store
// opening every promotion view shares.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/InterpolateNewMgr.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"

class InterpolateNewComponent : public plat::Component {
  PLAT_COMPONENT(InterpolateNewComponent)
 public:
  using Row = Orv::Extends::InterpolateNew;

  plat::Ref<plat::Text> title;
  plat::Ref<plat::Graphic> rawImg;
  plat::Ref<plat::GameObject> state1, state2, adIcon;  // New badge, Hot badge, ad mark
  InterpolateNewMgr::PosType pos = InterpolateNewMgr::PosType::All;
  plat::Ref<plat::GameObject> btnInstall;
  std::optional<Row> data;
  bool isInit = false;
  int32_t width = 0, height = 0;  // the picture's size in whole units, recorded at first use
  std::function<void(const std::string&)> ClickCustomAction;
  std::function<void()> OnLoadedImg;

  // Shows a row; an entry whose placement the row lacks is deactivated instead.
  void SetData(const Row& row);

  // Opens the row's page in the store the build was made for (TapTap number, web link or package).
  static void BtnInstallLogic(const Row& data);
  static void RateToShop(const std::string& appLink_android);
  // A view intent for market://details?id=appPkg addressed to the store app marketPkg.
  static void RateToOther(const std::string& appPkg, const std::string& marketPkg);
  static void RateToTapTap(int32_t id);
  static void RateToOtherURL(const std::string& url);
  static void RateToSamsung(const std::string& appPkg);
  // The store app reached through a market intent, or "" for the stores opened otherwise.
  static std::string MarketPackage(InterpolateNewMgr::AndroidPlatform p);
  // The decimal number of a TapTap id text; 0 when it is not one.
  static int32_t ParseTapId(const std::string& text);

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 protected:
  void OnDestroy() override;

 private:
  void ApplyTitle();
};
