/*
 * Makes ordering questions: draws distinct numbers by difficulty, sorts them by value and stores
 * them per question for NumbersOf. The value lists other than veList are static, filled on first
 * use and reshuffled in place by the draws. Whole numbers come from the object pool and go back on
 * reset, so numbers_ must be cleared along with them.
 */
#include "minigames/sort/logic/SortQuesionMgr.h"

#include <algorithm>

#include "utils/ObjectPoolManager.h"

const std::vector<float> SortQuesionMgr::nTypeRate{0.5f, 1.0f, 1.0f};
const std::vector<float> SortQuesionMgr::hTypeRate{0.4f, 1.0f, 1.6f, 2.0f};

std::vector<int> SortQuesionMgr::eListZ, SortQuesionMgr::nListZ, SortQuesionMgr::nListF, SortQuesionMgr::hListZ,
    SortQuesionMgr::hListF;
std::vector<std::shared_ptr<FenShu>> SortQuesionMgr::hlistFenShu;

namespace {

std::vector<int> Pool(SortZone z) {
  std::vector<int> out;
  // The upper end is left out: a zone of 1 to 4 gives 1, 2, 3.
  for (int v = z.first; v < z.second; ++v) out.push_back(v);
  return out;
}

// Here both ends count, so the +1 makes up for the integer Range leaving out its upper limit.
int DrawCount(SortZone z) { return plat::Random::Range(z.first, z.second + 1); }

}  // namespace

SortQuesionMgr::SortQuesionMgr() : veList(Pool(veZone)) {}

void SortQuesionMgr::initPools() {
  if (!eListZ.empty()) return;
  eListZ = Pool(ezhengShuZone);
  nListZ = Pool(nzhengShuZone);
  nListF = Pool(nfuShuZone);
  hListZ = Pool(hzhengShuZone);
  hListF = Pool(hfuShuZone);
}

void SortQuesionMgr::initFenShu() {
  if (!hlistFenShu.empty()) return;
  static const int fractions[][2] = {{1, 16}, {1, 8},   {1, 7}, {1, 6}, {3, 16},  {1, 5}, {1, 4},
                                     {5, 16}, {1, 3},   {3, 8}, {2, 5}, {7, 16},  {1, 2}, {5, 9},
                                     {9, 16}, {3, 5},   {5, 8}, {2, 3}, {11, 16}, {3, 4}, {7, 9},
                                     {4, 5},  {13, 16}, {5, 6}, {6, 7}, {7, 8},   {8, 9}, {15, 16}};
  // These are created outside the object pool and shared between questions, so returning pooled
  // FenShu objects leaves them alone.
  for (auto& f : fractions) hlistFenShu.push_back(std::make_shared<FenShu>(0, f[0], f[1]));
}

int SortQuesionMgr::getType(const std::vector<float>& typeRates, int max, int start) {
  // With max 3 and start 0 the draw runs up to the third rate; on hTypeRate that is 1.6, and a
  // draw of 0.7 passes 0.4, falls below 1.0 and gives type 1.
  const int top = max - start - 1;
  if (top < 0 || top >= static_cast<int>(typeRates.size())) return start;
  const float r = plat::Random::Range(0.0f, typeRates[static_cast<size_t>(top)]);
  for (size_t i = 0; i < typeRates.size(); ++i)
    if (r < typeRates[i]) return start + static_cast<int>(i);
  return start + max - 1;
}

double SortQuesionMgr::ValueOf(const FenShu& fs) {
  if (fs.fenmu == 0 || fs.fenzi == 0) return fs.num;
  return fs.num + static_cast<double>(fs.fenzi) / static_cast<double>(fs.fenmu);
}

void SortQuesionMgr::takeWhole(std::vector<int>& pool, int count, std::vector<std::shared_ptr<FenShu>>& out) {
  getRandomFromArray(pool);
  // Taking from the front of the shuffled pool gives no value twice; a count above the pool's size
  // yields the whole pool.
  for (int i = 0; i < count && i < static_cast<int>(pool.size()); ++i) {
    auto fs = ObjectPoolManager::inst().GetFromPool<FenShu>();
    *fs = FenShu(pool[static_cast<size_t>(i)], 0, 0);
    out.push_back(fs);
  }
}

void SortQuesionMgr::addNewQuesion() {
  initPools();
  auto data = NewData();
  std::vector<std::shared_ptr<FenShu>> nums;
  switch (hardType) {
    case CalGameHardType::VeryEasy: takeWhole(veList, DrawCount(veCountZone), nums); break;
    case CalGameHardType::Easy: takeWhole(eListZ, DrawCount(eCountZone), nums); break;
    case CalGameHardType::Normal: {
      const int count = DrawCount(nCountZone);
      const auto t = static_cast<NormalSortType>(getType(nTypeRate, static_cast<int>(NormalSortType::Max), 0));
      takeWhole(t == NormalSortType::FuShu ? nListF : nListZ, count, nums);
      break;
    }
    default: {
      const int count = DrawCount(hCountZone);
      const auto t = static_cast<HardSortType>(getType(hTypeRate, static_cast<int>(HardSortType::Max), 0));
      if (t == HardSortType::FuShu) {
        takeWhole(hListF, count, nums);
      } else if (t == HardSortType::FenShu) {
        initFenShu();
        getRandomFromArray(hlistFenShu);
        for (int i = 0; i < count && i < static_cast<int>(hlistFenShu.size()); ++i)
          nums.push_back(hlistFenShu[static_cast<size_t>(i)]);
      } else {
        // A draw of exactly the third rate lands past the fraction type and plays whole numbers.
        takeWhole(hListZ, count, nums);
      }
      break;
    }
  }
  // The position after sorting is the rank SortGameUI checks taps against.
  std::stable_sort(nums.begin(), nums.end(), [](const std::shared_ptr<FenShu>& a, const std::shared_ptr<FenShu>& b) {
    return ValueOf(*a) < ValueOf(*b);
  });
  data->ext = nlohmann::ordered_json::array();
  for (auto& n : nums) data->ext.push_back({{"num", n->num}, {"fenzi", n->fenzi}, {"fenmu", n->fenmu}});
  // The list is moved away here, so ext has to be filled first.
  numbers_[data.get()] = std::move(nums);
  ans.push_back(data);
}

const std::vector<std::shared_ptr<FenShu>>& SortQuesionMgr::NumbersOf(const CalGameData* data) const {
  static const std::vector<std::shared_ptr<FenShu>> none;
  auto it = numbers_.find(data);
  return it == numbers_.end() ? none : it->second;
}

void SortQuesionMgr::ClearDatas() {
  CalGameQustionBaseMgr::ClearDatas();
  // The keys are raw addresses of question data, so an entry must not outlive its question.
  numbers_.clear();
}

void SortQuesionMgr::ReturnDatasToPool() {
  CalGameQustionBaseMgr::ReturnDatasToPool();
  numbers_.clear();
  ObjectPoolManager::inst().ReturnAllObjes<FenShu>();
}

void SortQuesionMgr::DoReset() {
  // The map lets go of its numbers before the pool takes them back for reuse.
  numbers_.clear();
  ObjectPoolManager::inst().ReturnAllObjes<CalGameData>();
  ObjectPoolManager::inst().ReturnAllObjes<FenShu>();
}
