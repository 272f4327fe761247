/*
 * Does exact arithmetic on whole numbers and fractions. Each operation copies its operands into
 * the scratch members f1 and f2, writes a whole v as v/1, works in 128-bit integers and lets
 * Normalise store the reduced result in ret. Because the copies are made before ret is cleared,
 * ret may be one of the operands. The scratch objects are shared by all calls on an instance, so
 * two threads must not use one at the same time. A result that does not fit 32 bits, or a division
 * by zero, comes out as 0.
 */
#include "twentyfour/FenShuMgr.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "utils/ObjectPoolManager.h"

namespace {

// Intermediates are wide so that operands near the 32-bit limits cannot overflow before the result is
// reduced; only the reduced result has to fit.
using Wide = __int128;

Wide Abs(Wide v) { return v < 0 ? -v : v; }

// Euclid's method on the absolute values, so the result is not negative: Gcd(12, -18) is 6. Gcd(0,
// n) is |n| and Gcd(0, 0) is 0, so a caller that divides by the result must not pass two zeros.
Wide Gcd(Wide a, Wide b) {
  a = Abs(a);
  b = Abs(b);
  while (b != 0) {
    Wide t = a % b;
    a = b;
    b = t;
  }
  return a;
}

bool Fits(Wide v) { return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max(); }

void LogOutOfRange() { plat::Debug::LogError("FenShu out of 32-bit range; the result is 0"); }

// Normal form of the number (num, p, q): a fraction p/q (both non-zero) is reduced with the sign on p and
// keeps num; a reduced denominator of 1 makes it the whole number p; every other case is the whole num.
void Normalise(int32_t num, Wide p, Wide q, FenShu& out) {
  if (p != 0 && q != 0) {
    // For 6/-4 the divisor is 2, giving 3/-2, and the sign then moves up to make -3/2. For 8/4 it
    // is 4, giving 2/1, which is stored as the whole number 2.
    Wide g = Gcd(p, q);
    p /= g;
    q /= g;
    if (q < 0) {
      p = -p;
      q = -q;
    }
    if (q != 1) {
      if (!Fits(p) || !Fits(q)) {
        LogOutOfRange();
        out.ReZero();
        return;
      }
      out.num = num;
      out.fenzi = static_cast<int32_t>(p);
      out.fenmu = static_cast<int32_t>(q);
      return;
    }
    if (!Fits(p)) {
      LogOutOfRange();
      out.ReZero();
      return;
    }
    num = static_cast<int32_t>(p);
  }
  out.num = num;
  out.fenzi = 0;
  out.fenmu = 0;
}

}  // namespace

FenShuMgr::FenShuMgr() : fsTemp(std::make_shared<FenShu>()), fsTemp2(std::make_shared<FenShu>()) {}

void FenShuMgr::TakeOperands(const FenShu& n1, const FenShu& n2, FenShu& ret) {
  if (!f1) f1 = std::make_shared<FenShu>();
  if (!f2) f2 = std::make_shared<FenShu>();
  copy(*f1, n1);
  copy(*f2, n2);
  ret.ReZero();
}

// Anything other than Add, Sub and Mul is treated as division.
FenShu& FenShuMgr::Control(const FenShu& n1, const FenShu& n2, TFOpType op, FenShu& ret) {
  if (!f1) f1 = std::make_shared<FenShu>();
  if (!f2) f2 = std::make_shared<FenShu>();
  switch (op) {
    case TFOpType::Add: return add(n1, n2, ret);
    case TFOpType::Sub: return sub(n1, n2, ret);
    case TFOpType::Mul: return mul(n1, n2, ret);
    default: return div(n1, n2, ret);
  }
}

FenShu& FenShuMgr::add(const FenShu& n1, const FenShu& n2, FenShu& ret) {
  TakeOperands(n1, n2, ret);
  numToFenShu(*f1);
  numToFenShu(*f2);
  const Wide d1 = f1->fenmu, d2 = f2->fenmu;
  // The least common multiple of the denominators, neither of which is 0 after numToFenShu. For
  // 1/4 + 1/6 it is 4 / 2 * 6 = 12, and the numerators become 3 + 2, giving 5/12.
  const Wide l = Abs(d1) / Gcd(d1, d2) * Abs(d2);
  Normalise(0, l / d1 * f1->fenzi + l / d2 * f2->fenzi, l, ret);
  return ret;
}

