/*
 * Shows a number sequence as text and sets the time limit for its difficulty. The question maker
 * composes the finished text, gap included, so this class only passes askTitle on to the label.
 */
#include "minigames/find/FindGameUI.h"

#include "minigames/find/logic/FindQuesionMgr.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(FindGameUI);

void FindGameUI::DoAwake() {
  if (!questionMgr) questionMgr = std::make_shared<FindQuesionMgr>();
}

float FindGameUI::EndlessAskTime(int32_t hard) {
  static const float limits[] = {10, 15, 20, 25};
  // -1 stands for a difficulty without a limit of its own, and doSetData passes it on to AskTime.
  return hard >= 0 && hard < 4 ? limits[hard] : -1;
}

void FindGameUI::doSetData() {
  BaseGameUI::doSetData();
  // Named by their place, so scripts and tests can read each answer.
  for (size_t i = 0; i < anses.size(); ++i)
    if (AskBtnBase* b = anses[i].get()) b->gameObject()->name("ans" + std::to_string(i));
  AskTime = EndlessAskTime(hardType);
}

void FindGameUI::_setQuesion(const std::shared_ptr<CalGameData>& smd) {
  // Without a question the label keeps its text.
  if (smd) Window::SetText(quesion.get(), smd->askTitle);
}

void FindGameUI::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  BaseGameUI::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "quesion", quesion);
}

void FindGameUI::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  BaseGameUI::OnCloned(map);
  clone_refs::Remap(quesion, map);
}
