/*
 * Reads and reshapes JSON nodes without making callers test each step. Member does the lookup for
 * the getters, and ToJson turns what it finds into bare text. The number getters parse that text
 * instead of asking for the node's type, so 12 and "12" both read as 12. The returned pointers aim
 * into the caller's document, which must outlive them and stay unchanged while they are used.
 */
#include "framework/data/UtilsJson.h"

#include <algorithm>

#include "platform/JsonBounded.h"
#include "utils/UtilsUnicode.h"

namespace {

bool Absent(const JsonData* node) { return node == nullptr || node->is_null(); }

// The member of an object node, or nullptr (also for nodes that are not objects).
const JsonData* Member(const JsonData* node, const std::string& key) {
  if (Absent(node) || !node->is_object()) return nullptr;
  auto it = node->find(key);
  return it == node->end() ? nullptr : &*it;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

// The parser reports failure through a discarded value, which becomes nullopt here so that callers
// have a single test to make.
std::optional<JsonData> UtilsJson::Parse(std::string_view text, std::string* error) {
  JsonData doc = plat::ParseJsonBounded<JsonData>(text, error);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

// Indent -1 gives one compact line, and false leaves non-ASCII characters as they are. The replace
// handler matters because the default one throws on invalid UTF-8.
std::string UtilsJson::Dump(const JsonData& node) {
  return node.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// Quotes go everywhere, not just at the ends: the string "ab" gives ab, but {"a":1} gives {a:1},
// which no longer parses as JSON. Use Dump when the text must be read back.
std::string UtilsJson::ToJson(const JsonData* node) {
  if (Absent(node)) return "";
  std::string text = UtilsUnicode::UnicodeToChinese(Dump(*node));
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

const JsonData* UtilsJson::GetJsonDataFromKey(const JsonData* node, const std::string& key,
                                              const JsonData* defaultValue, bool) {
  // The default stands in for an absent node only. A member holding JSON null comes back as a
  // pointer to that null, so callers may need to test for both.
  if (Absent(node)) return defaultValue;
  return Member(node, key);
}

int UtilsJson::GetIntFromKey(const JsonData* node, const std::string& key, int defaultValue, bool) {
  const JsonData* m = Member(node, key);
  // A null member counts as missing here, unlike in GetStringFromKey. The default does not cover
  // text that fails to parse, which gives 0.
  if (Absent(m)) return defaultValue;
  return UtilsString::ToInt(ToJson(m));
}

int64_t UtilsJson::GetLongFromKey(const JsonData* node, const std::string& key, int64_t defaultValue, bool) {
  const JsonData* m = Member(node, key);
  if (Absent(m)) return defaultValue;
  return UtilsString::ToLong(ToJson(m));
}

float UtilsJson::GetFloatFromKey(const JsonData* node, const std::string& key, float defaultValue, bool) {
  const JsonData* m = Member(node, key);
  if (Absent(m)) return defaultValue;
  return UtilsString::ToFloat(ToJson(m));
}

std::string UtilsJson::GetStringFromKey(const JsonData* node, const std::string& key, const std::string& defaultValue,
                                        bool) {
  if (Absent(node)) return defaultValue;
  const JsonData* m = Member(node, key);
  // Only a missing member takes the default. One that holds JSON null goes on to ToJson and gives
  // "", whatever default was passed.
  if (!m) return defaultValue;
  return ToJson(m);
}

std::vector<int> UtilsJson::GetListIntFromString(const std::string& text, const std::string& separators) {
  std::vector<int> out;
  if (text.empty()) return out;
  // An empty separator string falls back to a comma, so "4,7" gives 4 and 7 either way.
  for (const std::string& piece : UtilsString::Split(text, separators.empty() ? "," : separators))
    out.push_back(UtilsString::ToInt(piece));
  return out;
}

std::vector<int> UtilsJson::GetListIntFromKey(const JsonData* node, const std::string& key) {
  return GetListIntFromString(GetStringFromKey(node, key, "", true), ",");
}

std::vector<std::string> UtilsJson::GetAllKeys(const JsonData* node, bool) {
  std::vector<std::string> keys;
  // The object test has to come first, since key() on an iterator throws for arrays and plain
  // values.
  if (Absent(node) || !node->is_object()) return keys;
  for (auto it = node->begin(); it != node->end(); ++it) keys.push_back(it.key());
  return keys;
}

std::vector<std::string> UtilsJson::GetAllKeyStrings(const JsonData* node) {
  if (Absent(node)) return {};
  if (!node->is_object()) {
    plat::Debug::LogError(std::string("GetAllKeyStrings: the node is not an object but ") + node->type_name());
    return {};
  }
  return GetAllKeys(node, true);
}

std::vector<std::string> UtilsJson::GetSameKeys(const JsonData* node, const std::string& prefix) {
  std::vector<std::string> keys;
  // An empty prefix matches every member name.
  for (const std::string& k : GetAllKeys(node, true))
    if (StartsWith(k, prefix)) keys.push_back(k);
  return keys;
}

std::vector<JsonData> UtilsJson::GetSameKeyJsonDataFromKeys(const JsonData* node, const std::string& prefix) {
  std::vector<JsonData> nodes;
  // The dereference relies on k having just been read from this same node. The results are copies,
  // so they stay valid after the document is gone.
  for (const std::string& k : GetSameKeys(node, prefix)) nodes.push_back(*Member(node, k));
  return nodes;
}

std::vector<std::string> UtilsJson::GetSameKeyStringFromKeys(const JsonData* node, const std::string& prefix,
                                                             const std::optional<std::vector<std::string>>& def) {
  std::vector<std::string> texts;
  for (const std::string& k : GetSameKeys(node, prefix)) texts.push_back(ToJson(Member(node, k)));
  // The default replaces an empty result only; it is not merged with members that were found.
  if (texts.empty()) return def ? *def : std::vector<std::string>{};
  return texts;
}

// Each step looks inside the node found by the step before, so keys {"a","b"} on {"a":{"b":5}}
// reach 5. A null or non-object in the middle ends the walk with the default. With no keys the
// node itself is returned, and a final member holding null is returned as it is.
const JsonData* UtilsJson::GetJsonDataFromKeyErg(const JsonData* node, const std::vector<std::string>& keys,
                                                 const JsonData* defaultValue, bool) {
  const JsonData* cur = node;
  for (const std::string& k : keys) {
    cur = Member(cur, k);
    if (!cur) return defaultValue;
  }
  return cur ? cur : defaultValue;
}

// True for a member whose value is null, since presence alone counts.
bool UtilsJson::hasKey(const JsonData* node, const std::string& key, bool) { return Member(node, key) != nullptr; }

int UtilsJson::TOInt(const JsonData* node) { return UtilsString::ToInt(ToJson(node)); }
int64_t UtilsJson::TOLong(const JsonData* node) { return UtilsString::ToLong(ToJson(node)); }
float UtilsJson::ToFloat(const JsonData* node) { return UtilsString::ToFloat(ToJson(node)); }

std::string UtilsJson::GetVector3String(float x, float y, float z) {
  return UtilsString::ToText(x) + "," + UtilsString::ToText(y) + "," + UtilsString::ToText(z);
}

JsonData UtilsJson::AddJsonData(const JsonData& a, const JsonData& b) {
  if (!a.is_object() || !b.is_object()) {
    plat::Debug::LogError("AddJsonData: both documents must be objects");
    return JsonData::object();
  }
  JsonData out = a;
  // With a = {"x":1,"y":2} and b = {"y":3,"z":4}, y is overwritten and the result holds x 1, y 3
  // and z 4. Nested objects are replaced whole, not merged.
  for (auto it = b.begin(); it != b.end(); ++it) out[it.key()] = it.value();
  return out;
}

void UtilsJson::ClearByKey(JsonData& node, const std::string& key) {
  // Erasing by name throws on a node that is not an object, so other nodes are left alone.
  if (node.is_object()) node.erase(key);
}
