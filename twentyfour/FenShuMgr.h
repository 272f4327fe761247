// Exact fraction arithmetic for the 24 screen and the ordering game; results always in normal form.
#pragma once
#include <memory>

#include "twentyfour/FenShu.h"
#include "twentyfour/TFOpType.h"
#include "utils/SingerObject.h"

// Works in shared scratch numbers, so it is not re-entrant (main thread only). Operands are copied into the
// scratch numbers before the result is cleared, so the result may be one of the operands.
class FenShuMgr : public SingerObject<FenShuMgr> {
 public:
  FenShuMgr();

  // Operand copies; created by the first operation that needs them.
  std::shared_ptr<FenShu> f1;
  std::shared_ptr<FenShu> f2;
  // Comparison copies used by IsSame.
  std::shared_ptr<FenShu> fsTemp;
  std::shared_ptr<FenShu> fsTemp2;

  // 0 add, 1 sub, 2 mul, any other value div.
  FenShu& Control(const FenShu& n1, const FenShu& n2, TFOpType op, FenShu& ret);
  FenShu& add(const FenShu& n1, const FenShu& n2, FenShu& ret);
  FenShu& sub(const FenShu& n1, const FenShu& n2, FenShu& ret);
  FenShu& mul(const FenShu& n1, const FenShu& n2, FenShu& ret);
  // Dividing by zero (or dividing zero) gives 0; it is not an error.
  FenShu& div(const FenShu& n1, const FenShu& n2, FenShu& ret);

  // Brings fs to normal form in place. A remaining fraction keeps its `num`.
  void direct(FenShu& fs);
  // Equal after normalising copies of both.
  bool IsSame(const FenShu& fs, const FenShu& fs2);
  bool isZero(const FenShu& fs) const;
  bool isZhengShu(const FenShu& fs) const;
  // A whole v becomes (0, v, 1); a fraction is left alone.
  void numToFenShu(FenShu& fs) const;
  void copy(FenShu& a, const FenShu& b) const;

  // With isPool the number comes from the object pool rather than a fresh allocation.
  std::shared_ptr<FenShu> newFenShu(int32_t num, int32_t fenzi, int32_t fenmu, bool isPool);
  std::shared_ptr<FenShu> newFenShu(const FenShu& fs, bool isPool);

  // Least common multiple of the magnitudes; 0 when either is 0 or the multiple does not fit 32 bits.
  int maxCommonMultiple(int d1, int d2) const;
  // Greatest common divisor of the magnitudes.
  int maxGongYueShu(int n1, int n2) const;

  // Logs "num|fenzi/fenmu" at error level.
  void DebugFS(const FenShu& fs) const;

 private:
  // Copies the operands into f1/f2 (creating them when missing) and clears ret.
  void TakeOperands(const FenShu& n1, const FenShu& n2, FenShu& ret);
};
