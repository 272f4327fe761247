// Shows a FenShu: a whole number, or numerator over denominator with an optional whole part in front.
#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "twentyfour/FenShu.h"

class FenShuComponent : public plat::Component {
  PLAT_COMPONENT(FenShuComponent)
 public:
  plat::Ref<plat::Text> txtZhengShu;
  // Whole part in front of a fraction; optional.
  plat::Ref<plat::Text> txtZhengShuF;
  plat::Ref<plat::Text> txtFenMu;
  plat::Ref<plat::Text> txtFenZi;
  plat::Ref<plat::GameObject> goNum;
  plat::Ref<plat::GameObject> goFenShu;
  // Drawn under 6, 9, 66, 69, 96 and 99 so they can be told from their upside-down forms.
  plat::Ref<plat::GameObject> line69;

  // Any text in the whole-number place ("?" while a slot has no result).
  void SetText(const std::string& str);
  void SetNumber(int num);
  // A whole number (fenzi or fenmu 0) shows num; otherwise fenzi over fenmu, the sign on the numerator.
  void SetFenShu(int num, int fenzi, int fenmu);
  void SetFenShu(const FenShu& fs) { SetFenShu(fs.num, fs.fenzi, fs.fenmu); }

  // Whether a whole number gets the marker line.
  static bool HasLine69(int num);

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;
};
