// The 24 game's dealer and solver: finds the first whole-number solution of four cards and its text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "twentyfour/TwentyFourData.h"
#include "utils/IntVector.h"
#include "utils/SingerObject.h"

// The search visits the 24 orderings of the cards (abcd, abdc, ..., dcba), for each the 216 operator triples
// and for each triple the five bracket shapes, and stops at the first candidate worth exactly 24 whose steps
// all stay whole. The verdict and the text depend on that order, so any faster search must keep it.
class TwentyFourMgr : public SingerObject<TwentyFourMgr> {
 public:
  TwentyFourMgr();

  // Operator symbols indexed by TFOpType.
  std::vector<std::string> optitle;
  // Cards per puzzle.
  int32_t Count = 4;
  // Lowest and highest card value, both inclusive.
  IntVector2 zone;

  // The symbol of op; an op outside 0..3 is logged and gives "".
  std::string GetOpText(int op) const;
  // A newly dealt solvable puzzle.
  TwentyFourData GetNewRandomLvl();
  // Deals into qd.nums until the cards are solvable.
  void setRandomQd(TwentyFourData& qd);
  // Solvability of nums[0..3]; the solution text is logged at error level.
  bool isRightQd(const TwentyFourData& qd);
  // True at the first solution over the 24 orderings, expression = its text; otherwise "error" (logged).
  bool Try24(int a, int b, int c, int d, std::string& expression);
  // Every operator triple and bracket shape for this one ordering; expression is "error" when none works.
  bool TryEach(int a, int b, int c, int d, std::string& expression);
  // One step: method 0 x+y, 1 x-y, 2 y-x, 3 x*y, 4 x/y, 5 y/x. Inexact or zero division, or an operand text
  // "Abandoned", gives -1 and "Abandoned". Empty operand texts stand for the bare values.
  float ResultOf(float x, float y, int method, std::string& expression, const std::string& expressionLeft = "",
                 const std::string& expressionRight = "");

 private:
  // The literal search over floats with texts built at every step; used where the exact integer search
  // could differ from float arithmetic (card magnitudes above 64).
  bool TryEachByText(int a, int b, int c, int d, std::string& expression);
  // Builds the text of an accepted candidate.
  void BuildText(int e, int f, int g, int h, int triple, int shape, std::string& expression);
};