FenShu& FenShuMgr::sub(const FenShu& n1, const FenShu& n2, FenShu& ret) {
  TakeOperands(n1, n2, ret);
  numToFenShu(*f1);
  numToFenShu(*f2);
  const Wide d1 = f1->fenmu, d2 = f2->fenmu;
  const Wide l = Abs(d1) / Gcd(d1, d2) * Abs(d2);
  // Same scaling as in add: 1/6 - 1/4 gives 2 - 3 over 12, so -1/12. Equal operands give a
  // numerator of 0, which Normalise stores as the whole 0.
  Normalise(0, l / d1 * f1->fenzi - l / d2 * f2->fenzi, l, ret);
  return ret;
}

FenShu& FenShuMgr::mul(const FenShu& n1, const FenShu& n2, FenShu& ret) {
  TakeOperands(n1, n2, ret);
  numToFenShu(*f1);
  numToFenShu(*f2);
  Normalise(0, Wide(f1->fenzi) * f2->fenzi, Wide(f1->fenmu) * f2->fenmu, ret);
  return ret;
}

FenShu& FenShuMgr::div(const FenShu& n1, const FenShu& n2, FenShu& ret) {
  TakeOperands(n1, n2, ret);
  // ret is already 0 here. A zero divisor and a zero dividend look the same to the caller, who has
  // to test the divisor with isZero to tell them apart.
  if (isZero(*f2) || isZero(*f1)) return ret;
  numToFenShu(*f1);
  numToFenShu(*f2);
  // Dividing is multiplying by the reciprocal: 1/2 by 3/4 becomes 1/2 * 4/3 = 4/6, reduced to 2/3.
  std::swap(f2->fenzi, f2->fenmu);
  Normalise(0, Wide(f1->fenzi) * f2->fenzi, Wide(f1->fenmu) * f2->fenmu, ret);
  return ret;
}

// Reduces in place; Normalise takes its inputs by value, so writing to the same object does no
// harm.
void FenShuMgr::direct(FenShu& fs) { Normalise(fs.num, fs.fenzi, fs.fenmu, fs); }

// Compares reduced copies and leaves the arguments alone, so 2/4 equals 1/2 and 4/2 equals 2. num
// is compared too: (1, 1, 2) and (0, 1, 2) differ, although the arithmetic gives both the value
// 1/2.
bool FenShuMgr::IsSame(const FenShu& fs, const FenShu& fs2) {
  copy(*fsTemp, fs);
  copy(*fsTemp2, fs2);
  direct(*fsTemp);
  direct(*fsTemp2);
  return fsTemp->num == fsTemp2->num && fsTemp->fenmu == fsTemp2->fenmu && fsTemp->fenzi == fsTemp2->fenzi;
}

bool FenShuMgr::isZero(const FenShu& fs) const { return fs.num == 0 && isZhengShu(fs); }

bool FenShuMgr::isZhengShu(const FenShu& fs) const { return fs.fenzi == 0 || fs.fenmu == 0; }

void FenShuMgr::numToFenShu(FenShu& fs) const {
  if (!isZhengShu(fs)) return;
  fs.fenzi = fs.num;
  fs.fenmu = 1;
  fs.num = 0;
}

void FenShuMgr::copy(FenShu& a, const FenShu& b) const {
  a.num = b.num;
  a.fenzi = b.fenzi;
  a.fenmu = b.fenmu;
}

// All three fields are written in either case, so nothing a pooled object held before can show
// through.
std::shared_ptr<FenShu> FenShuMgr::newFenShu(int32_t num, int32_t fenzi, int32_t fenmu, bool isPool) {
  std::shared_ptr<FenShu> fs = isPool ? ObjectPoolManager::inst().GetFromPool<FenShu>() : std::make_shared<FenShu>();
  fs->num = num;
  fs->fenzi = fenzi;
  fs->fenmu = fenmu;
  return fs;
}

std::shared_ptr<FenShu> FenShuMgr::newFenShu(const FenShu& fs, bool isPool) {
  return newFenShu(fs.num, fs.fenzi, fs.fenmu, isPool);
}

// Returns 0 if either number is 0 or the multiple does not fit an int. For 4 and 6 it is 4 / 2 * 6
// = 12.
int FenShuMgr::maxCommonMultiple(int d1, int d2) const {
  if (d1 == 0 || d2 == 0) return 0;
  const Wide l = Abs(d1) / Gcd(d1, d2) * Abs(Wide(d2));
  return Fits(l) ? static_cast<int>(l) : 0;
}

int FenShuMgr::maxGongYueShu(int n1, int n2) const {
  const Wide g = Gcd(n1, n2);
  // Only gcd(INT_MIN, INT_MIN or 0) is 2^31, which an int cannot hold.
  return Fits(g) ? static_cast<int>(g) : std::numeric_limits<int>::max();
}

void FenShuMgr::DebugFS(const FenShu& fs) const {
  plat::Debug::LogError(std::to_string(fs.num) + "|" + std::to_string(fs.fenzi) + "/" + std::to_string(fs.fenmu));
}
