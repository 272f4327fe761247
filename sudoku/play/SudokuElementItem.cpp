/*
 * Draws one board cell from its shared SudokuElement and switches its overlay lights. OnDisplay
 * binds the element and clears the old marks, Refresh picks the number or the notes, and
 * ApplyTextColor chooses the colour. The selection and error lights replace each other, and a
 * named timer turns a shown wrong number back into the selection light. The element is read and
 * not changed here, so a caller that alters it has to call Refresh.
 */
#include "sudoku/play/SudokuElementItem.h"

#include <algorithm>

#include "framework/events/EventBroader.h"
#include "framework/settings/NightModeMgr.h"
#include "sudoku/play/SudokuEleFlashComponent.h"
#include "sudoku/play/UserInfoSudoku.h"
#include "ui/helpers/CloneRefs.h"

namespace {
constexpr const char* kErrorOff = "errorOff";

// Both overloads ignore an unset reference, so a template may leave out any of these parts.
void SetOn(const plat::Ref<plat::GameObject>& g, bool on) {
  if (plat::GameObject* o = g.get()) o->SetActive(on);
}
void SetOn(const plat::Ref<plat::Text>& t, bool on) {
  if (plat::Text* o = t.get()) o->gameObject()->SetActive(on);
}
}  // namespace

void SudokuElementItem::Awake() {
  ListItem::Awake();
  // The handler captures this, so OnDestroy must remove it, or a later switch of the night look
  // would call into a destroyed cell.
  EventBroader::inst().AddEvent(NightModeMgr::OnSwitchEventKey, this, [this](const std::any&) { ApplyTextColor(); });
}

void SudokuElementItem::OnDestroy() {
  EventBroader::inst().RemoveEvent(NightModeMgr::OnSwitchEventKey, this);
  ListItem::OnDestroy();
}

void SudokuElementItem::OnDisplay(const std::any& d) {
  ListItem::OnDisplay(d);
  ele = GetData<std::shared_ptr<SudokuElement>>();
  // isGiven_ still holds the value from the last SetGiven, since OnDisplay does not reset it. A
  // cell bound to another element needs SetGiven again for the right colour.
  ApplyTextColor();
  SetOn(beActive, false);
  SetOn(error, false);
  SetOn(light, false);
  SetOn(lightSameNumber, false);
  // A timer left from the previous element could otherwise fire on the new one.
  CancelInvoke(kErrorOff);
  Refresh();
  SetBg();
  if (SudokuEleFlashComponent* f = flash.get()) f->Hide();
}

void SudokuElementItem::ApplyTextColor() {
  plat::Text* t = txt.get();
  if (!t) return;
  const bool night = NightModeMgr::inst().IsOpen();
  // IsFirstKowned wins over the given flag, so such a cell keeps its own colour whatever SetGiven
  // was told.
  if (ele && ele->IsFirstKowned)
    t->color = night ? nightFirstKownTxtColor : firstKownTxtColor;
  else if (isGiven_)
    t->color = night ? nightTxtColor : txtColor;
  else
    t->color = night ? nightEntryTxtColor : entryTxtColor;
}

void SudokuElementItem::SetGiven(bool given) {
  isGiven_ = given;
  ApplyTextColor();
}

void SudokuElementItem::Refresh() {
  if (!ele) return;
  switch (ele->type) {
    case EleType::Unkowned:
      SetOn(txt, false);
      SetOn(txt_token, false);
      break;
    // The notes are written both as text and into the digit cells. Tokens 1, 4 and 7 give "1,4,7",
    // and tokenCells 0, 3 and 6 show 1, 4 and 7 while the others are blanked.
    case EleType::Token: {
      std::string s;
      for (size_t k = 0; k < ele->tokens.size(); ++k) {
        if (k) s += ",";
        s += std::to_string(ele->tokens[k]);
      }
      if (plat::Text* t = txt_token.get()) t->text(s);
      for (size_t k = 0; k < tokenCells.size(); ++k) {
        plat::Text* cell = tokenCells[k].get();
        if (!cell) continue;
        const int n = static_cast<int>(k) + 1;
        const bool has = std::find(ele->tokens.begin(), ele->tokens.end(), n) != ele->tokens.end();
        cell->text(has ? std::to_string(n) : std::string());
      }
      SetOn(txt_token, true);
      SetOn(txt, false);
      break;
    }
    case EleType::Kowned:
      // A num of 0 shows as blank text rather than the digit 0.
      if (plat::Text* t = txt.get()) t->text(ele->num != 0 ? std::to_string(ele->num) : std::string());
      SetOn(txt, true);
      SetOn(txt_token, false);
      break;
  }
}

