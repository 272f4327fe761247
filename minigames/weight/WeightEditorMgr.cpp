/*
 * Edits the weight puzzles held by WeightLvlMgr in place and writes them to a file when asked.
 * curGroup and curIndex say what is being edited: the tab sets the first, OpenLvl the second, and
 * curData turns both into a pointer that is null when no puzzle is open. Adding or deleting
 * changes the data first and then rebuilds the list from it, so the entries carry current indexes.
 * A state chosen on a tab counts at once, pan and answer texts only through SetFromInputs, and the
 * file changes only in Save.
 */
#include "minigames/weight/WeightEditorMgr.h"

#include "minigames/weight/logic/WeightCheck.h"
#include "minigames/weight/logic/WeightLvlMgr.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "ui/windows/UIBind.h"

PLAT_REGISTER_COMPONENT(WeightEditorMgr);

namespace {
// Null for a group number outside the list, which callers take as nothing to edit. The pointer
// leads into WeightLvlMgr's own data, so a write through it is the edit itself; fetch it again
// after groups are added, since the elements may move.
WeightLvlData* Group(int g) {
  auto& l = WeightLvlMgr::inst().lvls;
  return g >= 0 && g < static_cast<int>(l.size()) ? &l[static_cast<size_t>(g)] : nullptr;
}
}  // namespace

std::string WeightEditorMgr::SavePath() {
  return plat::Application::persistentDataPath() + SaveFolder + WeightLvlMgr::BaseDataPath + ".txt";
}

// Worked out from the two indexes on each call, so do not keep the pointer across adding or
// deleting puzzles.
WeightLvlUnitData* WeightEditorMgr::curData() {
  WeightLvlData* g = Group(curGroup);
  if (!g || curIndex < 0 || curIndex >= static_cast<int>(g->balances.size())) return nullptr;
  return &g->balances[static_cast<size_t>(curIndex)];
}

void WeightEditorMgr::DoInit() {
  plat::GameObject* r = gameObject();
  gameUi = ui_bind::Get<WeightGameUI>(r, "lvlContent/preview/game");
  btnReturn = ui_bind::Get<OrvClickComponent>(r, "top/btnReturn");
  btnLvl = ui_bind::Get<OrvClickComponent>(r, "lvlContent/btns/btnLvl");
  btnSave = ui_bind::Get<OrvClickComponent>(r, "top/btnSave");
  btnSet = ui_bind::Get<OrvClickComponent>(r, "lvlContent/btns/btnSet");
  btnAddTab = ui_bind::Get<OrvClickComponent>(r, "lvls/btnAddTab");
  lvls = ui_bind::Child(r, "lvls");
  lvlContent = ui_bind::Child(r, "lvlContent");
  tab = ui_bind::Get<OrvTab>(r, "lvls/tab");
  lv = ui_bind::Get<ListView>(r, "lvls/list");
  balancesList = ui_bind::Get<ListView>(r, "lvlContent/balances");
  ans = ui_bind::Get<plat::InputField>(r, "lvlContent/answer/ans");
  ansIcon = ui_bind::Get<plat::Image>(r, "lvlContent/answer/icon");
  status = ui_bind::Get<plat::Text>(r, "status");

  plat::Ref<WeightEditorMgr> self(this);
  // The button holds only a weak handle to the window: self is looked up at the click, and a click
  // after the window is gone does nothing.
  auto click = [self](OrvClickComponent* b, void (WeightEditorMgr::*fn)()) {
    if (b)
      b->OnClick = [self, fn](plat::GameObject*) {
        if (WeightEditorMgr* e = self.get()) (e->*fn)();
      };
  };
  click(btnReturn.get(), &WeightEditorMgr::OnReturn);
  click(btnLvl.get(), &WeightEditorMgr::OnLvl);
  click(btnSet.get(), &WeightEditorMgr::SetFromInputs);
  click(btnAddTab.get(), &WeightEditorMgr::AddGroup);
  // Wired by hand because Save returns bool and does not fit the void member pointer that click
  // takes.
  if (OrvClickComponent* b = btnSave.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self) self->Save();
    };
  if (ListView* l = lv.get())
    l->OnInitItemEvent = [self](ListItem* it) {
      auto* item = dynamic_cast<WeightEditorLvlItem*>(it);
      if (!item) return;
      item->OnOpen = [self](int32_t i) {
        if (self) self->OpenLvl(i);
      };
      item->OnDelete = [self](int32_t i) {
        if (self) self->DeleteLvl(i);
      };
      item->OnAdd = [self] {
        if (self) self->AddLvl();
      };
    };
  if (ListView* l = balancesList.get())
    l->OnInitItemEvent = [self](ListItem* it) {
      auto* item = dynamic_cast<WeightEditorBCItem*>(it);
      if (!item) return;
      item->OnState = [self](int32_t i, WeightType w) {
        // The state goes straight into the open puzzle and only the preview is redrawn, as the
        // entry's tab already shows the choice.
        WeightLvlUnitData* d = self ? self->curData() : nullptr;
        if (!d || i < 0 || i >= static_cast<int>(d->list.size())) return;
        d->list[static_cast<size_t>(i)].weight = w;
        self->FreshPreview();
      };
      item->OnDelete = [self](int32_t i) {
        if (self) self->DeleteBalance(i);
      };
      item->OnAdd = [self] {
        if (self) self->AddBalance();
      };
    };

  // Order matters from here: FreshTabs needs the levels loaded for its titles, and it fills the
  // puzzle list through OnTabChange, so the item handlers above have to be in place before it.
  WeightLvlMgr::inst().Init();
  SetActive(lvls.get(), true);
  SetActive(lvlContent.get(), false);
  FreshTabs();
}

