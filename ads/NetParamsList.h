// The parameter table document: one member "list" of NetParams rows. `inst` is the copy shipped as
// "table/NetParams"; Parse reads a downloaded copy and tells a body of the wrong shape from an empty table.
#pragma once

#include <optional>
#include <string>

#include "ads/NetParams.h"
#include "framework/data/StaticListTable.h"

class NetParamsList : public StaticListTable<NetParamsList, NetParams> {
 public:
  static constexpr const char* kResource = "table/NetParams";
  static constexpr bool kThroughAssets = true;

  // The rows of a table text; nullopt (with the reason) when the text is not JSON, the root is not an
  // object, or "list" is present but not an array of objects. A missing "list" is an empty table.
  static std::optional<NetParamsList> Parse(const std::string& text, std::string* why = nullptr);
};
