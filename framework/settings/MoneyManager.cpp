/*
 * Keeps integer balances in a map that Init loads and Save writes back. Adding and spending change
 * the map first and then announce the signed amount, so a listener that reads the balance sees the
 * new one.
 */
#include "framework/settings/MoneyManager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "framework/data/UtilsTableData.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventKey.h"
#include "platform/Application.h"

namespace {
// Amounts saturate instead of wrapping, so a huge reward cannot turn a balance negative.
int SaturatingAdd(int a, int b) {
  // Summed in 64 bits so the addition itself cannot overflow: 2147483647 + 1 becomes 2147483648
  // and is clamped back to 2147483647.
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

std::string MoneyManager::CacheName() { return plat::Application::productName() + CacheSuffix; }

// Replaces the whole map, so changes made since the last Save are lost.
void MoneyManager::Init() { moneys = UtilsTableData::GetIntIntDatasFromCache(CacheName()); }

int MoneyManager::GetMoney(MoneyType typ) const {
  auto it = moneys.find(static_cast<int>(typ));
  return it == moneys.end() ? 0 : it->second;
}

bool MoneyManager::IsEnoughMoney(int value, MoneyType typ) const { return GetMoney(typ) >= value; }

void MoneyManager::AddMoney(int value, MoneyType typ) {
  const int t = static_cast<int>(typ);
  moneys[t] = SaturatingAdd(GetMoney(typ), value);
  Announce(t, value);
}

bool MoneyManager::UseMoney(int value, MoneyType typ) {
  if (GetMoney(typ) < value) return false;
  const int t = static_cast<int>(typ);
  // INT_MIN has no positive counterpart in an int, so INT_MAX stands in for its negation.
  moneys[t] = SaturatingAdd(GetMoney(typ), value == INT_MIN ? INT_MAX : -value);
  Announce(t, value == INT_MIN ? INT_MAX : -value);
  return true;
}

void MoneyManager::Save() { UtilsTableData::SaveDatas(CacheName(), moneys); }

void MoneyManager::Announce(int typ, int amount) {
  if (OnMoneyChange) OnMoneyChange(typ, amount);
  EventDispatcher::inst().DispatchEvent(EventKey::OnMoneyChange, std::vector<int>{typ, amount});
}
