/*
 * Offers a rating prompt and remembers when it must stay away. ShowStarPanel weighs a flag, a
 * random draw and isShowed before it opens StarUI; the panel reports back by setting isShowed and,
 * on close or rate, by calling SetNoShowAny. Init reads the stored choice, so it has to run before
 * the first ShowStarPanel.
 */
#include "sudoku/play/StarManager.h"

#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "sudoku/play/SudokuEntry.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(StarItem);
PLAT_REGISTER_COMPONENT(StarUI);

// ---- StarItem ----

void StarItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.ReadRef(props, "high", high);
  ctx.ReadRef(props, "btn", btn);
  ctx.Read(props, "index", index);
}

void StarItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(high, map);
  clone_refs::Remap(btn, map);
}

// ---- StarUI ----

void StarUI::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvButton>(r, "tw/btnClose");
  btnRate = ui_bind::Get<OrvButton>(r, "tw/btnRate");
  tw = ui_bind::Get<OrvTweenScale>(r, "tw");
  stars.clear();
  // The paths run from star0 to star4; a star that cannot be found is skipped in the loop below.
  for (int i = 0; i < 5; ++i) stars.emplace_back(ui_bind::Get<StarItem>(r, "tw/stars/star" + std::to_string(i)));
  for (size_t i = 0; i < stars.size(); ++i) {
    StarItem* s = stars[i].get();
    if (!s) continue;
    // The position replaces any index from the template, because LightStars compares it with the
    // tapped star.
    s->index = static_cast<int>(i);
    SetOnClick(s->btn.get(), [this, k = s->index] { LightStars(k); });
  }
  SetOnClick(btnClose.get(), [this] { closeTw(); });
  SetOnClick(btnRate.get(), [this] {
    closeTw();
    SudokuEntry::RateGame();
  });
}

// With k = 2, stars 0, 1 and 2 are lit and 3 and 4 are not. Only the pictures change; the number
// is not stored.
void StarUI::LightStars(int k) {
  for (auto& r : stars)
    if (StarItem* s = r.get()) SetActive(s->high.get(), s->index <= k);
}

void StarUI::DoShow() {
  // Set as soon as the panel shows, so it does not open again in this run even after the back key,
  // which stores nothing.
  StarManager::inst().isShowed = true;
  if (OrvTweenScale* t = tw.get()) {
    t->from = {0, 0, 1};
    t->to = {1, 1, 1};
  }
  ui_bind::PlayForward(tw.get());
}

void StarUI::closeTw() {
  StarManager::inst().SetNoShowAny();
  ui_bind::CloseWithTween(this, tw.get(), nullptr);
}

void StarUI::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  for (auto& s : stars) clone_refs::Remap(s, map);
  clone_refs::Remap(btnClose, map);
  clone_refs::Remap(btnRate, map);
  clone_refs::Remap(tw, map);
}

// ---- StarManager ----

void StarManager::Init(bool share, StarUI* ui, float rate) {
  hasShare = share;
  starUI = ui;
  showRate = rate;
  // A stored 1 sets both flags; a missing entry reads as 0 and leaves the prompt allowed.
  isNoShow = isShowed = plat::PlayerPrefs::GetInt(cacheKeyIsNoShowed, 0) == 1;
}

void StarManager::ShowStarPanel() {
  if (!IsNeedShowStar) return;
  // A draw above showRate ends the call: at 0.3 a draw of 0.7 stops here and 0.25 goes on, so
  // about three calls in ten pass.
  if (plat::Random::Range(0.0f, 1.0f) > showRate) return;
  if (isShowed) return;
  if (StarUI* ui = starUI.get()) ui->Show();
}

void StarManager::SetNoShowAny() {
  isNoShow = isShowed = true;
  // Without hasShare nothing is stored, and the block lasts only until Init or ResetStar sets the
  // flags again.
  if (hasShare) plat::PlayerPrefs::SetInt(cacheKeyIsNoShowed, 1);
}

void StarManager::ResetStar() {
  plat::PlayerPrefs::SetInt(cacheKeyIsNoShowed, 0);
  isNoShow = isShowed = false;
}
