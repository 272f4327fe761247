// Compact text forms of integer tables and lists kept in the preference store: a table {0: 5, 3: 1} is
// "0,5|3,1|", a list [4, 7] is "4|7|". Reading always ignores the text after the final '|'.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "utils/UtilsString.h"

class UtilsTableData {
 public:
  static constexpr char token1 = '|';  // between items
  static constexpr char token2 = ',';  // inside an item

  // "{key},{value}|" for each entry in the table's enumeration order.
  template <typename M>
  static std::string TableToString(const M& table) {
    std::string out;
    for (const auto& [k, v] : table) out += UtilsString::ToText(k) + token2 + UtilsString::ToText(v) + token1;
    return out;
  }
  // "{item}|" for each item.
  template <typename T>
  static std::string ListToString(const std::vector<T>& list) {
    std::string out;
    for (const T& item : list) out += UtilsString::ToText(item) + token1;
    return out;
  }

  // Store the table or list form under `key`.
  template <typename K, typename V>
  static void SaveDatas(const std::string& key, const std::map<K, V>& table) {
    SaveString(key, TableToString(table));
  }
  template <typename T>
  static void SaveDatas(const std::string& key, const std::vector<T>& list) {
    SaveString(key, ListToString(list));
  }

  // Parse the string stored under `key` (an empty key gives an empty result).
  static std::map<int, int> GetIntIntDatasFromCache(const std::string& key);
  static std::vector<int> GetIntListFromCache(const std::string& key);
  // Items with fewer than two parts are skipped; parts that are not integers read as 0; a later item with
  // the same key replaces an earlier one.
  static std::map<int, int> GetIntIntDatasFromString(const std::string& text);
  // Items that are not integers read as 0.
  static std::vector<int> GetIntListFromString(const std::string& text);

 private:
  static void SaveString(const std::string& key, const std::string& text);
};
