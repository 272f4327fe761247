/*
 * Fills one list entry from a table row and routes an install click to a store. SetData does the
 * wiring once, at the first accepted row, stores the row in data and refreshes badges, title and
 * picture. The click and language callbacks read data when they run, so a reused entry acts on its
 * latest row. The static methods need no entry: BtnInstallLogic picks the row's link for the
 * build's store, and RateToShop picks the way to open it.
 */
#include "ads/InterpolateNewComponent.h"

#include <charconv>

#include "ads/InterpolateNewView.h"
#include "ads/InterpolatePictures.h"
#include "ads/StoreLinks.h"
#include "framework/events/EventBroader.h"
#include "framework/language/LanguageManager.h"
#include "platform/DeviceServices.h"
#include "platform/Log.h"
#include "ui/helpers/UtilsUGUI.h"

using AP = InterpolateNewMgr::AndroidPlatform;

PLAT_REGISTER_COMPONENT(InterpolateNewComponent);

void InterpolateNewComponent::SetData(const Row& row) {
  int32_t p = static_cast<int32_t>(pos);
  // An entry with pos 0 accepts every row. A rejected row returns before data is stored, so the
  // previous row stays in place.
  if (p != 0 && !row.HasPos(p)) {
    gameObject()->SetActive(false);
    return;
  }
  // SetData can run many times on one entry; the flag keeps it from subscribing and measuring
  // again.
  if (!isInit) {
    isInit = true;
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, [this](const std::any&) {
      if (data) ApplyTitle();
    });
    if (plat::GameObject* b = btnInstall.get())
      UtilsUGUI::SetOnClick(b, [this](plat::GameObject*) {
        if (!data) return;
        if (ClickCustomAction) {
          // Called through a copy, because the action may replace or clear ClickCustomAction and
          // would otherwise destroy the function that is still running.
          auto action = ClickCustomAction;
          action(data->web_and);
        } else {
          BtnInstallLogic(*data);
        }
      });
    if (plat::Graphic* g = rawImg.get()) {
      plat::Vec2 s = g->transform().rectSize();
      // The cast drops the fraction: 128.7 is recorded as 128.
      width = static_cast<int32_t>(s.x);
      height = static_cast<int32_t>(s.y);
    }
  }
  // Stored before ApplyTitle, which dereferences data without a check.
  data = row;
  if (plat::GameObject* g = state1.get()) g->SetActive(row.state == Row::State::New);
  if (plat::GameObject* g = state2.get()) g->SetActive(row.state == Row::State::Hot);
  if (plat::GameObject* g = adIcon.get()) g->SetActive(row.adIcon == 1);
  ApplyTitle();
  if (rawImg) {
    // The picture may arrive after the entry has been destroyed; the callback tests this reference
    // before it touches any member.
    plat::Ref<plat::Component> alive(this);
    InterpolatePictures::Load(InterpolatePictures::IconUrl(InterpolateNewMgr::inst().serverUrl, row.id), rawImg,
                              [this, alive] {
                                if (alive && OnLoadedImg) OnLoadedImg();
                              });
  }
}

void InterpolateNewComponent::ApplyTitle() {
  if (plat::Text* t = title.get()) t->text(InterpolateNewView::TitleOf(*data));
}

void InterpolateNewComponent::OnDestroy() {
  // An entry that never accepted a row has no subscription to remove.
  if (isInit) EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this);
}

int32_t InterpolateNewComponent::ParseTapId(const std::string& text) {
  int32_t v = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  auto [end, ec] = std::from_chars(b, e, v);
  // The whole text must be one number that fits 32 bits: "123" gives 123, while "12a", an empty
  // text and a number that is too large give 0. A leading minus is accepted, a leading plus is
  // not.
  if (ec != std::errc() || end != e) return 0;
  return v;
}

std::string InterpolateNewComponent::MarketPackage(AP p) {
  switch (p) {
    case AP::HuaWei: return "com.huawei.appmarket";
    case AP::Vivo: return "com.bbk.appstore";
    case AP::C360: return "com.qihoo.appstore";
    case AP::XiaoMi: return "com.xiaomi.market";
    case AP::MeiZu: return "com.meizu.mstore";
    case AP::BaiDu: return "com.baidu.appsearch";
    case AP::KuAn: return "com.coolapk.market";
    default: return "";
  }
}

void InterpolateNewComponent::BtnInstallLogic(const Row& data) {
  AP p = InterpolateNewMgr::inst().platformAndroid;
  // The field chosen must be the kind of text RateToShop expects for the same platform: a number
  // for TapTap, a web address for Google, a package name otherwise.
  const std::string& link = p == AP::TapTap ? data.tapId : p == AP::Google ? data.web_and : data.andID;
  RateToShop(link);
}

void InterpolateNewComponent::RateToShop(const std::string& appLink_android) {
  AP p = InterpolateNewMgr::inst().platformAndroid;
  switch (p) {
    case AP::Google: plat::DeviceServices::OpenURL(appLink_android); return;
    // A text that is not a number reaches RateToTapTap as 0.
    case AP::TapTap: RateToTapTap(ParseTapId(appLink_android)); return;
    case AP::SamSung: RateToSamsung(appLink_android); return;
    case AP::ALi: plat::Debug::Log("todo"); return;
    // These stores share one path and differ only in the package name of the store app.
    case AP::HuaWei:
    case AP::Vivo:
    case AP::C360:
    case AP::XiaoMi:
    case AP::MeiZu:
    case AP::BaiDu:
    case AP::KuAn: RateToOther(appLink_android, MarketPackage(p)); return;
  }
  // Every named platform returns inside the switch, so only a number outside the enum gets here.
  plat::Debug::LogError("RateToShop: unknown store platform " + std::to_string(static_cast<int32_t>(p)));
}

void InterpolateNewComponent::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  ProjectEntryStore::RateToOther(appPkg, marketPkg);
}

void InterpolateNewComponent::RateToTapTap(int32_t id) { ProjectEntryStore::RateToTapTap(id); }

void InterpolateNewComponent::RateToOtherURL(const std::string& url) { ProjectEntryStore::RateToOtherURL(url); }

void InterpolateNewComponent::RateToSamsung(const std::string& appPkg) { ProjectEntryStore::RateToSamsung(appPkg); }

void InterpolateNewComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "title", title);
  ctx.ReadRef(props, "rawImg", rawImg);
  ctx.ReadRef(props, "state1", state1);
  ctx.ReadRef(props, "state2", state2);
  ctx.ReadRef(props, "adIcon", adIcon);
  // The names stand in the order of the PosType values 0 to 2.
  ctx.ReadEnum(props, "pos", pos, {"All", "Parent", "MainPage"});
  ctx.ReadRef(props, "btnInstall", btnInstall);
}

void InterpolateNewComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  // A copy subscribes and hooks its own button at its first SetData.
  isInit = false;
  data.reset();
  // The copied references are passed through map so that the copy works on its own widgets rather
  // than on those of the source.
  plat::RemapRef(title, map);
  plat::RemapRef(rawImg, map);
  plat::RemapRef(state1, map);
  plat::RemapRef(state2, map);
  plat::RemapRef(adIcon, map);
  plat::RemapRef(btnInstall, map);
}
