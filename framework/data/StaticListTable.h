// The common shape of the static list tables loaded from shipped resources: a list class with a static
// `inst` and a field `list` of rows, filled once, at first use, from the text resource whose one member
// "list" is an array of rows.
//
//   struct LvlNames { int id = 0; std::string cn, hant, en; };
//   void from_json(const JsonData& j, LvlNames& r) {        // members matched to fields by name; a
//     UtilsJson::FillField(j, "id", r.id);                   // missing member keeps the field's default
//     ...
//   }
//   class LvlNamesList : public StaticListTable<LvlNamesList, LvlNames> {
//    public:
//     static constexpr const char* kResource = "table/LvlNames";
//   };
//
// Optional hooks in the derived class: `static constexpr bool kThroughAssets = true;` (load through
// AssetsManager instead of the resource loader), `static std::string PrepareText(std::string)` (edit the
// text before parsing) and `void AfterLoad()` (derive fields from the rows).
#pragma once
#include <string>
#include <vector>

#include "framework/data/AssetsManager.h"
#include "framework/data/JsonData.h"
#include "framework/data/UtilsJson.h"
#include "platform/Log.h"
#include "platform/Resources.h"

template <typename Derived, typename Row>
class StaticListTable {
 public:
  std::vector<Row> list;

  // Loaded once, at first use; an empty list when the resource is missing, empty or unreadable.
  static Derived& inst() {
    static Derived* instance = new Derived(Load());  // lives for the process
    return *instance;
  }

  // A list object filled from a document's text. Rows that do not convert are logged and skipped.
  static Derived FromText(const std::string& rawText) {
    Derived out;
    if (rawText.empty()) return out;
    std::string text = Derived::PrepareText(rawText);
    std::string error;
    std::optional<JsonData> doc = UtilsJson::Parse(text, &error);
    if (!doc) {
      plat::Debug::LogError(std::string(Derived::kResource) + ": " + error);
      return out;
    }
    const JsonData* rows = UtilsJson::GetJsonDataFromKey(*doc, "list");
    if (!rows || !rows->is_array()) return out;
    for (const JsonData& j : *rows) {
      Row row{};
      try {
        from_json(j, row);
      } catch (const std::exception& e) {
        plat::Debug::LogError(std::string(Derived::kResource) + ": row skipped: " + e.what());
        continue;
      }
      out.list.push_back(std::move(row));
    }
    out.AfterLoad();
    return out;
  }

  static constexpr bool kThroughAssets = false;
  static std::string PrepareText(std::string text) { return text; }
  void AfterLoad() {}

 private:
  static Derived Load() {
    std::string text;
    if constexpr (Derived::kThroughAssets) {
      text = AssetsManager::inst().LoadText(Derived::kResource, "");
    } else {
      text = plat::Resources::LoadText(Derived::kResource).value_or("");
    }
    return FromText(text);
  }
};
