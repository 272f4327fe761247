// A shipped text resource as loaded through AssetsManager.
#pragma once
#include <string>

struct TextAsset {
  std::string text;
};
