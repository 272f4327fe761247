// Fuzzes the member reads on arbitrary JSON: every reader applied to every member of every object and to every
// element, down to a depth bound, plus the list readers on the raw text.
#include "FuzzSupport.h"
#include "framework/data/UtilsJson.h"

namespace {
// Applies the readers to one node whatever its type, then descends into array elements or object
// members. A scalar gets only the whole-node reads.
void Visit(const JsonData& node, int depth) {
  // The root is depth 0, so nodes at depth 8 are still read and those at 9 are skipped; this
  // bounds the recursion on deeply nested input.
  if (depth > 8) return;
  (void)UtilsJson::ToJson(&node);
  (void)UtilsJson::TOInt(&node);
  (void)UtilsJson::TOLong(&node);
  (void)UtilsJson::ToFloat(&node);
  (void)UtilsJson::GetAllKeyStrings(&node);
  if (node.is_array()) {
    for (const JsonData& e : node) Visit(e, depth + 1);
    return;
  }
  if (!node.is_object()) return;
  std::vector<std::string> keys = UtilsJson::GetAllKeys(&node);
  for (const std::string& k : keys) {
    (void)UtilsJson::GetJsonDataFromKey(&node, k);
    (void)UtilsJson::GetIntFromKey(&node, k, 7);
    (void)UtilsJson::GetLongFromKey(&node, k, 7);
    (void)UtilsJson::GetFloatFromKey(&node, k, 7);
    (void)UtilsJson::GetStringFromKey(&node, k, "d");
    (void)UtilsJson::GetListIntFromKey(&node, k);
    (void)UtilsJson::hasKey(&node, k);
    (void)UtilsJson::GetSameKeyStringFromKeys(&node, k.substr(0, 1));
    (void)UtilsJson::GetSameKeyJsonDataFromKeys(&node, k.substr(0, 2));
    (void)UtilsJson::GetSameKeys(&node, k);
    if (const JsonData* m = UtilsJson::GetJsonDataFromKey(&node, k)) Visit(*m, depth + 1);
  }
  (void)UtilsJson::GetJsonDataFromKeyErg(&node, keys);
  (void)UtilsJson::GetIntFromKey(&node, "missing", 3);
  // Merging a node with itself makes every key collide. The result is a separate value, so
  // clearing a key leaves the node being visited unchanged.
  JsonData merged = UtilsJson::AddJsonData(node, node);
  // front() needs at least one key, and an empty object has none.
  if (!keys.empty()) UtilsJson::ClearByKey(merged, keys.front());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::string text = fuzz::Text(data, size);
  (void)UtilsJson::GetListIntFromString(text);
  (void)UtilsJson::GetListIntFromString(text, ",|; ");
  // Parsed only after the list readers have run, so bytes that are not JSON still reach those.
  std::optional<JsonData> doc = UtilsJson::Parse(text);
  if (!doc) return 0;
  Visit(*doc, 0);
  (void)UtilsJson::GetJsonDataFromKey(nullptr, "x");
  return 0;
}
