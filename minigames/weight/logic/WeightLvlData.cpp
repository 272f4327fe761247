/*
 * Converts weight puzzles between records, JSON and a short text such as "1+2>3,2=4". The JSON
 * readers call each other from the groups down to a single balance and are lenient, leaving a
 * field's earlier value where the input is unusable. The text parser is strict instead: one bad
 * part rejects everything.
 */
#include "minigames/weight/logic/WeightLvlData.h"

#include <limits>

using Json = nlohmann::ordered_json;

const char* WeightTypeSign(WeightType t) {
  switch (t) {
    case WeightType::Left: return ">";
    case WeightType::Same: return "=";
    case WeightType::Right: return "<";
  }
  // Reached only by a value outside the three named states, which a cast can produce.
  return "?";
}

void BalanceData::Mirror() {
  std::swap(left, right);
  // The state has to turn with the pans, or the puzzle would claim something else: 1+2>3 becomes
  // 3<1+2.
  if (weight == WeightType::Left)
    weight = WeightType::Right;
  else if (weight == WeightType::Right)
    weight = WeightType::Left;
}

static std::string JoinPlus(const std::vector<int32_t>& items) {
  std::string s;
  for (size_t i = 0; i < items.size(); ++i) s += (i ? "+" : "") + std::to_string(items[i]);
  return s;
}

std::string BalanceData::Text() const { return JoinPlus(left) + WeightTypeSign(weight) + JoinPlus(right); }

std::string WeightLvlUnitData::Text() const {
  std::string s;
  for (size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + list[i].Text();
  return s;
}

namespace {

bool ReadInt(const Json& j, const char* key, int32_t& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  // Read as 64 bits first, so that 3000000000 is refused by the range check instead of being cut
  // down to a wrong 32-bit number.
  auto v = it->get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

void ReadIntList(const Json& j, const char* key, std::vector<int32_t>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  // Collected aside so that one bad element rejects the whole list: [1,"2"] leaves out untouched,
  // not half filled. A valid empty array does replace it.
  std::vector<int32_t> tmp;
  for (auto& e : *it) {
    if (!e.is_number_integer()) return;
    auto v = e.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return;
    tmp.push_back(static_cast<int32_t>(v));
  }
  out = std::move(tmp);
}

template <typename T>
void ReadList(const Json& j, const char* key, std::vector<T>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  std::vector<T> tmp;
  for (auto& e : *it) {
    // Unlike the integer lists, a bad entry here is skipped and the others stay, so the records
    // after it move down one index.
    if (!e.is_object()) continue;
    T x{};
    from_json(e, x);
    tmp.push_back(std::move(x));
  }
  out = std::move(tmp);
}

}  // namespace

void from_json(const Json& j, BalanceData& b) {
  if (!j.is_object()) return;
  ReadIntList(j, "left", b.left);
  ReadIntList(j, "right", b.right);
  int32_t w = 0;
  // Only 0 to 2 name a state. Anything else, such as 7, is ignored, which leaves a new balance at
  // Left.
  if (ReadInt(j, "weight", w) && w >= 0 && w <= 2) b.weight = static_cast<WeightType>(w);
}

void from_json(const Json& j, WeightLvlUnitData& u) {
  if (!j.is_object()) return;
  ReadInt(j, "weight", u.weight);
  ReadList(j, "list", u.list);
}

void from_json(const Json& j, WeightLvlData& d) {
  if (j.is_object()) ReadList(j, "balances", d.balances);
}

void from_json(const Json& j, WeightGameLvls& g) {
  if (j.is_object()) ReadList(j, "lvls", g.lvls);
}

void to_json(Json& j, const BalanceData& b) {
  j = Json{{"left", b.left}, {"right", b.right}, {"weight", static_cast<int32_t>(b.weight)}};
}

void to_json(Json& j, const WeightLvlUnitData& u) { j = Json{{"weight", u.weight}, {"list", u.list}}; }

void to_json(Json& j, const WeightLvlData& d) { j = Json{{"balances", d.balances}}; }

void to_json(Json& j, const WeightGameLvls& g) { j = Json{{"lvls", g.lvls}}; }

std::string WeightLvlsText(const WeightGameLvls& lvls) {
  std::string s = "{\"lvls\":[\n";
  for (size_t g = 0; g < lvls.lvls.size(); ++g) {
    s += "{\"balances\":[";
    const auto& list = lvls.lvls[g].balances;
    // dump() without an indent keeps a puzzle on one line, and the separator goes before each
    // entry except the first, so no comma trails the last.
    for (size_t i = 0; i < list.size(); ++i) s += std::string(i ? ",\n" : "\n") + Json(list[i]).dump();
    s += list.empty() ? "]}" : "\n]}";
    s += g + 1 < lvls.lvls.size() ? ",\n" : "\n";
  }
  s += "]}\n";
  return s;
}

static std::optional<std::vector<int32_t>> ParsePan(const std::string& s) {
  std::vector<int32_t> items;
  size_t i = 0;
  while (true) {
    size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    // No digits means an empty pan, a doubled "+" or a trailing one. The limit of six digits keeps
    // the value at 999999 or less, within what stoi can return.
    if (j == i || j - i > 6) return std::nullopt;
    items.push_back(std::stoi(s.substr(i, j - i)));
    if (j == s.size()) return items;
    if (s[j] != '+') return std::nullopt;
    i = j + 1;
  }
}

std::optional<std::vector<BalanceData>> ParseWeightBalances(const std::string& text) {
  std::vector<BalanceData> out;
  size_t start = 0;
  // The bound includes the end of the text, so "1>2," yields a last empty part, which is refused
  // for having no sign; empty text is refused the same way.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    // Splits at the first sign. In "1>2>3" the second one lands in the right pan, where ParsePan
    // rejects it.
    const size_t sign = part.find_first_of("<=>");
    if (sign == std::string::npos) return std::nullopt;
    BalanceData b;
    b.weight = part[sign] == '>' ? WeightType::Left : part[sign] == '=' ? WeightType::Same : WeightType::Right;
    auto l = ParsePan(part.substr(0, sign)), r = ParsePan(part.substr(sign + 1));
    if (!l || !r) return std::nullopt;
    b.left = std::move(*l);
    b.right = std::move(*r);
    out.push_back(std::move(b));
    start = end + 1;
  }
  return out;
}
