// Lives and tips of later small boards: 4 x 4 and 6 x 6 puzzles beyond these numbers get fewer of both.
#pragma once
#include "platform/Scene.h"

class SudokuToolLife : public plat::Component {
  PLAT_COMPONENT(SudokuToolLife)
 public:
  int F4TL2 = 30;  // 4 x 4 puzzles numbered above this get 2 lives and 2 tips
  int F4TL1 = 50;  // ... above this 1 and 1
  int F6L2 = 20;   // the same for 6 x 6 puzzles
  int F6L1 = 40;

  void ReadTemplate(const nlohmann::ordered_json& props, plat::TemplateContext& ctx) override;
};
