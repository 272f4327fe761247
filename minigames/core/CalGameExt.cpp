/*
 * Leads a player from game to mode to difficulty and opens the matching panel. SetMainList fills
 * and wires the three lists; each tap stores its index in gt, mt or ht and either swaps the
 * visible list or opens a screen, while StepBack undoes one swap. The selection and stage are
 * static, so there is one for the whole program. The same three numbers also form the resource
 * names and the best-score keys.
 */
#include "minigames/core/CalGameExt.h"

#include "framework/language/LanguageManager.h"
#include "minigames/core/OtherGamesItem.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "ui/windows/Window.h"

// An entry's position is the number stored on a tap and written into the best-score keys, so
// reordering a table would attach saved scores to other entries. The order must also follow the
// enums these numbers are cast to.
const std::vector<std::string> CalGameExt::gameNames = {"数方块",   "混合运算", "重量比较",
                                                        "大小排序", "找规律",   "巧算24"};
const std::vector<std::string> CalGameExt::modeNames = {"计时模式", "无尽模式", "练习模式", "双人模式"};
const std::vector<std::string> CalGameExt::hardTitle = {"Easy", "Normal", "Hard", "Master"};

namespace {

// An index outside the table gives an empty text instead of a lookup.
std::string Localised(const std::vector<std::string>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return "";
  return LanguageManager::inst().GetTxt(table[static_cast<size_t>(index)]);
}

void Show(ListView* list, bool on) {
  if (list) Window::SetActive(list->gameObject(), on);
}

// Fills a catalogue list with the indices 0..count-1, labelled and coloured by index.
void FillList(ListView* list, int count, std::function<std::string(int)> label, ColorList* colors) {
  if (!list) return;
  // The display handler lives on in the list after this call, so it holds a Ref and tests it
  // rather than keeping the raw pointer.
  plat::Ref<ColorList> cl(colors);
  // Set before SetData, so items displayed during that call are labelled as well.
  list->OnDisplayItemEvent = [label, cl](ListItem* item, const std::any& d) {
    auto* o = dynamic_cast<OtherGamesItem*>(item);
    // The pointer form of any_cast yields null for data of another type instead of throwing, and
    // such an item is left as it is.
    const int* index = std::any_cast<int>(&d);
    if (!o || !index) return;
    o->OnSetTitle = label;
    o->colors = cl ? cl->colors : std::vector<plat::Color>{};
    // Comes last, once the item has the label function and colours for this index.
    o->Fresh(*index);
  };
  std::vector<int> indices;
  for (int i = 0; i < count; ++i) indices.push_back(i);
  list->SetData(indices);
}

}  // namespace

std::string CalGameExt::GetGameTitle(int index) { return Localised(gameNames, index); }

void CalGameExt::SetHardTitle(int ht, plat::Text* title) { Window::SetText(title, Localised(hardTitle, ht)); }

void CalGameExt::SetModeTitle(int ot, int mt, int ht, plat::Text* title, plat::Text* titleHard) {
  switch (static_cast<CalGameModeType>(mt)) {
    case CalGameModeType::Timer:
    case CalGameModeType::Endless:
    case CalGameModeType::Extrain: Window::SetText(title, Localised(modeNames, mt)); break;
    case CalGameModeType::Double: Window::SetText(title, ""); break;
    default: break;
  }
  // The difficulty title is set whatever the mode, even when the mode title was left unchanged.
  SetHardTitle(ht, titleHard);
}

// Game 2, mode 1, difficulty 3 gives "Cal_OG_2_1_3". Changing this format would leave scores
// already saved under the old keys unread.
std::string CalGameExt::getBestKey(int ot, int mt, int ht) {
  return "Cal_OG_" + std::to_string(ot) + "_" + std::to_string(mt) + "_" + std::to_string(ht);
}

int32_t CalGameExt::GetBestScore(int ot, int mt, int ht) {
  return plat::PlayerPrefs::GetInt(getBestKey(ot, mt, ht), 0);
}

void CalGameExt::SetBestScore(int ot, int mt, int ht, int32_t score) {
  if (score > GetBestScore(ot, mt, ht)) plat::PlayerPrefs::SetInt(getBestKey(ot, mt, ht), score);
}

