/*
 * Rotates a button through a list of rows, paced by the animation itself. Awake wires the click
 * and the end-of-lap callback and shows a first row; each completed lap then calls PlayNext, which
 * moves curIndex, applies that row and restarts the animation. Apply indexes rows with curIndex
 * unchecked, so its callers bring the index into range first.
 */
#include "ads/InterpolateComponent.h"

#include "framework/language/LanguageManager.h"
#include "platform/DeviceServices.h"
#include "ui/helpers/UtilsUGUI.h"

PLAT_REGISTER_COMPONENT(InterpolateComponent);

void InterpolateComponent::Awake() {
  // Rows assigned before Awake are kept; only an empty list is filled from the shipped table.
  if (rows.empty()) rows = InterpolateList::inst().list;
  if (plat::GameObject* b = btn.get()) UtilsUGUI::SetOnClick(b, [this](plat::GameObject*) { OnClick(); });
  if (OrvSpriteAnimationResources* a = ani.get()) a->OnPlayCompeleted = [this] { PlayNext(); };
  // The first app shows before the first lap ends, so the button is never blank.
  if (!rows.empty()) {
    // The template can set curIndex to any number, so a start outside the list falls back to row
    // 0.
    if (curIndex < 0 || curIndex >= static_cast<int32_t>(rows.size())) curIndex = 0;
    Apply();
  }
}

void InterpolateComponent::OnClick() {
  if (curIndex < 0 || curIndex >= static_cast<int32_t>(rows.size())) return;
  plat::DeviceServices::OpenURL(rows[static_cast<size_t>(curIndex)].web_and);
}

void InterpolateComponent::PlayNext() {
  if (rows.empty()) return;
  ++curIndex;
  // With 3 rows, index 2 steps to 3 and wraps to 0; a single row simply plays again.
  if (curIndex >= static_cast<int32_t>(rows.size())) curIndex = 0;
  Apply();
  // Restarted after Apply, so that resources_path already names the new row's frames.
  if (OrvSpriteAnimationResources* a = ani.get()) a->ResetAndPlay();
}

void InterpolateComponent::Apply() {
  const Interpolate& row = rows[static_cast<size_t>(curIndex)];
  if (OrvSpriteAnimationResources* a = ani.get()) a->resources_path = "Sprite/" + std::to_string(row.id) + "/0";
  if (plat::Text* t = txt.get()) {
    LanguageType l = LanguageManager::inst().languageType();
    t->text(l == LanguageType::HANT ? row.hant : l == LanguageType::CN ? row.cn : row.en);
  }
}

void InterpolateComponent::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Component::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "btn", btn);
  ctx.ReadRef(props, "ani", ani);
  ctx.ReadRef(props, "txt", txt);
  ctx.Read(props, "curIndex", curIndex);
}

void InterpolateComponent::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  plat::RemapRef(btn, map);
  plat::RemapRef(ani, map);
  plat::RemapRef(txt, map);
}
