#include "twentyfour/TwentyFourMgr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Log.h"
#include "platform/Random.h"

namespace {

const char* const kAbandoned = "Abandoned";
const char* const kError = "error";

constexpr int kTriples = 216;
constexpr int kMethods = 6;

// Positions of (a, b, c, d) in search order: abcd, abdc, acbd, ..., dcba.
constexpr std::array<std::array<int, 4>, 24> kOrderings = {{
    {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1}, {1, 0, 2, 3}, {1, 0, 3, 2},
    {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0},
    {2, 3, 0, 1}, {2, 3, 1, 0}, {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
}};

// With card magnitudes up to 64 every value a candidate can reach is a whole number of magnitude at most
// 64^4 = 2^24, which a float holds exactly; there, exact integer steps decide exactly as float steps do.
constexpr int kExactLimit = 64;
// Within that range every step, and 24 times any three-card value, fits 32 bits.
using Whole = int32_t;

// One step of ResultOf on whole numbers; false where ResultOf abandons the candidate.
inline bool Step(Whole x, Whole y, int m, Whole& out) {
  switch (m) {
    case 0: out = x + y; return true;
    case 1: out = x - y; return true;
    case 2: out = y - x; return true;
    case 3: out = x * y; return true;
    case 4:
      if (y == 0 || x % y != 0) return false;
      out = x / y;
      return true;
    default:
      if (x == 0 || y % x != 0) return false;
      out = y / x;
      return true;
  }
}

inline bool Is24(Whole x, Whole y, int m) {
  Whole v;
  return Step(x, y, m, v) && v == 24;
}

// A step's value, or absent when the step abandons the candidate.
struct Part {
  Whole v = 0;
  bool ok = false;
};

inline Part StepPart(Whole x, Whole y, int m) {
  Part p;
  p.ok = Step(x, y, m, p.v);
  return p;
}

// Whether some method turns (x, y) into 24; the same as trying Step with each method, without the switch.
inline bool Reach2(Whole x, Whole y) {
  return x + y == 24 || x - y == 24 || y - x == 24 || x * y == 24 || (y != 0 && x == 24 * y) || (x != 0 && y == 24 * x);
}

// The lowest method turning (x, y) into 24; only called when Reach2(x, y).
inline int FirstMethod24(Whole x, Whole y) {
  for (int m = 0; m < kMethods; ++m)
    if (Is24(x, y, m)) return m;
  return kMethods;
}

// Whether some method turns (r, z) into a value that reaches 24 with w; the six steps spelt out.
inline bool Reach2Via(Whole r, Whole z, Whole w) {
  if (Reach2(r + z, w) || Reach2(r - z, w) || Reach2(z - r, w) || Reach2(r * z, w)) return true;
  if (z != 0 && r % z == 0 && Reach2(r / z, w)) return true;
  return r != 0 && z % r == 0 && Reach2(z / r, w);
}

// Whether any candidate of any ordering reaches 24. The orderings, shapes and two-way methods together are
// exactly every binary tree over the four cards: two pairs joined last, or a pair, then a third card, then
// the fourth. Walking those trees once gives the same verdict with far fewer evaluations; it settles the
// unsolvable hands quickly.
bool Solvable(Whole a, Whole b, Whole c, Whole d) {
  const Whole v[4] = {a, b, c, d};
  // Pair p and pair 5 - p split the cards in two (01|23, 02|13, 03|12); the last two entries are the rest.
  static constexpr int pairs[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2},
                                      {1, 2, 0, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}};
  Part two[6][kMethods];
  for (int p = 0; p < 6; ++p)
    for (int m = 0; m < kMethods; ++m) two[p][m] = StepPart(v[pairs[p][0]], v[pairs[p][1]], m);
  for (int p = 0; p < 3; ++p)
    for (const Part& x : two[p])
      for (const Part& y : two[5 - p])
        if (x.ok && y.ok && Reach2(x.v, y.v)) return true;
  for (int p = 0; p < 6; ++p) {
    const Whole z = v[pairs[p][2]], w = v[pairs[p][3]];
    for (const Part& r : two[p]) {
      if (!r.ok) continue;
      if (Reach2Via(r.v, z, w) || Reach2Via(r.v, w, z)) return true;
    }
  }
  return false;
}

// First (triple, shape) of one ordering in search order, exact integer arithmetic; shape is 1..5.
// Candidates are ranked by i = op1 * 36 + op2 * 6 + op3, then by shape. Each shape's lowest i is found on its
// own: the operators that build its three-card part are walked in rank order and the last step is only
// resolved to a method once Reach2 says one exists.
bool FirstExact(Whole e, Whole f, Whole g, Whole h, int& tripleOut, int& shapeOut) {
  Part ef[kMethods], fg[kMethods], gh[kMethods];
  for (int m = 0; m < kMethods; ++m) {
    ef[m] = StepPart(e, f, m);
    fg[m] = StepPart(f, g, m);
    gh[m] = StepPart(g, h, m);
  }
  int best = kTriples * 5;  // i * 5 + (shape - 1); beyond every candidate
  auto offer = [&best](int op1, int op2, int op3, int shape) {
    best = std::min(best, (op1 * 36 + op2 * 6 + op3) * 5 + shape - 1);
  };
  // Every shape stops once even its lowest remaining candidate could not rank below the best so far.
  // Shapes 1 and 3 end with "op3 h": the first (op1, op2) whose part reaches 24 with h holds their lowest i.
  for (int shape : {1, 3}) {
    bool found = false;
    for (int op1 = 0; op1 < kMethods && !found; ++op1) {
      // A part that cannot reach 24 by any methods of the last two steps is passed over unresolved.
      if (shape == 1 && !(ef[op1].ok && Reach2Via(ef[op1].v, g, h))) continue;
      for (int op2 = 0; op2 < kMethods && !found && (op1 * 36 + op2 * 6) * 5 + shape - 1 < best; ++op2) {
        Part x = shape == 1 ? StepPart(ef[op1].v, g, op2) : (fg[op2].ok ? StepPart(e, fg[op2].v, op1) : Part{});
        if (x.ok && Reach2(x.v, h)) {
          offer(op1, op2, FirstMethod24(x.v, h), shape);
          found = true;
        }
      }
    }
  }
  // Shape 2, (e op1 f) op2 (g op3 h): for the first op1 that works, the lowest op2, then the lowest op3.
  for (int op1 = 0; op1 < kMethods && op1 * 36 * 5 + 1 < best; ++op1) {
    if (!ef[op1].ok) continue;
    int op2 = kMethods, op3 = 0;
    for (int m3 = 0; m3 < kMethods; ++m3) {
      if (!gh[m3].ok || !Reach2(ef[op1].v, gh[m3].v)) continue;
      const int m2 = FirstMethod24(ef[op1].v, gh[m3].v);
      if (m2 < op2) {
        op2 = m2;
        op3 = m3;
      }
    }
    if (op2 < kMethods) {
      offer(op1, op2, op3, 2);
      break;
    }
  }
  // Shapes 4 and 5 end with "e op1": op1 ranks highest, so every (op2, op3) part is a contender.
  for (int shape : {4, 5}) {
    for (int outer = 0; outer < kMethods && (shape == 4 ? outer * kMethods : outer) * 5 + shape - 1 < best; ++outer) {
      // Shape 4 walks op2 over (f op2 g), shape 5 op3 over (g op3 h); either part is passed over unless
      // some methods of the remaining steps reach 24 from it.
      const Part& part = shape == 4 ? fg[outer] : gh[outer];
      if (!part.ok || !Reach2Via(part.v, shape == 4 ? h : f, e)) continue;
      for (int inner = 0; inner < kMethods; ++inner) {
        const int op2 = shape == 4 ? outer : inner, op3 = shape == 4 ? inner : outer;
        if ((op2 * kMethods + op3) * 5 + shape - 1 >= best) continue;
        Part y = shape == 4 ? StepPart(part.v, h, op3) : StepPart(f, part.v, op2);
        if (y.ok && Reach2(e, y.v)) offer(FirstMethod24(e, y.v), op2, op3, shape);
      }
    }
  }
  if (best >= kTriples * 5) return false;
  tripleOut = best / 5;
  shapeOut = best % 5 + 1;
  return true;
}

bool InExactRange(int v) { return v >= -kExactLimit && v <= kExactLimit; }

// Decimal text of a bare operand: whole values without a decimal point, zero without a sign.
std::string NumberText(float v) {
  if (v == 0.0f) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (res.ec != std::errc()) return std::to_string(v);
  return std::string(buf, res.ptr);
}

// Fills "{0}" and "{1}" of a step format.
std::string Fill(const char* format, const std::string& left, const std::string& right) {
  std::string out;
  out.reserve(left.size() + right.size() + 8);
  for (const char* p = format; *p; ++p) {
    if (p[0] == '{' && (p[1] == '0' || p[1] == '1') && p[2] == '}') {
      out += p[1] == '0' ? left : right;
      p += 2;
    } else {
      out += *p;
    }
  }
  return out;
}

// One step of a candidate's tree: its method and two operands, each a card (0..3) or an earlier step (4 + index).
struct TreeStep {
  int method, left, right;
};

// Appends the text ResultOf would give operand `at` of the tree: cards as their digits, steps as
// "(l+r)", "(l-r)", "(r-l)", "(l)*(r)", "(l)/(r)" or "(r)/(l)". Written straight into one string, so a
// reused expression needs no allocation.
void AppendText(std::string& out, const TreeStep* steps, const int* cards, int at) {
  if (at < 4) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, cards[at]);
    out.append(buf, res.ptr);
    return;
  }
  const TreeStep& s = steps[at - 4];
  const bool swapped = s.method == 2 || s.method == 5;
  static constexpr std::string_view kMiddle[kMethods] = {"+", "-", "-", ")*(", ")/(", ")/("};
  out += '(';
  AppendText(out, steps, cards, swapped ? s.right : s.left);
  out += kMiddle[s.method];
  AppendText(out, steps, cards, swapped ? s.left : s.right);
  out += ')';
}

}  // namespace

