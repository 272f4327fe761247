// The weight puzzle editor's list entries: one puzzle of a group (WeightEditorLvlItem, with the list's last
// entry only an add button) and one balance of the open puzzle (WeightEditorBCItem, with its own add entry).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/weight/logic/WeightLvlData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "ui/lists/ListView.h"
#include "ui/lists/OrvTab.h"
#include "ui/pointer/OrvClickComponent.h"

// One entry of the puzzle list; index -1 is the add entry.
struct WeightEditorData {
  std::vector<BalanceData> balance;
  int32_t weight = 0;
  int32_t index = -1;

  // "1.(3)1+2>3,2=4": the number from 1, the answer in brackets, the balances.
  std::string Text() const;
};

class WeightEditorLvlItem : public ListItem {
  PLAT_COMPONENT(WeightEditorLvlItem)
 public:
  plat::Ref<plat::Text> txt;
  plat::Ref<OrvClickComponent> btnOpen, btnDel, btnAdd;
  std::function<void(int32_t)> OnOpen, OnDelete;
  std::function<void()> OnAdd;

  void OnDisplay(const std::any& data) override;
  void DoInit(ListView* view) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

// One balance entry: which balance of the open puzzle it edits (-1 for the add entry).
struct WeightEditorBalanceRef {
  int32_t index = -1;
  BalanceData balance;
};

class WeightEditorBCItem : public ListItem {
  PLAT_COMPONENT(WeightEditorBCItem)
 public:
  static inline const std::vector<std::string> StateTitles{">", "=", "<"};

  plat::Ref<plat::InputField> left, right;
  plat::Ref<OrvTab> tab;
  plat::Ref<OrvClickComponent> btnDel, btnAdd;
  // The balance index this entry shows, -1 for the add entry.
  int32_t index = -1;
  // A state chosen on the tab, at once.
  std::function<void(int32_t, WeightType)> OnState;
  std::function<void(int32_t)> OnDelete;
  std::function<void()> OnAdd;

  void OnDisplay(const std::any& data) override;
  void DoInit(ListView* view) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;

 private:
  bool tabFilled_ = false;
};

// The item numbers typed into a pan's input: numbers separated by "+", "," or spaces; empty pieces are
// skipped and a piece that is not a number reads as 0.
std::vector<int32_t> ReadPanInput(const std::string& text);
// An answer typed in: the number, 0 when it is not one.
int32_t ReadAnswerInput(const std::string& text);
// A pan's items as the input shows them ("1+2").
std::string PanInputText(const std::vector<int32_t>& items);
