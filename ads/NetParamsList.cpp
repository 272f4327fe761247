/*
 * Turns a table's text into rows, separating an unusable document from a valid one without rows.
 */
#include "ads/NetParamsList.h"

std::optional<NetParamsList> NetParamsList::Parse(const std::string& text, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<NetParamsList> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  std::string error;
  std::optional<JsonData> doc = UtilsJson::Parse(text, &error);
  if (!doc) return fail("not JSON: " + error);
  if (!doc->is_object()) return fail("the root is not an object");
  NetParamsList out;
  auto it = doc->find("list");
  // A null list counts as missing: the result is an empty table, not a failure.
  if (it == doc->end() || it->is_null()) return out;
  if (!it->is_array()) return fail("\"list\" is not an array");
  for (const JsonData& j : *it) {
    // One bad row rejects the whole table, including rows already read.
    if (!j.is_object()) return fail("a row is not an object");
    NetParams row;
    from_json(j, row);
    out.list.push_back(std::move(row));
  }
  return out;
}
