// Fuzzes the readers of downloaded bytes: the picture header check (whole buffer against growing prefixes)
// and the two remote tables: the parameter table and the promotion table.
// Built by fuzz/CMakeLists.txt (scripts/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "ads/InterpolateNew.h"
#include "ads/NetParamsList.h"
#include "platform/net/PictureHeader.h"

using namespace plat::net;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  PictureVerdict whole = InspectPicture(data, size, 4096);
  if (whole.check == PictureCheck::Ok &&
      (whole.info.width < 1 || whole.info.width > 4096 || whole.info.height < 1 || whole.info.height > 4096))
    std::abort();
  // Fed in growing pieces, the reader must reach the same verdict as on the whole buffer.
  PictureHeaderReader reader(4096);
  PictureVerdict step;
  for (size_t n = 1; n <= size && step.check == PictureCheck::NeedMore; n += 1 + n / 7) step = reader.Read(data, n);
  if (step.check == PictureCheck::NeedMore) step = reader.Read(data, size);
  if (step.check == PictureCheck::NeedMore) step.check = PictureCheck::Refused;
  if (step.check != whole.check || step.info.width != whole.info.width || step.info.height != whole.info.height)
    std::abort();

  std::string text(reinterpret_cast<const char*>(data), size);
  (void)NetParamsList::Parse(text);
  if (std::optional<InterpolateNewList> promo = InterpolateNewList::Parse(text))
    for (const auto& row : promo->list) {
      (void)row.IsFilteredIn(row.id);
      (void)row.HasPos(0);
    }
  return 0;
}
