/*
 * Shortens a counter's text by cutting the thousands, never rounding them.
 */
#include "utils/UtilsNumber.h"

std::string UtilsNumber::GetFormatNumber(int64_t number) {
  if (number > 1000) return std::to_string(number / 1000) + "K";
  return std::to_string(number);
}
