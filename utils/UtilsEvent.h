// The system-wide way of raising an optional callback: nothing happens when it is not set.
#pragma once

#include <utility>

class UtilsEvent {
 public:
  template <typename F, typename... Args>
  static void Excute(const F& action, Args&&... args) {
    if (!action) return;
    F copy = action;  // the callback may replace the field it came from while it runs
    copy(std::forward<Args>(args)...);
  }
};
