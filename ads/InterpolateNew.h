// One row of the cross-promotion table (one of the maker's other apps) and the table document: the copy
// shipped as "table/InterpolateNew", and the parser of a downloaded copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/JsonData.h"
#include "framework/data/StaticListTable.h"

namespace Orv::Extends {

// The value type of `filterApp` and `pos`; on the wire each is a JSON string holding {"listInt":[...]}.
struct InterpolateNewTemp {
  std::vector<int32_t> listInt;
};

struct InterpolateNew {
  // Badge shown on a list entry.
  enum class State : int32_t { None = 0, New = 1, Hot = 2 };

  int32_t id = 0;                // app number; names the app's pictures on the server
  std::string web;               // store link for other platforms; not read on Android
  std::string cn;                // title for the Chinese languages
  std::string web_and;           // web address of the store page (Google)
  std::string en;                // title for every other language
  std::string hant;              // not read by the views
  int32_t weight = 0;            // ordering key, ascending
  InterpolateNewTemp filterApp;  // apps in which this row must not be shown
  State state = State::None;
  std::string andID;       // Android package name (the other stores)
  int32_t adIcon = 0;      // 1 shows an ad mark on the list entry
  InterpolateNewTemp pos;  // placements where the row may be shown
  std::string tapId;       // TapTap number, decimal
  int32_t group = 0;       // family of apps
  std::string des;         // description for the Chinese languages
  std::string des_en;      // description for every other language
  std::string iAdC;        // carried; not read

  bool IsFilteredIn(int32_t appId) const;
  bool HasPos(int32_t p) const;
};

// Reads "filterApp"/"pos": a string whose text is {"listInt":[...]}; absent, null or "" is an empty list.
// False (with the reason) when the member is present but cannot be read.
bool ParseListIntMember(const JsonData& row, const char* name, InterpolateNewTemp& out, std::string* why);

// Members matched to fields by name. Throws when "filterApp" or "pos" cannot be read, so the table drops the
// row: a row whose exclusions are unknown could be shown where it must not be.
void from_json(const JsonData& j, InterpolateNew& r);

}  // namespace Orv::Extends

class InterpolateNewList : public StaticListTable<InterpolateNewList, Orv::Extends::InterpolateNew> {
 public:
  static constexpr const char* kResource = "table/InterpolateNew";

  // Rows of a downloaded table; nullopt (with the reason) when the text is not a JSON object or "list" is
  // present but not an array. A missing "list" is an empty table; unreadable rows are logged and skipped.
  static std::optional<InterpolateNewList> Parse(const std::string& text, std::string* why = nullptr);
};
