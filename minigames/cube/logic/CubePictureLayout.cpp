/*
 * Turns column heights into cube positions and works out how large the picture may be drawn. The
 * functions keep no state. PlaceCubes supplies the centres that FitScale measures, while
 * PictureScale looks only at the heights.
 */
#include "minigames/cube/logic/CubePictureLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<CubePlace> PlaceCubes(const std::vector<std::vector<int32_t>>& picture, float xOffset, float yoffset,
                                  float zoffset) {
  std::vector<CubePlace> out;
  for (size_t i = 0; i < picture.size(); ++i) {
    for (size_t j = 0; j < picture[i].size(); ++j) {
      for (int32_t k = 0; k < picture[i][j]; ++k) {
        CubePlace p;
        p.row = static_cast<int32_t>(i);
        p.column = static_cast<int32_t>(j);
        p.level = k;
        const float fj = static_cast<float>(j), fk = static_cast<float>(k), fi = static_cast<float>(i);
        // With offsets 10, 5 and 20, the cube at j = 1, k = 0 in row 1 lands at (10, 15), and the
        // one at j = 0, k = 1 at (-10, 15).
        p.x = xOffset * (fj - fk);
        p.y = -yoffset * (fj + fk) + zoffset * fi;
        out.push_back(p);
      }
    }
  }
  return out;
}

int32_t PictureSize(const std::vector<std::vector<int32_t>>& picture) {
  int32_t n = static_cast<int32_t>(picture.size());
  for (const auto& row : picture) {
    n = std::max(n, static_cast<int32_t>(row.size()));
    for (int32_t h : row) n = std::max(n, h);
  }
  return n;
}

float PictureScale(const std::vector<std::vector<int32_t>>& picture, const std::vector<float>& scaleCountMax) {
  if (scaleCountMax.empty()) return 1.0f;
  const int32_t last = static_cast<int32_t>(scaleCountMax.size()) - 1;
  const int32_t index = std::min(PictureSize(picture), last) - 1;
  // With five entries, size 3 reads index 2 and size 9 reads index 3. The clamp catches the -1
  // that an empty picture or a one-entry table gives.
  return scaleCountMax[static_cast<size_t>(std::clamp(index, 0, last))];
}

float FitScale(const std::vector<CubePlace>& places, float cubeW, float cubeH, float areaW, float areaH) {
  // Extents are measured from the origin, the point scaling leaves in place. One 20 x 20 cube at
  // (30, 0) in a 100 x 100 area has halves 40 and 10, so the scale is min(1.25, 5) = 1.25.
  float halfW = 0, halfH = 0;
  for (const CubePlace& p : places) {
    halfW = std::max(halfW, std::abs(p.x) + cubeW / 2);
    halfH = std::max(halfH, std::abs(p.y) + cubeH / 2);
  }
  float s = std::numeric_limits<float>::max();
  if (halfW > 0) s = std::min(s, areaW / 2 / halfW);
  if (halfH > 0) s = std::min(s, areaH / 2 / halfH);
  return s;
}