// Both tables are indexed by game number, so each needs an entry for every game below Combine24,
// in enum order. Game 1 gives "gameMulNums2" for two players and "gameMulNums" in other modes.
std::string CalGameExt::GetGameSrcName(int ot, int mt) {
  static const char* const single[] = {"gameCube", "gameMulNums", "gameWeight", "gameSort", "gameFind"};
  static const char* const two[] = {"gameCube2", "gameMulNums2", "gameWeight2", "gameSort2", "gameFind2"};
  if (ot < 0 || ot >= static_cast<int>(OperationGameType::Combine24)) return "";
  return static_cast<CalGameModeType>(mt) == CalGameModeType::Double ? two[ot] : single[ot];
}

std::shared_ptr<const plat::Json> CalGameExt::GetGameSrc(int ot, int mt) {
  const std::string name = GetGameSrcName(ot, mt);
  if (name.empty()) return nullptr;
  return plat::Templates::Load(name);
}

// The 24 game skips the mode and difficulty steps: the lists and stage stay as they are, so the
// back button still closes from the game list.
void CalGameExt::OnGameTap(int i, ListView* g, ListView* m) {
  gt = i;
  if (static_cast<OperationGameType>(i) == OperationGameType::Combine24) {
    if (auto f = Open24)
      f();
    else
      plat::Debug::LogWarning("24 screen not linked");
    return;
  }
  Show(g, false);
  Show(m, true);
  stage = MainPanelStage::Mode;
}

void CalGameExt::OnModeTap(int i, ListView* m, ListView* h) {
  mt = i;
  // Two players choose no difficulty. The mode list stays up and stage stays at Mode, so a step
  // back from here leads to the game list.
  if (static_cast<CalGameModeType>(i) == CalGameModeType::Double) {
    if (auto f = OpenDoublePanel) f(gt);
    return;
  }
  Show(m, false);
  Show(h, true);
  stage = MainPanelStage::Hard;
}

// Leaves stage at Hard and the list visible, so the difficulty list is still there when the opened
// panel goes away.
void CalGameExt::OnHardTap(int i) {
  ht = i;
  if (auto f = OpenSinglePanel) f(gt, mt, ht);
}

// Each case must mirror the swap made by the tap that led to it, or stage would no longer name the
// visible list.
void CalGameExt::StepBack(ListView* g, ListView* h, ListView* m, const std::function<void()>& close) {
  switch (stage) {
    case MainPanelStage::Game:
      if (close) close();
      break;
    case MainPanelStage::Mode:
      Show(m, false);
      Show(g, true);
      stage = MainPanelStage::Game;
      break;
    case MainPanelStage::Hard:
      Show(h, false);
      Show(m, true);
      stage = MainPanelStage::Mode;
      break;
  }
}

// Does not touch stage, which OpenMainPanel sets back to Game. A null list or button is skipped.
void CalGameExt::SetMainList(OrvButton* btn, ListView* g, ListView* h, ListView* m, ColorList* clg, ColorList* clh,
                             ColorList* clm, std::function<void()> close) {
  // Labels are passed as functions, so the text is looked up when an item asks for it and not
  // fixed here.
  FillList(
      g, static_cast<int>(gameNames.size()), [](int i) { return GetGameTitle(i); }, clg);
  FillList(
      m, static_cast<int>(modeNames.size()), [](int i) { return Localised(modeNames, i); }, clm);
  FillList(
      h, static_cast<int>(hardTitle.size()), [](int i) { return Localised(hardTitle, i); }, clh);
  // The handlers outlast this call, so they capture Refs; a list that has gone arrives as null,
  // which Show accepts.
  plat::Ref<ListView> rg(g), rh(h), rm(m);
  if (g) g->OnClickEvent = [rg, rm](int i) { OnGameTap(i, rg.get(), rm.get()); };
  if (m) m->OnClickEvent = [rm, rh](int i) { OnModeTap(i, rm.get(), rh.get()); };
  if (h) h->OnClickEvent = [](int i) { OnHardTap(i); };
  if (btn) btn->OnClick = [rg, rh, rm, close](plat::GameObject*) { StepBack(rg.get(), rh.get(), rm.get(), close); };
}
