/*
 * Helpers for bit masks, generated ids, optional string dictionaries and tolerance checks.
 * SetRIdFromid builds an id through GetUtilRandom and GetUtil, and GetIdFromRid undoes it by
 * cutting at the first dollar sign, which works as long as the id itself has none. The comparisons
 * are strict, so a difference equal to the tolerance does not count as a match.
 */
#include "utils/MyUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Random.h"
#include "utils/UtilsTime.h"

// bit is a mask, not a position. The early return makes plain arithmetic work for a single-bit
// mask: state 5 with mask 2 becomes 7, and setting it again leaves 7 rather than giving 9.
void MyUtils::SetBit(int& state, int bit, bool flag) {
  if (IsBit(state, bit) == flag) return;
  if (flag)
    state += bit;
  else
    state -= bit;
}

int64_t MyUtils::SystemTime() { return UtilsTime::GetNowMilSecond(); }

std::string MyUtils::GetIdFromRid(const std::string& rid) {
  size_t cut = rid.find('$');
  return cut == std::string::npos ? rid : rid.substr(0, cut);
}

std::string MyUtils::SetRIdFromid(const std::string& id, int length) {
  std::string out = id + "$";
  for (int i = 0; i < length; ++i) out += GetUtilRandom(true);
  return out;
}

std::string MyUtils::GetUtilRandom(bool lower) { return GetUtil(plat::Random::Range(0, 26), lower); }

std::string MyUtils::GetUtil(int index, bool lower) {
  char c = utils[static_cast<size_t>(std::clamp(index, 0, 25))];
  return std::string(1, lower ? c : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

std::string MyUtils::GetValueFromDictionaryString(const std::map<std::string, std::string>* d, const std::string& key,
                                                  const std::string& defaultValue) {
  if (!d) return defaultValue;
  auto it = d->find(key);
  // A key stored with an empty text gives that text, not the default.
  return it == d->end() ? defaultValue : it->second;
}

void MyUtils::SetValueFromDictionaryString(std::map<std::string, std::string>* d, const std::string& key,
                                           const std::string& value) {
  if (d) (*d)[key] = value;
}

bool MyUtils::angleCompare(float a1, float a2) {
  float diff = std::fabs(a1 - a2);
  // 358 and 1 differ by 357, which is 3 away from 360, so they match.
  return diff < 5.0f || std::fmod(std::fabs(diff - 360.0f), 360.0f) < 5.0f;
}

bool MyUtils::isEqual(const Vector3& a, const Vector3& b, float wucha) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) < wucha;
}

bool MyUtils::isEqual(const Vector2& a, const Vector2& b, float wucha) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy) < wucha;
}
