/*
 * Turns puzzle data into list entries and typed text back into numbers. DoInit wires the buttons,
 * OnDisplay fills the entry from the data it is given, and a click passes on the index shown at
 * that moment to handlers set by the list's owner. An entry with a negative index shows only its
 * add button. Pan texts and answers go through the same number reader, so they treat bad input
 * alike.
 */
#include "minigames/weight/WeightEditorItems.h"

#include <charconv>

#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"

PLAT_REGISTER_COMPONENT(WeightEditorLvlItem);
PLAT_REGISTER_COMPONENT(WeightEditorBCItem);

std::string WeightEditorData::Text() const {
  WeightLvlUnitData u;
  u.list = balance;
  return std::to_string(index + 1) + ".(" + std::to_string(weight) + ")" + u.Text();
}

int32_t ReadAnswerInput(const std::string& text) {
  size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  if (a == std::string::npos) return 0;
  int32_t v = 0;
  // The whole trimmed text has to be a number: " 12 " gives 12, while "12a" stops early at the a,
  // "+5" is not accepted by from_chars, and a number too big for int32_t sets ec, so those three
  // give 0.
  auto [p, ec] = std::from_chars(text.data() + a, text.data() + b + 1, v);
  return ec == std::errc() && p == text.data() + b + 1 ? v : 0;
}

std::vector<int32_t> ReadPanInput(const std::string& text) {
  std::vector<int32_t> out;
  std::string piece;
  auto flush = [&] {
    // The guard skips the gap between neighbouring separators: "1+ 2,x" gives 1, 2, 0.
    if (!piece.empty()) out.push_back(ReadAnswerInput(piece));
    piece.clear();
  };
  for (char c : text) {
    if (c == '+' || c == ',' || c == ' ')
      flush();
    else
      piece += c;
  }
  // The last piece has no separator after it, so it is still waiting here.
  flush();
  return out;
}

std::string PanInputText(const std::vector<int32_t>& items) {
  std::string s;
  for (size_t i = 0; i < items.size(); ++i) s += (i ? "+" : "") + std::to_string(items[i]);
  return s;
}

// ---- WeightEditorLvlItem ----

void WeightEditorLvlItem::DoInit(ListView* v) {
  ListItem::DoInit(v);
  plat::Ref<WeightEditorLvlItem> self(this);
  if (OrvClickComponent* b = btnOpen.get())
    b->OnClick = [self](plat::GameObject*) {
      // The index is read at the click, not in DoInit, so an entry that is given other data later
      // acts on the puzzle it shows then.
      if (self && self->OnOpen) self->OnOpen(self->GetData<WeightEditorData>().index);
    };
  if (OrvClickComponent* b = btnDel.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self && self->OnDelete) self->OnDelete(self->GetData<WeightEditorData>().index);
    };
  if (OrvClickComponent* b = btnAdd.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self && self->OnAdd) self->OnAdd();
    };
}

void WeightEditorLvlItem::OnDisplay(const std::any& d) {
  data = d;
  const auto e = GetData<WeightEditorData>();
  const bool isAdd = e.index < 0;
  Window::SetActive(btnOpen.get(), !isAdd);
  Window::SetActive(btnDel.get(), !isAdd);
  Window::SetActive(btnAdd.get(), isAdd);
  Window::SetText(txt.get(), isAdd ? std::string() : e.Text());
  ListItem::OnDisplay(d);
}

void WeightEditorLvlItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "txt", txt);
  ctx.ReadRef(props, "btnOpen", btnOpen);
  ctx.ReadRef(props, "btnDel", btnDel);
  ctx.ReadRef(props, "btnAdd", btnAdd);
}

void WeightEditorLvlItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  ListItem::OnCloned(map);
  clone_refs::Remap(txt, map);
  clone_refs::Remap(btnOpen, map);
  clone_refs::Remap(btnDel, map);
  clone_refs::Remap(btnAdd, map);
  // The copied handlers belong to the original; the list's owner gives the clone its own.
  OnOpen = OnDelete = nullptr;
  OnAdd = nullptr;
}

// ---- WeightEditorBCItem ----

void WeightEditorBCItem::DoInit(ListView* v) {
  ListItem::DoInit(v);
  plat::Ref<WeightEditorBCItem> self(this);
  if (OrvClickComponent* b = btnDel.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self && self->OnDelete) self->OnDelete(self->index);
    };
  if (OrvClickComponent* b = btnAdd.get())
    b->OnClick = [self](plat::GameObject*) {
      if (self && self->OnAdd) self->OnAdd();
    };
}

void WeightEditorBCItem::OnDisplay(const std::any& d) {
  data = d;
  const auto e = GetData<WeightEditorBalanceRef>();
  // Kept in a field because the delete and tab callbacks and WeightEditorMgr::SetFromInputs find
  // the balance by it.
  index = e.index;
  const bool isAdd = e.index < 0;
  for (plat::Component* c : {static_cast<plat::Component*>(left.get()), static_cast<plat::Component*>(right.get()),
                             static_cast<plat::Component*>(tab.get()), static_cast<plat::Component*>(btnDel.get())})
    Window::SetActive(c, !isAdd);
  Window::SetActive(btnAdd.get(), isAdd);
  if (!isAdd) {
    if (plat::InputField* f = left.get()) f->text(PanInputText(e.balance.left));
    if (plat::InputField* f = right.get()) f->text(PanInputText(e.balance.right));
    if (OrvTab* t = tab.get()) {
      // The tab reports its selection while it is filled: the state is set afterwards, without echo.
      t->OnTabChange = nullptr;
      t->defaultIndex = static_cast<int>(e.balance.weight);
      // The titles are the same for each balance, so the tab is built once and later only its
      // selection moves. The state doubles as the tab index, so StateTitles has to stay in the
      // order of WeightType's values.
      if (!tabFilled_)
        t->SetDataAndFresh(StateTitles);
      else
        t->SetIndexSelected(static_cast<int>(e.balance.weight));
      tabFilled_ = true;
      plat::Ref<WeightEditorBCItem> self(this);
      // Takes index when the tab changes, so a reused entry edits the balance it shows now.
      t->OnTabChange = [self](int i) {
        if (self && self->OnState && self->index >= 0) self->OnState(self->index, static_cast<WeightType>(i));
      };
    }
  }
  ListItem::OnDisplay(d);
}

void WeightEditorBCItem::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ListItem::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "left", left);
  ctx.ReadRef(props, "right", right);
  ctx.ReadRef(props, "tab", tab);
  ctx.ReadRef(props, "btnDel", btnDel);
  ctx.ReadRef(props, "btnAdd", btnAdd);
}

void WeightEditorBCItem::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  ListItem::OnCloned(map);
  clone_refs::Remap(left, map);
  clone_refs::Remap(right, map);
  clone_refs::Remap(tab, map);
  clone_refs::Remap(btnDel, map);
  clone_refs::Remap(btnAdd, map);
  OnState = nullptr;
  OnDelete = nullptr;
  OnAdd = nullptr;
  // Makes the clone fill its own tab with titles on its first display.
  tabFilled_ = false;
}
