// One queued notification of the AdMob adapter: the callback and the bool it is run with.
#pragma once

#include <functional>

struct AdmobCallBackUtil {
  bool param = false;
  // Run on the main loop with `param` and the adapter's current reward type.
  std::function<void(bool, int)> call;
};