TwentyFourMgr::TwentyFourMgr() : optitle{"+", "-", "x", "÷"}, Count(4), zone(1, 10) {}

std::string TwentyFourMgr::GetOpText(int op) const {
  if (op < 0 || op >= static_cast<int>(optitle.size())) {
    plat::Debug::LogError("GetOpText: no operator " + std::to_string(op));
    return "";
  }
  return optitle[op];
}

TwentyFourData TwentyFourMgr::GetNewRandomLvl() {
  TwentyFourData qd;
  setRandomQd(qd);
  return qd;
}

void TwentyFourMgr::setRandomQd(TwentyFourData& qd) {
  // Cleared first as well, so a record dealt before is dealt afresh instead of judged by its old cards.
  qd.nums.clear();
  for (;;) {
    for (int i = 0; i < Count; ++i) qd.nums.push_back(plat::Random::Range(zone.x(), zone.y() + 1));
    if (isRightQd(qd)) return;
    qd.nums.clear();
  }
}

bool TwentyFourMgr::isRightQd(const TwentyFourData& qd) {
  if (qd.nums.size() < 4) {
    plat::Debug::LogError("isRightQd: " + std::to_string(qd.nums.size()) + " numbers, 4 needed");
    return false;
  }
  std::string expression;
  bool ok = Try24(qd.nums[0], qd.nums[1], qd.nums[2], qd.nums[3], expression);
  plat::Debug::LogError(expression);
  return ok;
}

