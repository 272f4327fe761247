#include "ads/ShareAndroidTool.h"

#include <exception>

#include "platform/DeviceServices.h"
#include "platform/Log.h"

void ShareAndroidTool::ShareText(const std::string& content, const std::string& selecteAppContent) {
  try {
    // action ACTION_SEND, extra EXTRA_TEXT = content, type text/plain, wrapped in a chooser.
    plat::DeviceServices::ShareText(content, selecteAppContent);
  } catch (const std::exception& e) {
    plat::Debug::LogError(std::string("ShareText: ") + e.what());
  } catch (...) {
    plat::Debug::LogError("ShareText: unknown failure");
  }
}
