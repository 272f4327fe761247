// The JSON document type every data file, table and record travels in; member order is document order.
#pragma once
#include <nlohmann/json.hpp>

using JsonData = nlohmann::ordered_json;