void WeightEditorMgr::DoShow() { SetText(status.get(), ""); }

void WeightEditorMgr::FreshTabs() {
  OrvTab* t = tab.get();
  if (!t) return;
  std::vector<std::string> titles;
  for (size_t i = 0; i < WeightLvlMgr::inst().lvls.size(); ++i) titles.push_back(std::to_string(i + 1));
  plat::Ref<WeightEditorMgr> self(this);
  // Set before the tab is filled, because the selection reported during the fill is what sets
  // curGroup and shows that group's puzzles.
  t->OnTabChange = [self](int i) {
    if (!self) return;
    self->curGroup = i;
    self->freshLvls();
  };
  t->defaultIndex = std::clamp(curGroup, 0, static_cast<int>(titles.size()) - 1);
  t->SetDataAndFresh(titles);
}

void WeightEditorMgr::freshLvls() {
  ListView* l = lv.get();
  WeightLvlData* g = Group(curGroup);
  if (!l) return;
  std::vector<WeightEditorData> entries;
  if (g)
    for (size_t i = 0; i < g->balances.size(); ++i)
      entries.push_back(WeightEditorData{g->balances[i].list, g->balances[i].weight, static_cast<int32_t>(i)});
  // The default index of -1 makes this the add entry; without a valid group it is the only one.
  entries.push_back(WeightEditorData{});
  l->SetData(entries);
}

void WeightEditorMgr::OpenLvl(int index) {
  // curData reads curIndex, so it is set first and put back to -1 when it leads nowhere; a
  // leftover index could match a puzzle added later.
  curIndex = index;
  WeightLvlUnitData* d = curData();
  if (!d) {
    curIndex = -1;
    return;
  }
  SetActive(lvls.get(), false);
  SetActive(lvlContent.get(), true);
  if (plat::InputField* f = ans.get()) f->text(std::to_string(d->weight));
  freshBalances();
  FreshPreview();
}

void WeightEditorMgr::CloseLvl() {
  // With curIndex at -1 curData is null, so the next OnReturn hides the window instead of closing
  // a puzzle.
  curIndex = -1;
  SetActive(lvlContent.get(), false);
  SetActive(lvls.get(), true);
  freshLvls();
}

void WeightEditorMgr::freshBalances() {
  ListView* l = balancesList.get();
  WeightLvlUnitData* d = curData();
  if (!l || !d) return;
  std::vector<WeightEditorBalanceRef> entries;
  for (size_t i = 0; i < d->list.size(); ++i) entries.push_back({static_cast<int32_t>(i), d->list[i]});
  entries.push_back({});
  l->SetData(entries);
}

void WeightEditorMgr::FreshPreview() {
  WeightLvlUnitData* d = curData();
  WeightGameUI* g = gameUi.get();
  if (!d || !g) return;
  g->data = d->list;
  g->ShowQuesion(g->data);
  g->Play();
  const std::string pic = g->IconOf(std::to_string(d->weight));
  // An answer without a picture hides the icon, so the picture of an earlier answer does not stay
  // up.
  SetActive(ansIcon.get(), !pic.empty());
  if (!pic.empty()) SetSprite(ansIcon.get(), pic);
}

