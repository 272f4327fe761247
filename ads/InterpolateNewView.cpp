/*
 * Common behaviour of the views that promote one app at a time. ChooseRow copies a row into data,
 * and ApplyTexts, RequestPictures and InstallClicked work from that copy, doing nothing while
 * there is none. HookView and UnhookView are a pair for the start and end of the owning
 * component's life. The choice of language columns is made in one place, which list entries also
 * use for their titles.
 */
#include "ads/InterpolateNewView.h"

#include "ads/InterpolateNewComponent.h"
#include "ads/InterpolatePictures.h"
#include "framework/events/EventBroader.h"
#include "framework/language/LanguageManager.h"
#include "platform/Random.h"
#include "ui/helpers/UtilsUGUI.h"

namespace {
bool ChineseColumns() {
  LanguageType t = LanguageManager::inst().languageType();
  return t == LanguageType::CN || t == LanguageType::HANT;
}
}  // namespace

std::string InterpolateNewView::TitleOf(const Row& row) { return ChineseColumns() ? row.cn : row.en; }
std::string InterpolateNewView::DescriptionOf(const Row& row) { return ChineseColumns() ? row.des : row.des_en; }

bool InterpolateNewView::ChooseRow() {
  // Fetched only while empty: a view that asked before the table arrived tries again at its next
  // call, but once filled it keeps its rows and does not see a later load.
  if (ads.empty()) ads = InterpolateNewMgr::inst().GetAppList(pos);
  if (ads.empty()) return false;
  int size = static_cast<int>(ads.size());
  int index;
  if (random) {
    index = plat::Random::Range(0, size);
  } else {
    // A prevInd of -1 draws a random starting point; after that the rows follow in turn. With 4
    // rows, index 2 is followed by 3 and then 0.
    if (prevInd == -1) prevInd = plat::Random::Range(0, size);
    index = prevInd + 1;
    // The list never shrinks, but a stored index from a larger list is wrapped all the same.
    if (index >= size || index < 0) index = 0;
  }
  // Recorded in random mode too, so turning random off continues from the row shown last.
  prevInd = index;
  data = ads[static_cast<size_t>(index)];
  return true;
}

void InterpolateNewView::ApplyTexts() {
  if (!data) return;
  if (plat::Text* t = title.get()) t->text(TitleOf(*data));
  if (plat::Text* t = des.get()) t->text(DescriptionOf(*data));
}

void InterpolateNewView::RequestPictures(plat::Component* self, plat::Ref<plat::Graphic> bigPic) {
  if (!data || !self) return;
  const std::string& server = InterpolateNewMgr::inst().serverUrl;
  // self must be the component this view is part of: its reference tells the callback whether this
  // still exists when a picture arrives late.
  plat::Ref<plat::Component> alive(self);
  auto loaded = [this, alive] {
    if (alive && OnLoadedImg) OnLoadedImg();
  };
  // Both requests share one callback, so OnLoadedImg can run twice for a single row.
  if (icon) InterpolatePictures::Load(InterpolatePictures::IconUrl(server, data->id), icon, loaded);
  if (bigPic) InterpolatePictures::Load(InterpolatePictures::BigPicUrl(server, data->id), bigPic, loaded);
}

void InterpolateNewView::InstallClicked() {
  if (!data) return;
  if (ClickCustomAction) {
    // The copy keeps the function alive if the action reassigns ClickCustomAction while it runs.
    auto action = ClickCustomAction;
    action(data->web_and);
    return;
  }
  InterpolateNewComponent::BtnInstallLogic(*data);
}

void InterpolateNewView::HookView(const void* owner) {
  EventBroader::inst().AddEvent(
      LanguageManager::OnLanguageChangeKey, owner,
      [this](const std::any&) {
        // The language may change before any row has been chosen.
        if (data) ApplyTexts();
      },
      "InterpolateNewView");
  if (plat::GameObject* b = btnInstall.get()) UtilsUGUI::SetOnClick(b, [this](plat::GameObject*) { InstallClicked(); });
}

void InterpolateNewView::UnhookView(const void* owner) {
  // Owner and tag must match those given in HookView, or the callback, which holds this, would
  // stay subscribed.
  EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, owner, "InterpolateNewView");
}

// Reads only the view's members; the deriving component reads its Component part first and then
// calls this.
void InterpolateNewView::ReadViewTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "title", title);
  ctx.ReadRef(props, "des", des);
  ctx.ReadRef(props, "icon", icon);
  ctx.ReadRef(props, "btnInstall", btnInstall);
  ctx.Read(props, "random", random);
  ctx.Read(props, "pos", pos);
}

// Only the widget references are remapped; ads, data and prevInd are not touched here.
void InterpolateNewView::RemapView(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  plat::RemapRef(title, map);
  plat::RemapRef(des, map);
  plat::RemapRef(icon, map);
  plat::RemapRef(btnInstall, map);
}
