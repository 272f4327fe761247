// The weight puzzles as authored: balances with the items in each pan and the side that goes down, grouped by
// complexity. Field names are the JSON keys of the level file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// State of one balance: which pan is heavier.
enum class WeightType : int32_t { Left = 0, Same = 1, Right = 2 };

// ">", "=" or "<" for a state.
const char* WeightTypeSign(WeightType t);

struct BalanceData {
  std::vector<int32_t> left{1};
  std::vector<int32_t> right{2};
  WeightType weight = WeightType::Left;

  // The pans exchanged, and with them the heavier side (a level balance stays level).
  void Mirror();
  // "1+2>3": the left items joined by "+", the sign, the right items.
  std::string Text() const;
  bool operator==(const BalanceData&) const = default;
};

struct WeightLvlUnitData {
  // Item number of the right answer.
  int32_t weight = 0;
  std::vector<BalanceData> list{BalanceData{}};

  // The balances as the editor lists them: "1+2>3,2=4".
  std::string Text() const;
  bool operator==(const WeightLvlUnitData&) const = default;
};

struct WeightLvlData {
  std::vector<WeightLvlUnitData> balances;
  bool operator==(const WeightLvlData&) const = default;
};

struct WeightGameLvls {
  std::vector<WeightLvlData> lvls;
};

// Readers fill what is present and readable and keep a new record's value for the rest, so a partly broken
// file still loads what it can.
void from_json(const nlohmann::ordered_json& j, BalanceData& b);
void from_json(const nlohmann::ordered_json& j, WeightLvlUnitData& u);
void from_json(const nlohmann::ordered_json& j, WeightLvlData& d);
void from_json(const nlohmann::ordered_json& j, WeightGameLvls& g);
void to_json(nlohmann::ordered_json& j, const BalanceData& b);
void to_json(nlohmann::ordered_json& j, const WeightLvlUnitData& u);
void to_json(nlohmann::ordered_json& j, const WeightLvlData& d);
void to_json(nlohmann::ordered_json& j, const WeightGameLvls& g);

// Balances from their text form "1+2>3,2=4"; nullopt when the text is not of that form.
std::optional<std::vector<BalanceData>> ParseWeightBalances(const std::string& text);

// The level file's text: one puzzle per line, so that a change to one puzzle is one changed line.
std::string WeightLvlsText(const WeightGameLvls& lvls);
