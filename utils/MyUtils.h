// Bit flags, random ids and letters, string-dictionary access, angle and point comparison.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/Scene.h"
#include "utils/IntVector.h"

class MyUtils {
 public:
  inline static const std::string POSITION_LEFT = "left";
  inline static const std::string POSITION_RIGHT = "right";
  inline static const std::string POSITION_CENTER = "center";
  inline static const std::string POSITION_TOP = "top";
  inline static const std::string POSITION_BOTTOM = "bottom";
  inline static const std::string POSITION_FOWARD = "foward";
  inline static const std::string POSITION_BACK = "back";
  inline static const std::string utils = "abcdefghijklmnopqrstuvwxyz";
  inline static const std::string nums = "0123456789";

  // True when every bit of `bit` is set in `state`.
  static bool IsBit(int state, int bit) { return (state | bit) == state; }
  // Adds or subtracts `bit` when its current presence differs from `flag`.
  static void SetBit(int& state, int bit, bool flag);

  // Milliseconds of the local wall clock, as UtilsTime::GetNowMilSecond.
  static int64_t SystemTime();

  // The part of `rid` before the first "$" (all of it when there is none).
  static std::string GetIdFromRid(const std::string& rid);
  // `id` + "$" + `length` random lower-case letters.
  static std::string SetRIdFromid(const std::string& id, int length);
  // One random letter; upper-case unless `lower`.
  static std::string GetUtilRandom(bool lower);
  // The letter at `index` clamped to [0, 25]; upper-case unless `lower`.
  static std::string GetUtil(int index, bool lower);

  // d[key] when the dictionary is present and holds the key; else `defaultValue`.
  static std::string GetValueFromDictionaryString(const std::map<std::string, std::string>* d, const std::string& key,
                                                  const std::string& defaultValue);
  static std::string GetValueFromDictionaryString(const std::map<std::string, std::string>& d, const std::string& key,
                                                  const std::string& defaultValue) {
    return GetValueFromDictionaryString(&d, key, defaultValue);
  }
  // Replaces or adds the entry; nothing for an absent dictionary.
  static void SetValueFromDictionaryString(std::map<std::string, std::string>* d, const std::string& key,
                                           const std::string& value);
  static void SetValueFromDictionaryString(std::map<std::string, std::string>& d, const std::string& key,
                                           const std::string& value) {
    SetValueFromDictionaryString(&d, key, value);
  }

  // Angles in degrees within 5 of each other, also across the 0/360 seam.
  static bool angleCompare(float a1, float a2);
  // Points closer than the tolerance `wucha`.
  static bool isEqual(const Vector3& a, const Vector3& b, float wucha);
  static bool isEqual(const Vector2& a, const Vector2& b, float wucha);

  // The component of kind T on obj, added when missing; nothing for an absent object.
  template <typename T>
  static T* MayCompenont(plat::GameObject* obj) {
    if (!obj) return nullptr;
    if (T* t = obj->GetComponent<T>()) return t;
    return obj->AddComponent<T>();
  }
};
