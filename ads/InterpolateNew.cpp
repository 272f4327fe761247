/*
 * Turns the JSON text of the promotion table into rows. Parse checks the shape of the whole
 * document and then leaves the rows to FromText, while from_json fills one row member by member.
 * The two embedded lists go through ParseListIntMember, whose false result from_json turns into an
 * exception carrying the reason.
 */
#include "ads/InterpolateNew.h"

#include <algorithm>
#include <stdexcept>

#include "framework/data/UtilsJson.h"
#include "platform/Log.h"

namespace Orv::Extends {

bool InterpolateNew::IsFilteredIn(int32_t appId) const {
  return std::find(filterApp.listInt.begin(), filterApp.listInt.end(), appId) != filterApp.listInt.end();
}

bool InterpolateNew::HasPos(int32_t p) const {
  return std::find(pos.listInt.begin(), pos.listInt.end(), p) != pos.listInt.end();
}

bool ParseListIntMember(const JsonData& row, const char* name, InterpolateNewTemp& out, std::string* why) {
  // Cleared first, so nothing from an earlier read survives; after a failure partway through, out
  // holds the numbers read before the bad one.
  out.listInt.clear();
  auto it = row.find(name);
  if (it == row.end() || it->is_null()) return true;
  auto fail = [&](const std::string& m) {
    if (why) *why = std::string(name) + ": " + m;
    return false;
  };
  if (!it->is_string()) return fail("not a string");
  // The list is JSON inside a JSON string and needs a second parse: the text {"listInt":[3,9]}
  // yields 3 and 9, and {} yields an empty list.
  const std::string& text = it->get_ref<const std::string&>();
  if (text.empty()) return true;
  std::string err;
  std::optional<JsonData> doc = UtilsJson::Parse(text, &err);
  if (!doc || !doc->is_object()) return fail(doc ? "not an object" : err);
  auto li = doc->find("listInt");
  if (li == doc->end() || li->is_null()) return true;
  if (!li->is_array()) return fail("listInt is not a list");
  for (const JsonData& v : *li) {
    // One element such as 2.5 or a quoted number fails the whole list instead of being skipped.
    if (!v.is_number_integer()) return fail("listInt holds " + v.dump());
    out.listInt.push_back(v.get<int32_t>());
  }
  return true;
}

void from_json(const JsonData& j, InterpolateNew& r) {
  if (!j.is_object()) throw std::runtime_error("row is not an object");
  UtilsJson::FillField(j, "id", r.id);
  UtilsJson::FillField(j, "web", r.web);
  UtilsJson::FillField(j, "cn", r.cn);
  UtilsJson::FillField(j, "web_and", r.web_and);
  UtilsJson::FillField(j, "en", r.en);
  UtilsJson::FillField(j, "hant", r.hant);
  UtilsJson::FillField(j, "weight", r.weight);
  int32_t state = 0;
  UtilsJson::FillField(j, "state", state);
  // A number outside the enum is kept as it is; it equals neither New nor Hot, so code comparing
  // with those treats it as no badge.
  r.state = static_cast<InterpolateNew::State>(state);
  UtilsJson::FillField(j, "andID", r.andID);
  UtilsJson::FillField(j, "adIcon", r.adIcon);
  UtilsJson::FillField(j, "tapId", r.tapId);
  UtilsJson::FillField(j, "group", r.group);
  UtilsJson::FillField(j, "des", r.des);
  UtilsJson::FillField(j, "des_en", r.des_en);
  UtilsJson::FillField(j, "iAdC", r.iAdC);
  std::string why;
  // The id has been filled by now, so the message can name the app; the second list is not read
  // when the first one fails, and why holds the first reason.
  if (!ParseListIntMember(j, "filterApp", r.filterApp, &why) || !ParseListIntMember(j, "pos", r.pos, &why))
    throw std::runtime_error("app " + std::to_string(r.id) + ": " + why);
}

}  // namespace Orv::Extends

std::optional<InterpolateNewList> InterpolateNewList::Parse(const std::string& text, std::string* why) {
  std::string err;
  std::optional<JsonData> doc = UtilsJson::Parse(text, &err);
  if (!doc) {
    if (why) *why = err.empty() ? "not JSON" : err;
    return std::nullopt;
  }
  if (!doc->is_object()) {
    if (why) *why = "the root is not an object";
    return std::nullopt;
  }
  auto it = doc->find("list");
  if (it != doc->end() && !it->is_null() && !it->is_array()) {
    if (why) *why = "\"list\" is not a list";
    return std::nullopt;
  }
  // FromText gets the text rather than doc, so the document parsed here serves only the checks
  // above.
  return FromText(text);
}
