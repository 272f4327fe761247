// puzzle-tool: content and behaviour checks for maintainers. Plain text, one result per line.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "tools/puzzle-tool/Commands.h"

static void Usage() {
  std::fputs(
      "usage: puzzle-tool --version\n"
      "       puzzle-tool sudoku solve|count|grade [DIGITS]\n"
      "       puzzle-tool sudoku produce SIDE --seed N\n"
      "       puzzle-tool sudoku chapters --seed N --out DIR\n"
      "       puzzle-tool 24 solve [A B C D]\n"
      "       puzzle-tool 24 deal --seed N [--count K]\n"
      "       puzzle-tool quiz GAME --difficulty D --mode M --count N --seed S\n"
      "Without a puzzle argument, inputs are read one per line from standard input.\n",
      stderr);
}

int main(int argc, char** argv) {
  plat::Debug::SetEcho(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "help" || args[0] == "--help") {
    Usage();
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    std::printf("puzzle-tool %s\n", plat::Application::version().c_str());
    return 0;
  }
  std::string group = args[0];
  args.erase(args.begin());
  if (group == "sudoku") return RunSudokuCommand(args);
  if (group == "24") return Run24Command(args);
  if (group == "quiz") return RunQuizCommand(args);
  std::fprintf(stderr, "unknown command group: %s\n", group.c_str());
  Usage();
  return 2;
}
