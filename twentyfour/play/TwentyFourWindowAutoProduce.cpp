/*
 * Fills the window's references by looking up fixed child paths from its own object, so the paths
 * here must match the node names in the screen layout.
 */
#include "twentyfour/play/TwentyFourWindowAutoProduce.h"

#include "ui/windows/UIBind.h"

// An override of DoInit in a subclass has to call this one before it uses the references.
void TwentyFourWindowAutoProduce::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvClickComponent>(r, "top/topPar/left/btnClose");
  btnReplay = ui_bind::Get<OrvClickComponent>(r, "top/topPar/left/btnReplay");
  btnNext = ui_bind::Get<OrvClickComponent>(r, "top/topPar/left/btnNext");
  btn_se = ui_bind::Get<SeBtn>(r, "top/topPar/left/btn_se");
  btnHelp = ui_bind::Get<OrvClickComponent>(r, "top/topPar/left/btnHelp");
  score = ui_bind::Get<plat::Text>(r, "top/topPar/timeScore/score");
  gameComponents = ui_bind::Get<TwentyFourComponents>(r, "gamePar");
  anw1 = ui_bind::Child(r, "gamePar/anws/anw1");
  anw2 = ui_bind::Child(r, "gamePar/anws/anw2");
}
