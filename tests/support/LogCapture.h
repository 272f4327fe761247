// Collects engine log lines during a test (echo muted) so tests can check what was logged.
#pragma once
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

class LogCapture {
 public:
  LogCapture() {
    plat::Debug::SetEcho(false);
    token_ = plat::Debug::AddListener([this](const std::string& m, const std::string&, plat::LogType t) {
      std::lock_guard lk(mu_);
      lines_.emplace_back(t, m);
    });
  }
  ~LogCapture() { plat::Debug::RemoveListener(token_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Of(plat::LogType type) const {
    std::lock_guard lk(mu_);
    std::vector<std::string> out;
    for (const auto& [t, m] : lines_)
      if (t == type) out.push_back(m);
    return out;
  }
  std::vector<std::string> Errors() const { return Of(plat::LogType::Error); }
  bool Has(plat::LogType type, const std::string& part) const {
    for (const std::string& m : Of(type))
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  // Every line so far, in order, with its type.
  std::vector<std::pair<plat::LogType, std::string>> Lines() const {
    std::lock_guard lk(mu_);
    return lines_;
  }
  size_t Count() const {
    std::lock_guard lk(mu_);
    return lines_.size();
  }
  // How many lines of this type read exactly `message`.
  int Count(const std::string& message, plat::LogType type) const {
    int n = 0;
    for (const std::string& m : Of(type)) n += m == message;
    return n;
  }
  void Clear() {
    std::lock_guard lk(mu_);
    lines_.clear();
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::pair<plat::LogType, std::string>> lines_;
  int token_ = 0;
};