bool TwentyFourMgr::Try24(int a, int b, int c, int d, std::string& expression) {
  const std::array<int, 4> v = {a, b, c, d};
  const bool exact = InExactRange(a) && InExactRange(b) && InExactRange(c) && InExactRange(d);
  for (size_t k = 0; k < kOrderings.size(); ++k) {
    const auto& o = kOrderings[k];
    // Most solvable hands are solved as dealt; the pre-check pays only for the others.
    if (k == 1 && exact && !Solvable(a, b, c, d)) break;
    // An ordering that repeats the values of an earlier one has already failed.
    bool seen = false;
    for (size_t j = 0; j < k && !seen; ++j) {
      const auto& p = kOrderings[j];
      seen = v[p[0]] == v[o[0]] && v[p[1]] == v[o[1]] && v[p[2]] == v[o[2]] && v[p[3]] == v[o[3]];
    }
    if (seen) continue;
    if (TryEach(v[o[0]], v[o[1]], v[o[2]], v[o[3]], expression)) return true;
  }
  plat::Debug::LogWarning(std::to_string(a) + "|" + std::to_string(b) + "|" + std::to_string(c) + "|" +
                          std::to_string(d));
  plat::Debug::LogWarning(kError);
  expression = kError;
  return false;
}

bool TwentyFourMgr::TryEach(int a, int b, int c, int d, std::string& expression) {
  expression.clear();
  if (!(InExactRange(a) && InExactRange(b) && InExactRange(c) && InExactRange(d)))
    return TryEachByText(a, b, c, d, expression);
  int triple = 0, shape = 0;
  if (!FirstExact(a, b, c, d, triple, shape)) {
    expression = kError;
    return false;
  }
  BuildText(a, b, c, d, triple, shape, expression);
  return true;
}

