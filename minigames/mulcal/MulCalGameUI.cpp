/*
 * Puts a plus-and-minus chain on screen and sets the answer time by difficulty, leaving the rest
 * of the round to BaseGameUI. DoAwake supplies the question maker whose askTitle _setQuesion later
 * shows.
 */
#include "minigames/mulcal/MulCalGameUI.h"

#include <array>
#include <string>

#include "minigames/mulcal/logic/MulCalGameQuesionMgr.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(MulCalGameUI);

void MulCalGameUI::DoAwake() {
  if (!questionMgr) questionMgr = std::make_shared<MulCalGameQuesionMgr>();
}

// A null question blanks the text, so the previous chain does not stay on screen.
void MulCalGameUI::_setQuesion(const std::shared_ptr<CalGameData>& smd) {
  if (plat::Text* t = quesion.get()) t->text(smd ? smd->askTitle : std::string());
}

void MulCalGameUI::doSetData() {
  BaseGameUI::doSetData();
  // The list's copies all carry the template's name; named by position, a script can read and tap each one.
  for (size_t i = 0; i < anses.size(); ++i)
    if (AskBtnBase* b = anses[i].get()) b->gameObject()->name("item" + std::to_string(i));
  static constexpr std::array<float, 4> kAskTime{10, 15, 20, 25};
  // Difficulty 2 gives 20; a value outside 0 to 3 leaves AskTime as it was.
  if (hardType >= 0 && hardType < static_cast<int32_t>(kAskTime.size()))
    AskTime = kAskTime[static_cast<size_t>(hardType)];
}

void MulCalGameUI::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  BaseGameUI::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "quesion", quesion);
}

void MulCalGameUI::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  BaseGameUI::OnCloned(map);
  clone_refs::Remap(quesion, map);
}
