#include <cstdio>

#include "tools/puzzle-tool/Commands.h"

int Run24Command(const std::vector<std::string>& args) {
  std::fputs("24 commands are not built yet\n", stderr);
  return 2;
}
