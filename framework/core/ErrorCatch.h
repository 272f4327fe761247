// Collects error and exception log lines (from any thread) and appends them to "log.txt" in the data folder.
#pragma once

#include <mutex>
#include <string>

#include "utils/SingerMonoObject.h"

class ErrorCatch : public SingerMonoObject<ErrorCatch> {
  PLAT_COMPONENT(ErrorCatch)
 public:
  ErrorCatch() = default;
  ErrorCatch(const ErrorCatch&) : SingerMonoObject<ErrorCatch>() {}
  void Init();
  static std::string LogPath();
  static std::string CacheKey();
  std::string Pending();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnLog(const std::string& message, const std::string& stack);
  std::mutex mu_;
  std::string str;
  int listener_ = 0;
};
