// Member access on JSON documents. Reads never fail: a missing member gives the caller's default and a
// member that is not a number reads as 0. A node is absent when the pointer is null or the value is JSON
// null. The trailing `isNewMethod` flags select direct member lookup, the only lookup there is.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonData.h"
#include "platform/JsonNumbers.h"
#include "platform/Log.h"
#include "utils/UtilsString.h"

class UtilsJson {
 public:
  // The node's compact text with escapes resolved and every double quote removed: a string member gives its
  // bare text, a number its digits; "" for no node.
  static std::string ToJson(const JsonData* node);
  static std::string ToJson(const JsonData& node) { return ToJson(&node); }

  // `defaultValue` when the node is absent; the member when present; nullptr when the member is missing.
  static const JsonData* GetJsonDataFromKey(const JsonData* node, const std::string& key,
                                            const JsonData* defaultValue = nullptr, bool isNewMethod = true);
  static const JsonData* GetJsonDataFromKey(const JsonData& node, const std::string& key,
                                            const JsonData* defaultValue = nullptr, bool isNewMethod = true) {
    return GetJsonDataFromKey(&node, key, defaultValue, isNewMethod);
  }

  // `defaultValue` when the node is absent or the member missing or null; else the member's text as a
  // 32-bit integer, 0 when it does not parse.
  static int GetIntFromKey(const JsonData* node, const std::string& key, int defaultValue = 0, bool isNewMethod = true);
  static int GetIntFromKey(const JsonData& node, const std::string& key, int defaultValue = 0,
                           bool isNewMethod = true) {
    return GetIntFromKey(&node, key, defaultValue, isNewMethod);
  }
  static int64_t GetLongFromKey(const JsonData* node, const std::string& key, int64_t defaultValue = 0,
                                bool isNewMethod = true);
  static int64_t GetLongFromKey(const JsonData& node, const std::string& key, int64_t defaultValue = 0,
                                bool isNewMethod = true) {
    return GetLongFromKey(&node, key, defaultValue, isNewMethod);
  }
  static float GetFloatFromKey(const JsonData* node, const std::string& key, float defaultValue = 0,
                               bool isNewMethod = true);
  static float GetFloatFromKey(const JsonData& node, const std::string& key, float defaultValue = 0,
                               bool isNewMethod = true) {
    return GetFloatFromKey(&node, key, defaultValue, isNewMethod);
  }

  // `defaultValue` when the node is absent or the member missing; else ToJson of the member.
  static std::string GetStringFromKey(const JsonData* node, const std::string& key,
                                      const std::string& defaultValue = "", bool isNewMethod = true);
  static std::string GetStringFromKey(const JsonData& node, const std::string& key,
                                      const std::string& defaultValue = "", bool isNewMethod = true) {
    return GetStringFromKey(&node, key, defaultValue, isNewMethod);
  }

  // The member's text split at ','; each piece an integer (0 when it does not parse); empty for empty text.
  static std::vector<int> GetListIntFromKey(const JsonData* node, const std::string& key);
  static std::vector<int> GetListIntFromKey(const JsonData& node, const std::string& key) {
    return GetListIntFromKey(&node, key);
  }
  // The same on a given text, split at any of `separators`.
  static std::vector<int> GetListIntFromString(const std::string& text, const std::string& separators = ",");

