// Collects the engine log lines written while a test runs (the stderr echo is muted).
#pragma once
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

// Stores each message with its type in order of arrival. The listener and all the readers take the
// same mutex, so lines may come from other threads while a test counts them.
class LogCapture {
 public:
  LogCapture() {
    plat::Debug::SetEcho(false);
    // The listener holds `this`, so it must be removed before the object goes; the destructor does
    // that with the token.
    token_ = plat::Debug::AddListener([this](const std::string& m, const std::string&, plat::LogType t) {
      std::lock_guard<std::mutex> lk(mu_);
      lines_.push_back({t, m});
    });
  }
  ~LogCapture() { plat::Debug::RemoveListener(token_); }
  int Count(const std::string& message, plat::LogType type) {
    std::lock_guard<std::mutex> lk(mu_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
      return l.first == type && l.second == message;
    }));
  }
  size_t Size() {
    std::lock_guard<std::mutex> lk(mu_);
    return lines_.size();
  }
  void Clear() {
    std::lock_guard<std::mutex> lk(mu_);
    lines_.clear();
  }

 private:
  int token_ = 0;
  std::mutex mu_;
  std::vector<std::pair<plat::LogType, std::string>> lines_;
};
