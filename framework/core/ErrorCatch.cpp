#include "framework/core/ErrorCatch.h"

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {
// Our own writes may log; those lines must not feed back into the collector.
thread_local bool t_inside = false;
}  // namespace

std::string ErrorCatch::LogPath() { return plat::Application::persistentDataPath() + "/log.txt"; }
std::string ErrorCatch::CacheKey() { return plat::Application::productName() + "_cache"; }

void ErrorCatch::Init() {
  t_inside = true;
  if (!plat::Files::Exists(LogPath())) plat::Files::Append(LogPath(), "");
  {
    std::lock_guard lk(mu_);
    str = plat::PlayerPrefs::GetString(CacheKey(), "");
  }
  t_inside = false;
  if (listener_ == 0) {
    listener_ = plat::Debug::AddListener([this](const std::string& m, const std::string& st, plat::LogType type) {
      if (type == plat::LogType::Error || type == plat::LogType::Exception) OnLog(m, st);
    });
  }
}

void ErrorCatch::OnLog(const std::string& message, const std::string& stack) {
  if (t_inside) return;
  t_inside = true;
  std::string snapshot;
  {
    std::lock_guard lk(mu_);
    str += message + "\n" + stack;
    snapshot = str;
  }
  // Stored outside the lock: the store has a lock of its own and may log while holding it.
  plat::PlayerPrefs::SetString(CacheKey(), snapshot);
  t_inside = false;
}

std::string ErrorCatch::Pending() {
  std::lock_guard lk(mu_);
  return str;
}

void ErrorCatch::Update() {
  std::string take;
  {
    std::lock_guard lk(mu_);
    if (str.empty()) return;
    take.swap(str);
  }
  t_inside = true;
  plat::Files::Append(LogPath(), take);
  plat::PlayerPrefs::SetString(CacheKey(), "");
  t_inside = false;
}

void ErrorCatch::OnDestroy() {
  if (listener_) plat::Debug::RemoveListener(listener_);
  listener_ = 0;
}
