/*
 * Checks links before passing them to an opener, and keeps a process-wide record of links,
 * intents, shares and copied text. The acting calls write into one mutex-guarded Records object,
 * and the getters return copies taken under the same lock. OpenURL records an accepted link before
 * it tries to start anything, so its count tells what was accepted, not what opened. ShareText
 * goes through CopyToClipboard and stores its answer. The reference from settings() is not covered
 * by the lock.
 */
#include "platform/DeviceServices.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Application.h"
#include "platform/Log.h"

extern char** environ;

namespace plat {
namespace {
// The mutex guards all the other fields. It is not recursive, so a method holding it must not call
// another one that locks it.
struct Records {
  std::mutex mu;
  std::string lastLink;
  int opened = 0;
  int refused = 0;
  DeviceServices::Intent lastIntent;
  int intents = 0;
  std::string lastShared;
  int shares = 0;
  bool shareCopied = false;
  std::string clipboard;
  std::string appId;
};
// Allocated once and not deleted, so the records can still be used while static objects are
// destroyed at exit.
Records& R() {
  static Records* r = new Records();
  return *r;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Starts the opener with the link as its only argument; the child is reaped by a detached waiter so it never
// lingers as a zombie.
bool Spawn(const std::string& program, const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // argv needs writable char pointers, so the const arguments are copied first. The copies have to
  // live until posix_spawnp returns.
  std::string prog = program, arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so strerror takes rc and not errno.
  if (rc != 0) {
    Debug::LogError("打开链接失败: " + program + ": " + std::strerror(rc));
    return false;
  }
  // The thread outlives this call and therefore captures pid by value. waitpid is repeated when a
  // signal interrupts it, otherwise the child would stay unreaped.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}
}  // namespace

DeviceServices::Settings& DeviceServices::settings() {
  static Settings s;
  return s;
}

// An allow-list: http or https with a host, or mailto with an address; after the scheme only the characters a
// URI may hold unescaped (RFC 3986 unreserved and reserved) and well-formed percent escapes.
bool DeviceServices::IsOpenableLink(const std::string& url) {
  if (url.size() > kMaxLinkBytes) return false;
  const bool web = StartsWith(url, "https://") || StartsWith(url, "http://");
  const bool mail = StartsWith(url, "mailto:");
  if (!web && !mail) return false;
  const size_t rest = web ? url.find("//") + 2 : 7;
  if (url.size() == rest) return false;
  static const std::string kAllowed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=";
  for (size_t i = rest; i < url.size(); ++i) {
    const char c = url[i];
    if (c == '%') {
      if (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(url[i + 2])))
        return false;
      // Skips the two digits; the loop's ++i then moves past the last of them.
      i += 2;
      continue;
    }
    if (kAllowed.find(c) == std::string::npos) return false;
  }
  if (web) {
    // A host must follow the slashes: not empty, not starting with a delimiter.
    const char first = url[rest];
    if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
  } else if (url[rest] == '?') {
    return false;  // a mail link names an address
  }
  return true;
}

bool DeviceServices::OpenURL(const std::string& url) {
  if (!IsOpenableLink(url)) {
    {
      std::lock_guard lk(R().mu);
      ++R().refused;
    }
    // Only the start of a refused link is logged: it may be long or carry control characters.
    std::string shown = url.substr(0, 64);
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    Debug::LogError("拒绝打开链接: \"" + shown + (url.size() > 64 ? "...\"" : "\""));
    return false;
  }
  {
    std::lock_guard lk(R().mu);
    ++R().opened;
    R().lastLink = url;
  }
  Debug::Log("OpenURL: " + url);
  // With spawning off, true means only that the link was accepted and recorded.
  if (!settings().spawnLinks) return true;
  // The window library's opener hands the link to the desktop (or the phone) without a shell.
  if (settings().opener == "xdg-open") {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Debug::LogError("打开链接失败: " + std::string(SDL_GetError()));
    return false;
  }
  return Spawn(settings().opener, url);
}

std::string DeviceServices::lastOpenedLink() {
  std::lock_guard lk(R().mu);
  return R().lastLink;
}
int DeviceServices::openedLinkCount() {
  std::lock_guard lk(R().mu);
  return R().opened;
}
int DeviceServices::refusedLinkCount() {
  std::lock_guard lk(R().mu);
  return R().refused;
}

void DeviceServices::StartActivity(const Intent& intent) {
  {
    std::lock_guard lk(R().mu);
    R().lastIntent = intent;
    ++R().intents;
  }
  Debug::Log("StartActivity: action=" + intent.action + " data=" + intent.data +
             (intent.package.empty() ? std::string() : " package=" + intent.package));
}
DeviceServices::Intent DeviceServices::lastIntent() {
  std::lock_guard lk(R().mu);
  return R().lastIntent;
}
int DeviceServices::intentCount() {
  std::lock_guard lk(R().mu);
  return R().intents;
}

bool DeviceServices::ShareText(const std::string& content, const std::string& chooserTitle) {
  Debug::Log("Share (" + chooserTitle + "): " + content);
  // Must come before the lock below: CopyToClipboard takes the same mutex and would deadlock
  // inside it. The share is counted even when the copy fails.
  const bool copied = CopyToClipboard(content);
  std::lock_guard lk(R().mu);
  R().lastShared = content;
  ++R().shares;
  R().shareCopied = copied;
  return copied;
}
bool DeviceServices::lastShareCopied() {
  std::lock_guard lk(R().mu);
  return R().shareCopied;
}

bool DeviceServices::CopyToClipboard(const std::string& text) {
  // SDL's clipboard is used only once its video subsystem is up. If SDL refuses the text, the
  // function returns early and clipboardText keeps the previous one.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0) {
    Debug::LogWarning(std::string("clipboard: ") + SDL_GetError());
    return false;
  }
  std::lock_guard lk(R().mu);
  R().clipboard = text;
  return true;
}
std::string DeviceServices::clipboardText() {
  std::lock_guard lk(R().mu);
  return R().clipboard;
}
std::string DeviceServices::lastSharedText() {
  std::lock_guard lk(R().mu);
  return R().lastShared;
}
int DeviceServices::shareCount() {
  std::lock_guard lk(R().mu);
  return R().shares;
}

std::string DeviceServices::applicationIdentifier() {
  std::lock_guard lk(R().mu);
  // An identifier that was set wins. Otherwise one is built from the letters and digits of the
  // product name in lower case: "My Game 2" gives "com.brainpuzzle.mygame2", and a name with none
  // of them ends in "game".
  if (!R().appId.empty()) return R().appId;
  std::string id;
  for (char ch : Application::productName()) {
    auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c)) id += static_cast<char>(std::tolower(c));
  }
  return "com.brainpuzzle." + (id.empty() ? std::string("game") : id);
}
// Setting an empty string brings back the identifier derived from the product name.
void DeviceServices::applicationIdentifier(const std::string& id) {
  std::lock_guard lk(R().mu);
  R().appId = id;
}

// Clears the counts and last values but leaves appId and the settings as they are.
void DeviceServices::ResetRecords() {
  std::lock_guard lk(R().mu);
  R().lastLink.clear();
  R().opened = R().refused = 0;
  R().lastIntent = {};
  R().intents = 0;
  R().lastShared.clear();
  R().shares = 0;
  R().shareCopied = false;
  R().clipboard.clear();
}

}  // namespace plat
