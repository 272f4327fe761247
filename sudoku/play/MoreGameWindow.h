// The list of the maker's other apps (the cross-promotion rows for the main page), or a note when there is
// none.
#pragma once

#include "platform/ui/Graphic.h"
#include "sudoku/play/MenuHooks.h"
#include "ui/lists/ListView.h"
#include "ui/pointer/OrvButton.h"
#include "ui/windows/Window.h"

// One app of the list.
class MoreGameItem : public ListItem {
  PLAT_COMPONENT(MoreGameItem)
 public:
  plat::Ref<plat::Text> title;
  void OnDisplay(const std::any& data) override;
  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
};

class MoreWindowAutoProduce : public Window {
  PLAT_COMPONENT(MoreWindowAutoProduce)
 public:
  plat::Ref<OrvButton> btnClose;
  plat::Ref<ListView> sv;
  plat::Ref<plat::GameObject> noApps;
  void DoInit() override;
};

class MoreGameWindow : public MoreWindowAutoProduce {
  PLAT_COMPONENT(MoreGameWindow)
 public:
  static constexpr const char* UIPath = "morewindow";
  static MoreGameWindow* inst() { return WindowInst<MoreGameWindow>::inst(); }

  void Close();

  void DoInit() override;
  void DoShow() override;
  void DoPauseKey() override;
};
