// The engine log: plain, warning, error, exception and assert lines, with listeners callable from any thread.
#pragma once
#include <functional>
#include <string>

namespace plat {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogListener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

class Debug {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::string& message);
  static void LogAssert(const std::string& message);
  static void Write(LogType type, const std::string& message);
  // A line of normal operation (ad network chatter, downloads, saves): kept in the log at its level like any
  // other, but echoed to stderr only when verbose.
  static void Routine(LogType type, const std::string& message);

  // Listeners run on the thread that logged; they must do their own locking. Returns a token for removal.
  static int AddListener(LogListener listener);
  static void RemoveListener(int token);

  // Lines are echoed to stderr unless muted (tests mute the echo and read lines through a listener). Without
  // verbose, only warnings and worse that are not routine reach stderr: what a user should act on.
  static void SetEcho(bool echo);
  static void SetVerbose(bool verbose);
};

}  // namespace plat
