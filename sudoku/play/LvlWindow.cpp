/*
 * Lets the player pick a chapter and then a puzzle in it, in one window with two views. IsBigCp
 * records which view is open and decides what the back action and a refresh do. Taps come back as
 * list indices, which are looked up in cpList or sudokuList, so those vectors must match what the
 * lists were last given. Locked entries give a tip instead of opening, and an unlocked puzzle goes
 * to MainSceneWindow::StartGame.
 */
#include "sudoku/play/LvlWindow.h"

#include <algorithm>

#include "framework/language/LanguageManager.h"
#include "framework/language/OrvLanguageComponent.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/engine/SudokuRecords.h"
#include "sudoku/play/MainSceneWindow.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIBind.h"
#include "ui/windows/WindowTransform.h"
#include "utils/UtilsTime.h"

PLAT_REGISTER_COMPONENT(BigCpListItem);
PLAT_REGISTER_COMPONENT(SmallCpListItem);
PLAT_REGISTER_COMPONENT(LvlWindow);

namespace {
void Tip(const char* key) { MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt(key), 1.5f); }
}  // namespace

// ---- list items ----

void BigCpListItem::OnDisplay(const std::any& d) {
  ListItem::OnDisplay(d);
  cp = GetData<std::shared_ptr<SudokuCp>>();
  if (!cp) return;
  const std::string shown = LvlWindow::ChapterName(*cp);
  Window::SetText(txt.get(), shown);
  Window::SetText(txt2.get(), shown);
  Window::SetActive(lockSp.get(), !SudokuManager::IsUnLock(*cp));
  // The colours sit on a parent of the tile, and cIndex picks one by the chapter's place in the
  // list. Without a background or a ColorList the tile keeps its colour.
  if (plat::Image* b = bg.get())
    if (ColorList* colors = gameObject()->GetComponentInParent<ColorList>()) b->color = colors->GetColor(cp->cIndex);
}

void BigCpListItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "txt", txt);
  ctx.ReadRef(props, "txt2", txt2);
  ctx.ReadRef(props, "btn", btn);
  ctx.ReadRef(props, "lockSp", lockSp);
  ctx.ReadRef(props, "bg", bg);
}

void BigCpListItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  ListItem::OnCloned(map);
  clone_refs::Remap(txt, map);
  clone_refs::Remap(txt2, map);
  clone_refs::Remap(btn, map);
  clone_refs::Remap(lockSp, map);
  clone_refs::Remap(bg, map);
  // The copied chapter is dropped; the clone gets its own in OnDisplay.
  cp.reset();
}

std::string SmallCpListItem::TimeText(const Sudoku& s) {
  // A puzzle with no saved data has never been timed, so it shows zero.
  if (!s.userData) return "00:00";
  // A bestTime of 0 means no best time yet. With bestTime 95 and time 140 the tile shows 95
  // seconds; with bestTime 0 it shows 140.
  int t = s.userData->bestTime > 0 ? s.userData->bestTime : s.userData->time;
  return UtilsTime::SecondToTimeFomat1(t);
}

void SmallCpListItem::OnDisplay(const std::any& d) {
  ListItem::OnDisplay(d);
  sd = GetData<std::shared_ptr<Sudoku>>();
  if (!sd) return;
  std::string label = LanguageManager::inst().GetTxt("cpWindowTxt1") + std::to_string(sd->index);
  Window::SetText(name.get(), label);
  Window::SetText(name2.get(), label);
  const bool locked = !sd->IsUnLock();
  Window::SetActive(lockSp.get(), locked);
  // The icon marks a solved puzzle, and a best time above 0 is the sign of that. A locked puzzle
  // shows only its lock.
  Window::SetActive(icon.get(), !locked && sd->userData && sd->userData->bestTime > 0);
  Window::SetText(time.get(), TimeText(*sd));
}

void SmallCpListItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "time", time);
  ctx.ReadRef(props, "name", name);
  ctx.ReadRef(props, "name2", name2);
  ctx.ReadRef(props, "icon", icon);
  ctx.ReadRef(props, "lockSp", lockSp);
}

void SmallCpListItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  ListItem::OnCloned(map);
  clone_refs::Remap(time, map);
  clone_refs::Remap(name, map);
  clone_refs::Remap(name2, map);
  clone_refs::Remap(icon, map);
  clone_refs::Remap(lockSp, map);
  sd.reset();
}

// ---- window ----

std::string LvlWindow::ChapterName(const SudokuCp& cp) {
  // An empty name is not looked up, and a name whose language text is empty is shown as it stands.
  std::string shown = cp.name.empty() ? std::string() : LanguageManager::inst().GetTxt(cp.name);
  return shown.empty() ? cp.name : shown;
}

void LvlWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvButton>(r, "top/topPar/top/btnCloseR");
  bigCpUI = ui_bind::Child(r, "bigCpUI");
  bigCpColors = ui_bind::Get<ColorList>(r, "bigCpUI");
  bigList = ui_bind::Get<ListView>(r, "bigCpUI/bigList");
  smallCpUI = ui_bind::Child(r, "smallCpUI");
  smallList = ui_bind::Get<ListView>(r, "smallCpUI/smallList");
}

