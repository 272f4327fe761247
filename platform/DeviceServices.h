// Phone services on the desktop: the link opener (xdg-open, started without a shell, for plain web and mail
// links only), store intents (logged and counted), the share sheet (the shared text goes to the clipboard),
// the clipboard, and the application's identifier. Main thread.
#pragma once

#include <string>

namespace plat {

class DeviceServices {
 public:
  struct Settings {
    // When false no program is started: the link is only recorded (tests, headless runs).
    bool spawnLinks = true;
    // Program that opens a link; found on PATH.
    std::string opener = "xdg-open";
  };
  static Settings& settings();

  struct Intent {
    std::string action;
    std::string data;
    std::string package;  // empty: any app that handles the data
  };

  // Longest link handed to the opener.
  static constexpr size_t kMaxLinkBytes = 2048;
  // True for an http:// or https:// link with something after the scheme, no spaces or control characters,
  // at most kMaxLinkBytes long.
  static bool IsOpenableLink(const std::string& url);
  // Opens the link in the desktop's browser. A refused link or a failed start is logged and gives false.
  static bool OpenURL(const std::string& url);
  // Last accepted link, and the number of links accepted / refused since the last ResetRecords.
  static std::string lastOpenedLink();
  static int openedLinkCount();
  static int refusedLinkCount();

  // An activity intent (a store page): logged and recorded; there is no store app to start here.
  static void StartActivity(const Intent& intent);
  static Intent lastIntent();
  static int intentCount();

  // The share sheet for plain text: logged and recorded, and the text is put on the clipboard. True when it
  // got there (lastShareCopied keeps the answer). Telling the player is the caller's job.
  static bool ShareText(const std::string& content, const std::string& chooserTitle);
  static std::string lastSharedText();
  static int shareCount();
  static bool lastShareCopied();

  // Puts the text on the desktop's clipboard. Without a video subsystem (headless runs, tests) there is no
  // desktop clipboard: the text is kept in the process only. A refusal by the desktop is logged and gives
  // false. clipboardText is the last text copied.
  static bool CopyToClipboard(const std::string& text);
  static std::string clipboardText();

  // The application's identifier on the device (its package name).
  static std::string applicationIdentifier();
  static void applicationIdentifier(const std::string& id);

  static void ResetRecords();
};

}  // namespace plat
