// Parsing JSON that comes from outside the program (files in the data folder, downloads, resources): a
// document nested deeper than a limit is refused while it is parsed, so that nothing later (the serializer,
// a recursive walk) ever meets one. Deep nesting is never legitimate in what this game reads.
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace plat {

constexpr int kMaxJsonDepth = 256;

// The parsed document, or a discarded value (is_discarded()) when the text is not JSON or is nested deeper
// than maxDepth; `error` then says which.
template <class J = nlohmann::json>
J ParseJsonBounded(std::string_view text, std::string* error = nullptr, int maxDepth = kMaxJsonDepth) {
  bool tooDeep = false;
  typename J::parser_callback_t limit = [&tooDeep, maxDepth](int depth, typename J::parse_event_t, J&) {
    if (depth > maxDepth) tooDeep = true;
    return depth <= maxDepth;  // deeper values are dropped as they are read, never built
  };
  J doc = J::parse(text.begin(), text.end(), limit, false);
  if (tooDeep) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return J(J::value_t::discarded);
  }
  if (doc.is_discarded() && error) *error = "not valid JSON";
  return doc;
}

}  // namespace plat
