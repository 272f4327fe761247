// Collects engine log lines during a test, with the echo to stderr muted.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

class LogCapture {
 public:
  LogCapture() {
    plat::Debug::SetEcho(false);
    token_ = plat::Debug::AddListener(
        [this](const std::string& m, const std::string&, plat::LogType t) { lines.emplace_back(t, m); });
  }
  ~LogCapture() { plat::Debug::RemoveListener(token_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::pair<plat::LogType, std::string>> lines;

 private:
  int token_ = 0;
};
