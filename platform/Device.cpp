/*
 * Records each vibration request in two process-wide atomics and logs it; tests can read and reset
 * them.
 */
#include "platform/Device.h"

#include <atomic>
#include <string>

#include "platform/Log.h"

namespace plat {
namespace {
// Each is atomic alone: a reader may see the new count with the old length.
std::atomic<int> g_count{0};
std::atomic<int> g_lastMs{0};
}  // namespace

void Device::Vibrate(int milliseconds) {
  if (milliseconds < 0) milliseconds = 0;
  g_count.fetch_add(1);
  g_lastMs.store(milliseconds);
  Debug::Log("vibrate " + std::to_string(milliseconds) + " ms");
}

int Device::VibrateCount() { return g_count.load(); }
int Device::LastVibrateMilliseconds() { return g_lastMs.load(); }
void Device::ResetVibrateCount() {
  g_count.store(0);
  g_lastMs.store(0);
}

}  // namespace plat
