// Named text fields sent as a form post (application/x-www-form-urlencoded).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::net {

class WebForm {
 public:
  void AddField(const std::string& name, const std::string& value) { fields_.emplace_back(name, value); }
  void AddField(const std::string& name, int value) { AddField(name, std::to_string(value)); }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // "name=value&..." in the order added, each part percent-encoded.
  std::string Encode() const;
  static constexpr const char* kContentType = "application/x-www-form-urlencoded";

  // Percent-encodes every byte outside the unreserved set (letters, digits, "-._~").
  static std::string UrlEncode(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace plat::net