void WeightEditorMgr::SetFromInputs() {
  WeightLvlUnitData* d = curData();
  ListView* l = balancesList.get();
  if (!d || !l) return;
  for (auto& r : l->items) {
    auto* item = dynamic_cast<WeightEditorBCItem*>(r.get());
    // Entries are matched to balances by their own index, not by their place in items; the add
    // entry has -1 and is passed over.
    if (!item || item->index < 0) continue;
    if (item->index >= static_cast<int>(d->list.size())) {
      plat::Debug::LogError("ERROR");
      continue;
    }
    BalanceData& b = d->list[static_cast<size_t>(item->index)];
    // An emptied input keeps what the pan held.
    if (plat::InputField* f = item->left.get(); f && !f->text().empty()) b.left = ReadPanInput(f->text());
    if (plat::InputField* f = item->right.get(); f && !f->text().empty()) b.right = ReadPanInput(f->text());
  }
  // Unlike the pans, an emptied answer is taken over, as 0.
  if (plat::InputField* f = ans.get()) d->weight = ReadAnswerInput(f->text());
  FreshPreview();
}

void WeightEditorMgr::AddLvl() {
  if (WeightLvlData* g = Group(curGroup)) g->balances.push_back(WeightLvlUnitData{});
  freshLvls();
}

void WeightEditorMgr::DeleteLvl(int index) {
  WeightLvlData* g = Group(curGroup);
  // Later puzzles move down by one: with index 1 erased, the old index 2 becomes 1. The refill
  // below hands the entries their new numbers.
  if (g && index >= 0 && index < static_cast<int>(g->balances.size())) g->balances.erase(g->balances.begin() + index);
  freshLvls();
}

void WeightEditorMgr::AddBalance() {
  if (WeightLvlUnitData* d = curData()) d->list.push_back(BalanceData{});
  freshBalances();
  FreshPreview();
}

void WeightEditorMgr::DeleteBalance(int index) {
  WeightLvlUnitData* d = curData();
  if (d && index >= 0 && index < static_cast<int>(d->list.size())) d->list.erase(d->list.begin() + index);
  freshBalances();
  FreshPreview();
}

void WeightEditorMgr::AddGroup() {
  WeightLvlMgr::inst().lvls.push_back(WeightLvlData{});
  // The new group is last: with two groups before, 3 - 1 gives index 2, which the tab shows as 3.
  curGroup = static_cast<int>(WeightLvlMgr::inst().lvls.size()) - 1;
  FreshTabs();
}

void WeightEditorMgr::OnReturn() {
  if (curData())
    CloseLvl();
  else
    Hide();
}

void WeightEditorMgr::OnLvl() { CloseLvl(); }

bool WeightEditorMgr::Save() {
  const std::string path = SavePath();
  // Written before the puzzles are checked, so one with a problem is saved too and only gets
  // listed in the status and the log. The return value tells whether the write worked, not whether
  // the puzzles are sound.
  const bool ok = plat::Files::WriteAtomic(path, WeightLvlsText(WeightLvlMgr::inst().ToRecord()));
  if (!ok) {
    plat::Debug::LogError("重量比较关卡保存失败: " + path);
    SetText(status.get(), "× " + path);
    return false;
  }
  int total = 0;
  std::string failing;
  const auto& groups = WeightLvlMgr::inst().lvls;
  for (size_t g = 0; g < groups.size(); ++g)
    for (size_t i = 0; i < groups[g].balances.size(); ++i) {
      ++total;
      WeightVerdict v = CheckWeightPuzzle(groups[g].balances[i]);
      if (v.ok) continue;
      // Both numbers count from 1: group index 0 and puzzle index 2 give "1.3". If that is the one
      // failure among five puzzles, the status ends as "✓ 5   × 1.3".
      const std::string where = std::to_string(g + 1) + "." + std::to_string(i + 1);
      failing += (failing.empty() ? "" : ", ") + where;
      plat::Debug::LogWarning("重量比较关卡 " + where + " " + groups[g].balances[i].Text() + ": " + v.problem);
    }
  plat::Debug::Log("重量比较关卡已保存: " + path);
  // Language-free marks: a tick with the number saved, a cross before the puzzles that are not sound.
  SetText(status.get(), "✓ " + std::to_string(total) + (failing.empty() ? std::string() : "   × " + failing));
  return true;
}

namespace weight_editor {

namespace {
// Opens the editor on the first frame after the start screen has come up.
class EditorOpener : public plat::Component {
  PLAT_COMPONENT(EditorOpener)
 protected:
  void Update() override {
    WeightEditorMgr::inst()->Show();
    // Removes this component after one Show, so later frames do not open the editor again.
    plat::GameObject::Destroy(this);
  }
};
}  // namespace

// The editor comes up in the added component's first Update, not inside this call; a null host
// opens nothing.
void OpenAtStart(plat::GameObject* host) {
  if (host) host->AddComponent<EditorOpener>();
}

}  // namespace weight_editor
