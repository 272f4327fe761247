/*
 * Sends each log line to stderr and to the registered listeners. The logging calls end in
 * WriteLine, which reads the listeners and the echo flags under one mutex, then prints and calls
 * out with the mutex released. Listeners get the line whatever the echo and verbose settings are.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace plat {
namespace {
std::mutex& Mu() {
  static std::mutex m;
  return m;
}
std::map<int, LogListener>& Listeners() {
  static std::map<int, LogListener> l;
  return l;
}
int g_next = 1;
bool g_echo = true;
bool g_verbose = true;  // programs turn it off for normal play; tests and tools see every line
const char* Tag(LogType t) {
  switch (t) {
    case LogType::Error: return "E";
    case LogType::Assert: return "A";
    case LogType::Warning: return "W";
    case LogType::Log: return "I";
    case LogType::Exception: return "X";
  }
  return "?";
}
}  // namespace

namespace {
void WriteLine(LogType type, const std::string& message, bool routine) {
  std::vector<LogListener> snapshot;
  bool echo;
  {
    std::lock_guard<std::mutex> lk(Mu());
    // Copied so that a listener can itself log, or add and remove listeners, without deadlocking
    // on the non-recursive mutex; one removed meanwhile may still get this line.
    for (auto& [k, v] : Listeners()) snapshot.push_back(v);
    // With verbose off, a Warning from Write is echoed, but a Warning from Routine, or a Log line
    // from either, is not.
    echo = g_echo && (g_verbose || (!routine && type != LogType::Log));
  }
  if (echo) std::fprintf(stderr, "[%s] %s\n", Tag(type), message.c_str());
  for (auto& l : snapshot) l(message, std::string(), type);
}
}  // namespace

void Debug::Write(LogType type, const std::string& message) { WriteLine(type, message, false); }
void Debug::Routine(LogType type, const std::string& message) { WriteLine(type, message, true); }
void Debug::SetVerbose(bool verbose) {
  std::lock_guard<std::mutex> lk(Mu());
  g_verbose = verbose;
}

void Debug::Log(const std::string& m) { Write(LogType::Log, m); }
void Debug::LogWarning(const std::string& m) { Write(LogType::Warning, m); }
void Debug::LogError(const std::string& m) { Write(LogType::Error, m); }
void Debug::LogException(const std::string& m) { Write(LogType::Exception, m); }
void Debug::LogAssert(const std::string& m) { Write(LogType::Assert, m); }

int Debug::AddListener(LogListener listener) {
  std::lock_guard<std::mutex> lk(Mu());
  // Tokens count up from 1, so the map yields listeners in the order they were added.
  int t = g_next++;
  Listeners()[t] = std::move(listener);
  return t;
}
void Debug::RemoveListener(int token) {
  std::lock_guard<std::mutex> lk(Mu());
  Listeners().erase(token);
}
void Debug::SetEcho(bool echo) {
  std::lock_guard<std::mutex> lk(Mu());
  g_echo = echo;
}

}  // namespace plat
