// Decides the language of a first start from the device's language.
#pragma once
#include <functional>

#include "framework/language/LanguageType.h"
#include "platform/DeviceLanguage.h"
#include "utils/SingerObject.h"

class LanguageChecker : public SingerObject<LanguageChecker> {
 public:
  // The detected language (set by Init).
  LanguageType lt = LanguageType::EN;
  // When set, replaces detection.
  std::function<LanguageType()> GetLanguageType;

  void Init();

  // The table language for a device language; EN for every language without a column (no device
  // language gives FLB or YD).
  static LanguageType FromSystemLanguage(plat::SystemLanguage language);
};
