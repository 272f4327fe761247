/*
 * Reads integer tables and lists back from their compact text, and passes finished text to the
 * preference store. The cache readers fetch the stored string and hand it to the string readers,
 * which share Items for cutting it up.
 */
#include "framework/data/UtilsTableData.h"

#include "platform/PlayerPrefs.h"

namespace {
// The pieces between '|', without the one after the final '|'.
std::vector<std::string> Items(const std::string& text) {
  std::vector<std::string> parts = UtilsString::Split(text, std::string(1, UtilsTableData::token1));
  // "4|7|" splits into "4", "7" and "", and the last piece goes. Text lacking the final '|' loses
  // its last item: "4|7" gives only "4".
  parts.pop_back();
  return parts;
}
}  // namespace

void UtilsTableData::SaveString(const std::string& key, const std::string& text) {
  plat::PlayerPrefs::SetString(key, text);
}

std::map<int, int> UtilsTableData::GetIntIntDatasFromCache(const std::string& key) {
  if (key.empty()) return {};
  return GetIntIntDatasFromString(plat::PlayerPrefs::GetString(key, ""));
}

std::vector<int> UtilsTableData::GetIntListFromCache(const std::string& key) {
  if (key.empty()) return {};
  return GetIntListFromString(plat::PlayerPrefs::GetString(key, ""));
}

std::map<int, int> UtilsTableData::GetIntIntDatasFromString(const std::string& text) {
  std::map<int, int> table;
  for (const std::string& item : Items(text)) {
    std::vector<std::string> kv = UtilsString::Split(item, std::string(1, token2));
    // Parts after the second are ignored, so "1,2,3" stores 2 under 1.
    if (kv.size() < 2) continue;
    table[UtilsString::ToInt(kv[0])] = UtilsString::ToInt(kv[1]);
  }
  return table;
}

std::vector<int> UtilsTableData::GetIntListFromString(const std::string& text) {
  std::vector<int> list;
  for (const std::string& item : Items(text)) list.push_back(UtilsString::ToInt(item));
  return list;
}
