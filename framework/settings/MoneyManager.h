// The player's money by type, kept in the preference store in the integer-table form. Changes are raised
// on OnMoneyChange and announced on EventDispatcher (EventKey::OnMoneyChange, payload std::vector<int>
// {type, signed amount}); they are written only by Save.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "utils/SingerObject.h"

enum class MoneyType : int { Money1 = 0 };

class MoneyManager : public SingerObject<MoneyManager> {
 public:
  inline static const std::string CacheSuffix = "_Moneys";
  static std::string CacheName();

  std::map<int, int> moneys;
  std::function<void(int type, int amount)> OnMoneyChange;

  void Init();
  // 0 for a type never stored.
  int GetMoney(MoneyType typ = MoneyType::Money1) const;
  bool IsEnoughMoney(int value, MoneyType typ = MoneyType::Money1) const;
  void AddMoney(int value, MoneyType typ = MoneyType::Money1);
  // False, and nothing changed, when there is not enough.
  bool UseMoney(int value, MoneyType typ = MoneyType::Money1);
  void Save();

 private:
  void Announce(int typ, int amount);
};
