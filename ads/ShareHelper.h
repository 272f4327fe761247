// Sharing a text about the game: title, content and link on three lines.
#pragma once

#include <string>
#include <vector>

class ShareHelper {
 public:
  // The picture path is not used.
  static void Share(const std::string& title, const std::string& content, const std::string& url,
                    const std::string& imgPath = "");
  // Shares "title\ncontent\nurl" through the share sheet; failures are logged.
  static void ShareAndroid(const std::string& title, const std::string& content, const std::string& url,
                           const std::vector<unsigned char>& imgData = {});
  // The text ShareAndroid hands to the share sheet.
  static std::string ShareTextOf(const std::string& title, const std::string& content, const std::string& url);
  // Picture sharing exists only on the other platform.
  static void ShareImgIOS(const std::string& title, const std::string& content, const std::string& link,
                          const std::string& picture);
};
