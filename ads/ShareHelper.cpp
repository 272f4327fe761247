/*
 * Joins title, content and link into one text and passes it to the system share sheet; the picture
 * arguments are ignored.
 */
#include "ads/ShareHelper.h"

#include <exception>

#include "ads/ShareAndroidTool.h"
#include "platform/Log.h"

void ShareHelper::Share(const std::string& title, const std::string& content, const std::string& url,
                        const std::string&) {
  ShareAndroid(title, content, url);
}

std::string ShareHelper::ShareTextOf(const std::string& title, const std::string& content, const std::string& url) {
  // Empty parts keep their line breaks: "A", "" and "u" give "A\n\nu".
  return title + "\n" + content + "\n" + url;
}

void ShareHelper::ShareAndroid(const std::string& title, const std::string& content, const std::string& url,
                               const std::vector<unsigned char>&) {
  try {
    // ShareText catches its own exceptions, so the handlers here cover building the text and its
    // arguments.
    ShareAndroidTool::ShareText(ShareTextOf(title, content, url), "share to:");
  } catch (const std::exception& e) {
    plat::Debug::LogError(std::string("ShareAndroid: ") + e.what());
  } catch (...) {
    plat::Debug::LogError("ShareAndroid: unknown failure");
  }
}

void ShareHelper::ShareImgIOS(const std::string&, const std::string&, const std::string&, const std::string&) {
  plat::Debug::LogError("没有适用于安卓平台的方法");
}
