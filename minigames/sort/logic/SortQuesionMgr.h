// Questions of the ordering game: three to six distinct numbers (whole, negative or fractions) to pop in
// ascending order.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "minigames/core/logic/CalGameQustionBaseMgr.h"
#include "platform/Random.h"
#include "twentyfour/FenShu.h"

enum class EasySortType : int32_t { ZhengShu, Max };
enum class NormalSortType : int32_t { ZhengShu, FuShu, Max };
enum class HardSortType : int32_t { ZhengShu, FuShu, FenShu, Max };

// A range of integers; pools take lowest..highest - 1, counts lowest..highest.
using SortZone = std::pair<int, int>;

class SortQuesionMgr : public CalGameQustionBaseMgr {
 public:
  SortQuesionMgr();

  // The pool of the easiest difficulty (0..9).
  std::vector<int> veList;

  static const std::vector<float> nTypeRate;
  static const std::vector<float> hTypeRate;

  // Pool ranges: lower end included, upper end excluded.
  static constexpr SortZone veZone{0, 10};
  static constexpr SortZone ezhengShuZone{0, 40};
  static constexpr SortZone nzhengShuZone{0, 80};
  static constexpr SortZone nfuShuZone{-40, 50};
  static constexpr SortZone hzhengShuZone{20, 100};
  static constexpr SortZone hfuShuZone{-60, 70};
  // How many numbers a question has: both ends included.
  static constexpr SortZone veCountZone{3, 4};
  static constexpr SortZone eCountZone{4, 5};
  static constexpr SortZone nCountZone{5, 5};
  static constexpr SortZone hCountZone{5, 5};

  // Built on first use and kept for the process; shuffled in place whenever a question draws from them.
  static std::vector<int> eListZ, nListZ, nListF, hListZ, hListF;
  // The 28 fractions between 0 and 1, shared by every question that draws them (never pooled).
  static std::vector<std::shared_ptr<FenShu>> hlistFenShu;

  // A float r from 0 to typeRates[max - start - 1]; start + the first i with r < typeRates[i], else
  // start + max - 1.
  static int getType(const std::vector<float>& typeRates, int max, int start);
  // Swaps each of the first min(size, 6) positions with a uniformly chosen position of the whole list.
  template <typename T>
  static void getRandomFromArray(std::vector<T>& list);
  static double ValueOf(const FenShu& fs);

  // The numbers of a question of this generator, ascending; the same objects in every call, so a number's
  // rank is found by identity. Empty for a record this generator did not make.
  const std::vector<std::shared_ptr<FenShu>>& NumbersOf(const CalGameData* data) const;

  void ClearDatas() override;
  void ReturnDatasToPool() override;

 protected:
  void DoReset() override;
  void addNewQuesion() override;

  // The numbers of each handed-out record, ascending (what NumbersOf returns).
  std::unordered_map<const CalGameData*, std::vector<std::shared_ptr<FenShu>>> numbers_;

 private:
  static void initPools();
  static void initFenShu();
  // count whole numbers from the pool, as pooled FenShu (v, 0, 0).
  static void takeWhole(std::vector<int>& pool, int count, std::vector<std::shared_ptr<FenShu>>& out);
};

template <typename T>
void SortQuesionMgr::getRandomFromArray(std::vector<T>& list) {
  const int n = static_cast<int>(list.size());
  const int first = n < 6 ? n : 6;
  for (int i = 0; i < first; ++i)
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(plat::Random::Range(0, n))]);
}
