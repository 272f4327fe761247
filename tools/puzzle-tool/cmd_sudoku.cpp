#include <cstdio>

#include "tools/puzzle-tool/Commands.h"

int RunSudokuCommand(const std::vector<std::string>& args) {
  std::fputs("sudoku commands are not built yet\n", stderr);
  return 2;
}
