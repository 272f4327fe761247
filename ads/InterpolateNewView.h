// What the in-house banner, the in-house interstitial panel and the interstitial window share: the row they
// show, how it is chosen from their placement's rows, its texts in the current language, its pictures, and
// the install button.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/InterpolateNewMgr.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"

class InterpolateNewView {
 public:
  using Row = Orv::Extends::InterpolateNew;

  plat::Ref<plat::Text> title, des;
  plat::Ref<plat::Graphic> icon;  // a RawImage (or an Image) the icon is downloaded into
  plat::Ref<plat::GameObject> btnInstall;
  bool random = true;
  int32_t pos = 0;
  // The placement's rows, taken once they are non-empty (a later table load does not refresh them).
  std::vector<Row> ads;
  int32_t prevInd = -1;
  std::optional<Row> data;
  // When set, the install button hands it web_and instead of opening the store. Nothing sets it.
  std::function<void(const std::string&)> ClickCustomAction;
  // After a downloaded picture has been set.
  std::function<void()> OnLoadedImg;

  virtual ~InterpolateNewView() = default;

  // Picks the row to show into `data`; false (data untouched) when the placement has none.
  bool ChooseRow();
  // Title and description of `data` in the current language (Chinese columns for CN and HANT).
  void ApplyTexts();
  // Requests the icon, and the large picture into bigPic when given; `self` is the view's component, whose
  // destruction cancels OnLoadedImg.
  void RequestPictures(plat::Component* self, plat::Ref<plat::Graphic> bigPic);
  // The install button: the custom action, or the store page of `data`.
  void InstallClicked();

  static std::string TitleOf(const Row& row);
  static std::string DescriptionOf(const Row& row);

 protected:
  // Subscribes `owner` to language changes (re-applying the texts while a row is held) and hooks the
  // install button.
  void HookView(const void* owner);
  void UnhookView(const void* owner);
  void ReadViewTemplate(const plat::Json& props, plat::TemplateContext& ctx);
  void RemapView(const std::function<plat::GameObject*(plat::GameObject*)>& map);
};
