// Where the cubes of a picture go and how big the picture is drawn: pure arithmetic shared by the play area, its
// tests and the benchmark.
#pragma once
#include <cstdint>
#include <vector>

struct CubePlace {
  int32_t row = 0;     // i: the picture's row (drawn as a layer, one zoffset up per row)
  int32_t column = 0;  // j: position in the row
  int32_t level = 0;   // k: cube number within the column, from the bottom
  float x = 0;
  float y = 0;
};

// Every cube in drawing order (row by row, column by column, from the bottom of each column) at
// (xOffset * (j - k), -yoffset * (j + k) + zoffset * i).
std::vector<CubePlace> PlaceCubes(const std::vector<std::vector<int32_t>>& picture, float xOffset, float yoffset,
                                  float zoffset);

// The largest of the number of rows, the longest row and the tallest column.
int32_t PictureSize(const std::vector<std::vector<int32_t>>& picture);

// Entry min(size, count - 1) - 1 of the scale table (the first entry for an empty picture, 1 without a table).
float PictureScale(const std::vector<std::vector<int32_t>>& picture, const std::vector<float>& scaleCountMax);

// The largest scale at which cubes of cubeW x cubeH centred on `places` stay inside an area of areaW x areaH
// centred on the picture's origin; a large value when there is nothing to fit.
float FitScale(const std::vector<CubePlace>& places, float cubeW, float cubeH, float areaW, float areaH);
