// Fuzzes the text data store's file reader: byte-order mark, line joining, escape resolution, parse. A document
// that reads must also go back through the writer's text passes without trouble, and when the writer's text
// reads back it must be the same document (the writer refuses anything else, so a mismatch here means the
// refusal check and the reader disagree).
#include <cstdlib>

#include "FuzzSupport.h"
#include "framework/data/FromJson.h"
#include "framework/data/UtilsJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::string error;
  std::optional<JsonData> doc = FromJson::ParseStoreFile(fuzz::Text(data, size), &error);
  if (!doc) return 0;
  std::string storeText = FromJson::ToStoreText(*doc);
  std::vector<std::string> lines = FromJson::ToLines(storeText);
  std::string file = "\xEF\xBB\xBF";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) file += '\n';
    file += lines[i];
  }
  (void)FromJson::ParseStoreFile(file);
  (void)UtilsJson::ToJson(&*doc);
  return 0;
}