void TwentyFourMgr::BuildText(int e, int f, int g, int h, int triple, int shape, std::string& expression) {
  const int op1 = triple / 36, op2 = (triple % 36) / 6, op3 = triple % 6;
  // Cards 0..3 are e, f, g, h; steps 4 and 5 feed the last step, 6. Every step of an accepted candidate is
  // valid and its cards lie in the exact range, so the text needs no values.
  const int cards[4] = {e, f, g, h};
  static constexpr int E = 0, F = 1, G = 2, H = 3, S4 = 4, S5 = 5, S6 = 6;
  const TreeStep kShapes[5][3] = {{{op1, E, F}, {op2, S4, G}, {op3, S5, H}},   // ((e f) g) h
                                  {{op1, E, F}, {op3, G, H}, {op2, S4, S5}},   // (e f) (g h)
                                  {{op2, F, G}, {op1, E, S4}, {op3, S5, H}},   // (e (f g)) h
                                  {{op2, F, G}, {op3, S4, H}, {op1, E, S5}},   // e ((f g) h)
                                  {{op3, G, H}, {op2, F, S4}, {op1, E, S5}}};  // e (f (g h))
  const TreeStep* steps = kShapes[shape - 1];
  expression.clear();
  AppendText(expression, steps, cards, S6);
}

bool TwentyFourMgr::TryEachByText(int a, int b, int c, int d, std::string& expression) {
  const float e = static_cast<float>(a), f = static_cast<float>(b), g = static_cast<float>(c),
              h = static_cast<float>(d);
  std::string x1, x2;
  for (int i = 0; i < kTriples; ++i) {
    const int op1 = i / 36, op2 = (i % 36) / 6, op3 = i % 6;
    float r1, r2;
    r1 = ResultOf(e, f, op1, x1);
    r2 = ResultOf(r1, g, op2, x2, x1);
    if (ResultOf(r2, h, op3, expression, x2) == 24.0f) return true;
    r1 = ResultOf(e, f, op1, x1);
    r2 = ResultOf(g, h, op3, x2);
    if (ResultOf(r1, r2, op2, expression, x1, x2) == 24.0f) return true;
    r1 = ResultOf(f, g, op2, x1);
    r2 = ResultOf(e, r1, op1, x2, "", x1);
    if (ResultOf(r2, h, op3, expression, x2) == 24.0f) return true;
    r1 = ResultOf(f, g, op2, x1);
    r2 = ResultOf(r1, h, op3, x2, x1);
    if (ResultOf(e, r2, op1, expression, "", x2) == 24.0f) return true;
    r1 = ResultOf(g, h, op3, x1);
    r2 = ResultOf(f, r1, op2, x2, "", x1);
    if (ResultOf(e, r2, op1, expression, "", x2) == 24.0f) return true;
  }
  expression = kError;
  return false;
}

float TwentyFourMgr::ResultOf(float x, float y, int method, std::string& expression, const std::string& expressionLeft,
                              const std::string& expressionRight) {
  if (expressionLeft == kAbandoned || expressionRight == kAbandoned || (method == 5 && x == 0.0f) ||
      (method == 4 && y == 0.0f) || method < 0 || method > 5) {
    expression = kAbandoned;
    return -1.0f;
  }
  float value = 0.0f;
  const char* format = "";
  switch (method) {
    case 0:
      value = x + y;
      format = "({0}+{1})";
      break;
    case 1:
      value = x - y;
      format = "({0}-{1})";
      break;
    case 2:
      value = y - x;
      format = "({1}-{0})";
      break;
    case 3:
      value = x * y;
      format = "({0})*({1})";
      break;
    case 4:
      if (std::fmod(x, y) != 0.0f) {
        expression = kAbandoned;
        return -1.0f;
      }
      value = x / y;
      format = "({0})/({1})";
      break;
    default:
      if (std::fmod(y, x) != 0.0f) {
        expression = kAbandoned;
        return -1.0f;
      }
      value = y / x;
      format = "({1})/({0})";
      break;
  }
  expression = Fill(format, expressionLeft.empty() ? NumberText(x) : expressionLeft,
                    expressionRight.empty() ? NumberText(y) : expressionRight);
  return value;
}
