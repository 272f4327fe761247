/*
 * Makes cube pictures at random and offers answers close to their cube count. DoReset picks the
 * limits for the difficulty, MakePicture builds rows within them, and addNewQuesion sums the
 * heights and stores the rows as the payload. Heights never rise along a row, nor from one row to
 * the next in the same column.
 */
#include "minigames/cube/logic/CalCubeMgr.h"

#include <algorithm>
#include <string>

#include "platform/Random.h"
#include "utils/ObjectPoolManager.h"

// Entry h of every table belongs to difficulty h. DoReset limits h by the size of lrs alone, so
// the tables must stay equally long.
CalCubeMgr::CalCubeMgr() {
  countZones = {{2, 6}, {6, 15}, {12, 25}, {20, 36}};
  lrs = {{1, 3, 1, 3}, {2, 4, 1, 4}, {3, 5, 2, 4}, {4, 6, 2, 5}};
  anwserCounts = {4, 4, 6, 8};
  anwserCounts2 = {4, 4, 4, 4};
}

void CalCubeMgr::DoReset() {
  ObjectPoolManager::inst().ReturnAllObjes<CalGameData>();
  // Difficulties past the tables (Master is never offered) play the hardest entry.
  const size_t h = std::min(static_cast<size_t>(std::max(0, static_cast<int>(hardType))), lrs.size() - 1);
  cZone = countZones[h];
  lr = lrs[h];
  answerCount = mode == CalGameModeType::Double ? anwserCounts2[h] : anwserCounts[h];
}

std::vector<std::vector<int32_t>> CalCubeMgr::MakePicture() {
  std::vector<std::vector<int32_t>> picture;
  // The target is compared only after a whole row, so the sum may pass it: a first row of 3, 3, 3
  // already makes 9 in the 2..6 zone.
  const int32_t target = plat::Random::Range(cZone.first, cZone.second + 1);
  int32_t upper = lr.y;
  int32_t lower = lr.x;
  int32_t mostColumns = lr.y;
  int32_t sum = 0;
  std::vector<int32_t> prev;  // empty before the first row

  while (true) {
    std::vector<int32_t> row;
    bool complete = false;
    for (int32_t j = 0; j < mostColumns; ++j) {
      if (upper <= 0) {
        complete = true;
        break;
      }
      int32_t d = plat::Random::Range(lower, upper + 1);
      bool rowEnds = false;
      // A drawn 0 means no cube here. In the last place it ends the picture if the zone's minimum
      // is reached, else the full height is used; in a later place it ends the row; in the first
      // place it is drawn again.
      while (d == 0) {
        if (j + 1 >= mostColumns) {
          if (sum >= cZone.first) {
            // The last place stays empty: the picture already holds enough cubes.
            row.push_back(0);
            complete = true;
            break;
          }
          d = upper;
        } else if (j > 0) {
          rowEnds = true;
          // Later rows may not be longer than this one, so prev has an entry for each column they
          // reach.
          mostColumns = static_cast<int32_t>(row.size());
          break;
        } else {
          d = plat::Random::Range(lower, upper + 1);
        }
      }
      if (complete || rowEnds) break;
      row.push_back(d);
      sum += d;
      upper = d;
      const size_t next = static_cast<size_t>(j) + 1;
      // The next column may be no taller than this one or than the same column of the row before.
      if (prev.size() > next && prev[next] < upper) upper = prev[next];
      lower = std::max(upper - 4, 0);
    }
    if (!row.empty()) picture.push_back(std::move(row));
    if (complete || picture.empty()) break;
    prev = picture.back();
    upper = picture.back().front();
    lower = std::max(upper - 4, 0);
    if (static_cast<int32_t>(picture.size()) >= lr.w || sum >= target) break;
  }
  return picture;
}

void CalCubeMgr::addNewQuesion() {
  auto q = NewData();
  auto picture = MakePicture();
  int32_t sum = 0;
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const auto& row : picture) {
    for (int32_t h : row) sum += h;
    rows.push_back(row);
  }
  q->answers = getAnswerNear(sum, answerCount, false, false);
  const std::string right = std::to_string(sum);
  // The sum is at least 1, since the first column starts at lr.x or higher, so the run from
  // getAnswerNear contains it and find succeeds.
  q->rightIndex = static_cast<int32_t>(std::find(q->answers.begin(), q->answers.end(), right) - q->answers.begin());
  q->ext = std::move(rows);
  ans.push_back(q);
}
