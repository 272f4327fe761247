// The system share sheet for plain text.
#pragma once

#include <string>

class ShareAndroidTool {
 public:
  // Opens the chooser titled `selecteAppContent` for `content`; a failure is logged at error level.
  static void ShareText(const std::string& content, const std::string& selecteAppContent);
};