void SudokuElementItem::SetBg() {
  if (bgs.empty()) return;
  plat::Image* img = bg.get();
  if (!img) return;
  UserInfoSudoku info;
  info.InitData();
  // A negative skin becomes a huge size_t and fails the bounds test, so the sprite stays as it
  // was, just as with a skin beyond the list or an empty name.
  const size_t skin = static_cast<size_t>(info.skin);
  if (skin < bgs.size() && !bgs[skin].empty()) img->sprite = bgs[skin];
}

// Switching off also clears the selection, the error and its timer; switching on leaves those
// alone. The same-number light goes out either way, so BeSameNumber has to be called after Active.
void SudokuElementItem::Active(bool flag) {
  SetOn(beActive, flag);
  if (!flag) {
    SetOn(light, false);
    SetOn(error, false);
    CancelInvoke(kErrorOff);
  }
  SetOn(lightSameNumber, false);
}

void SudokuElementItem::BeSelected() {
  SetOn(light, true);
  SetOn(error, false);
  CancelInvoke(kErrorOff);
}

// Sets no timer of its own: the mark stays until BeSelected, Active(false) or a new OnDisplay
// clears it.
void SudokuElementItem::BeError() {
  SetOn(error, true);
  SetOn(light, false);
}

void SudokuElementItem::BeSameNumber(bool flag) { SetOn(lightSameNumber, flag); }

void SudokuElementItem::ShowWrongNumber(int n) {
  if (plat::Text* t = errorTxt.get()) t->text(std::to_string(n));
  BeError();
  // A second wrong number restarts the time, so it is shown for the full errorShowTime instead of
  // being cut off by the first one's timer.
  CancelInvoke(kErrorOff);
  Invoke(
      [this] {
        plat::GameObject* e = error.get();
        // If the mark is already off, something else has changed the cell, and lighting it as
        // selected would be wrong.
        if (!e || !e->activeSelf()) return;
        e->SetActive(false);
        SetOn(light, true);
      },
      errorShowTime, kErrorOff);
}

void SudokuElementItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "txt", txt);
  ctx.ReadRef(props, "txt_token", txt_token);
  ctx.ReadRef(props, "btn", btn);
  ctx.ReadRef(props, "beActive", beActive);
  ctx.ReadRef(props, "error", error);
  ctx.ReadRef(props, "light", light);
  ctx.ReadRef(props, "bg", bg);
  ctx.Read(props, "bgs", bgs);
  ctx.ReadRef(props, "lightSameNumber", lightSameNumber);
  ctx.Read(props, "firstKownTxtColor", firstKownTxtColor);
  ctx.Read(props, "txtColor", txtColor);
  ctx.ReadRef(props, "flash", flash);
  ctx.ReadRefList(props, "tokenCells", tokenCells);
  ctx.Read(props, "entryTxtColor", entryTxtColor);
  ctx.Read(props, "nightTxtColor", nightTxtColor);
  ctx.Read(props, "nightEntryTxtColor", nightEntryTxtColor);
  ctx.Read(props, "nightFirstKownTxtColor", nightFirstKownTxtColor);
  ctx.ReadRef(props, "errorTxt", errorTxt);
  ctx.Read(props, "errorShowTime", errorShowTime);
}

// References copied from the source cell are mapped to the clone's own objects, so a reference
// field added to this class needs a line here as well as in ReadTemplate.
void SudokuElementItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) {
  ListItem::OnCloned(mapObject);
  clone_refs::Remap(txt, mapObject);
  clone_refs::Remap(txt_token, mapObject);
  clone_refs::Remap(btn, mapObject);
  clone_refs::Remap(beActive, mapObject);
  clone_refs::Remap(error, mapObject);
  clone_refs::Remap(light, mapObject);
  clone_refs::Remap(bg, mapObject);
  clone_refs::Remap(lightSameNumber, mapObject);
  clone_refs::Remap(flash, mapObject);
  clone_refs::Remap(errorTxt, mapObject);
  for (auto& r : tokenCells) clone_refs::Remap(r, mapObject);
  // The clone starts without an element rather than sharing the source's; Refresh does nothing
  // until OnDisplay binds one.
  ele.reset();
}

PLAT_REGISTER_COMPONENT(SudokuElementItem);