float LvlWindow::BigListSpacing(int width, int height) {
  // Guards the division below; a screen without height gets the smallest spacing.
  if (height <= 0) return 110;
  float ratio = static_cast<float>(width) / static_cast<float>(height);
  // The gap grows as the screen gets narrower for its height. 1080 × 1920 gives a ratio of 0.5625
  // and so 110; 1080 × 2160 gives 0.5 and about 135. 1080 × 2340 comes to just over 150 and is cut
  // to 150, while wider screens fall below 110 and are raised to it.
  float s = (0.5625f - ratio) / 0.10049999f * 40.0f + 110.0f;
  return std::max(110.0f, std::min(150.0f, s));
}

void LvlWindow::DoInit() {
  LvlWindowAutoProduce::DoInit();
  if (ListView* bl = bigList.get()) {
    bl->InitList();
    float spacing = BigListSpacing(plat::Screen::width(), plat::Screen::height());
    // The template may lay the chapters out as a row or column or as a grid, so both kinds are
    // tried and the one that matches takes the spacing.
    if (auto* v = dynamic_cast<plat::HorizontalOrVerticalLayoutGroup*>(bl->grid.get())) v->spacing = spacing;
    if (auto* g = dynamic_cast<plat::GridLayoutGroup*>(bl->grid.get())) g->spacing.y = spacing;
    bl->OnClickEvent = [this](int index) { EntrySmallCpSelected(index); };
  }
  if (ListView* sl = smallList.get()) sl->OnClickEvent = [this](int index) { EntrySudoku(index); };
  SetOnClick(btnClose.get(), [this] { close(); });
  // The title says "Select level" over the chapters and the chapter's own name inside one.
  title = ui_bind::Get<plat::Text>(gameObject(), "top/topPar/top/title");
  if (plat::GameObject* t = title ? title->gameObject() : nullptr) titleKey = t->GetComponent<OrvLanguageComponent>();
  IsBigCp = true;
  cpList = SudokuManager::inst().CpsInListOrder();
  // Each chapter learns its place in the list here, before the first SetData, because the tiles
  // choose their colour by it. The chapters are held by shared pointer, so the number is written
  // on the shared object.
  for (size_t i = 0; i < cpList.size(); ++i) cpList[i]->cIndex = static_cast<int>(i);
  EntryBigCpSelecte();
}

void LvlWindow::EntryBigCpSelecte() {
  IsBigCp = true;
  SetActive(bigCpUI.get(), true);
  SetActive(smallCpUI.get(), false);
  // Brings back the title's own language text, which EntrySmallCpSelected overwrites with a
  // chapter name.
  if (OrvLanguageComponent* k = titleKey.get()) k->Agree();
  if (ListView* bl = bigList.get()) bl->SetData(cpList);
}

void LvlWindow::EntrySmallCpSelected(int index) {
  // An index outside the list is ignored, so cpList is never read out of bounds.
  if (index < 0 || index >= static_cast<int>(cpList.size())) return;
  cp = cpList[index];
  if (!SudokuManager::IsUnLock(*cp)) {
    // The chapter list stays, so the back key still closes the window.
    Tip("该难度还没解锁");
    return;
  }
  IsBigCp = false;
  SetActive(bigCpUI.get(), false);
  SetActive(smallCpUI.get(), true);
  SetText(title.get(), ChapterName(*cp));
  // The window keeps its own copy of the list, so EntrySudoku looks up a tap in the same order the
  // tiles were given.
  sudokuList = cp->sudokus;
  if (ListView* sl = smallList.get()) sl->SetData(sudokuList);
}

void LvlWindow::EntrySudoku(int index) {
  std::shared_ptr<Sudoku> s =
      cp && index >= 0 && index < static_cast<int>(sudokuList.size()) ? sudokuList[index] : nullptr;
  // A bad index or no open chapter leaves s null, which the tip below tells apart from a puzzle
  // that exists but is locked.
  if (s && s->IsUnLock()) {
    MainSceneWindow::StartGame(ModeType::Cp, s);
    return;
  }
  Tip(s ? "该关卡还没解锁" : "没有找到关卡信息");
}

void LvlWindow::close() {
  // Serves the close button and the pause key alike: the chapter view closes the window, while the
  // puzzle view only goes back one level.
  if (IsBigCp) {
    HideByTransform(nullptr, static_cast<int>(TransformType::LeftToRight));
    return;
  }
  EntryBigCpSelecte();
}

void LvlWindow::DoShow() {
  isNoSetBig = false;
  // Each show starts at the chapters, even if the window was last left inside one.
  EntryBigCpSelecte();
}

void LvlWindow::DoTop() {
  // Gives the open list its data again, so that lock marks and times are read afresh, and leaves
  // the player in the same view.
  if (IsBigCp) {
    if (ListView* bl = bigList.get()) bl->SetData(cpList);
  } else if (ListView* sl = smallList.get()) {
    sl->SetData(sudokuList);
  }
}