  // Item texts joined by ","; null items are skipped.
  template <typename T>
  static std::string GetListString(const std::vector<T>& list) {
    std::string out;
    bool first = true;
    for (const T& item : list) {
      if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
        if (!item) continue;
      }
      if (!first) out += ',';
      out += UtilsString::ToText(item);
      first = false;
    }
    return out;
  }
  template <typename T>
  static std::string GetListString(const std::vector<T>* list) {
    return list ? GetListString(*list) : std::string();
  }

  // Member names of an object node in document order; empty for no node or a node that is not an object.
  static std::vector<std::string> GetAllKeys(const JsonData* node, bool isNewMethod = true);
  static std::vector<std::string> GetAllKeys(const JsonData& node, bool isNewMethod = true) {
    return GetAllKeys(&node, isNewMethod);
  }
  // The same, logging an error when the node is present but not an object.
  static std::vector<std::string> GetAllKeyStrings(const JsonData* node);
  static std::vector<std::string> GetAllKeyStrings(const JsonData& node) { return GetAllKeyStrings(&node); }

  // ToJson of every member whose name starts with `prefix`, in document order; `defaultValue` (or an
  // empty list) when there is none.
  static std::vector<std::string> GetSameKeyStringFromKeys(
      const JsonData* node, const std::string& prefix,
      const std::optional<std::vector<std::string>>& defaultValue = std::nullopt);
  static std::vector<std::string> GetSameKeyStringFromKeys(
      const JsonData& node, const std::string& prefix,
      const std::optional<std::vector<std::string>>& defaultValue = std::nullopt) {
    return GetSameKeyStringFromKeys(&node, prefix, defaultValue);
  }
  static std::vector<std::string> GetSameKeys(const JsonData* node, const std::string& prefix);
  static std::vector<JsonData> GetSameKeyJsonDataFromKeys(const JsonData* node, const std::string& prefix);

  // The node reached by following `keys` in order; `defaultValue` when a step is missing.
  static const JsonData* GetJsonDataFromKeyErg(const JsonData* node, const std::vector<std::string>& keys,
                                               const JsonData* defaultValue = nullptr, bool isNewMethod = true);

  static bool hasKey(const JsonData* node, const std::string& key, bool isNewMethod = true);
  static bool hasKey(const JsonData& node, const std::string& key, bool isNewMethod = true) {
    return hasKey(&node, key, isNewMethod);
  }

  // ToJson of the node as a 32-bit integer, 64-bit integer or float; 0 when it does not parse.
  static int TOInt(const JsonData* node);
  static int64_t TOLong(const JsonData* node);
  static float ToFloat(const JsonData* node);

  static std::string GetVector3String(float x, float y, float z);

  // Both objects' members in one object, b's after a's (b wins on a shared name). Not-object inputs are
  // logged and give an empty object.
  static JsonData AddJsonData(const JsonData& a, const JsonData& b);
  // Removes the member `key` from an object node.
  static void ClearByKey(JsonData& node, const std::string& key);

  // A JSON object with, for each non-null value, key text -> the value's own JSON (its ToJson() parsed);
  // entries whose text does not parse are skipped.
  template <typename M>
  static JsonData DictionaryToJson(const M& map) {
    JsonData out = JsonData::object();
    for (const auto& [k, v] : map) {
      if (!v) continue;
      std::optional<JsonData> parsed = Parse(v->ToJson());
      if (parsed) out[UtilsString::ToText(k)] = std::move(*parsed);
    }
    return out;
  }

  // Parses text without throwing; nullopt (and the parser's message in *error) when it does not parse.
  static std::optional<JsonData> Parse(std::string_view text, std::string* error = nullptr);
  // Compact text of a node; never throws (bad UTF-8 inside strings is replaced).
  static std::string Dump(const JsonData& node);

  // Sets `field` from the member `name` when it is present and converts; otherwise leaves it as it was.
  // Row readers of the shipped tables use it so a missing or mistyped member keeps the field's default.
  template <typename T>
  static void FillField(const JsonData& row, const char* name, T& field) {
    if (!row.is_object()) return;
    auto it = row.find(name);
    if (it == row.end() || it->is_null()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      if (it->is_number()) {
        if (!plat::JsonToIntegral(*it, field))
          plat::Debug::LogError(std::string("field ") + name + ": number out of range: " + it->dump());
        return;
      }
    }
    try {
      it->get_to(field);
    } catch (const std::exception& e) {
      plat::Debug::LogError(std::string("field ") + name + ": " + e.what());
    }
  }
};
