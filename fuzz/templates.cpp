// Fuzzes screen templates: arbitrary JSON instantiated as a template with every component type of the game
// linked in (each registers itself), then the scene torn down. Loading must log what does not fit and never crash.
#include "FuzzSupport.h"
#include "platform/Engine.h"
#include "platform/ui/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    fuzz::Init();
    return true;
  }();
  (void)ready;
  plat::Json doc = plat::Json::parse(fuzz::Text(data, size), nullptr, false);
  if (doc.is_discarded()) return 0;
  plat::Engine::Reset();
  (void)plat::Templates::InstantiateJson(doc, "fuzz/input");
  plat::Engine::Reset();
  return 0;
}
