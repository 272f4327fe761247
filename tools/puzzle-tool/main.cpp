// puzzle-tool: content and behaviour checks for maintainers. Plain text, one result per line.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "tools/puzzle-tool/Commands.h"
#include "tools/puzzle-tool/Quiz.h"

// Every command of the tool; `help` prints it on standard output, a wrong call on standard error.
void PrintUsage(std::FILE* to) {
  std::fputs(
      "usage: puzzle-tool help | --version\n"
      "       puzzle-tool sudoku solve [--raw] [DIGITS]   the solved grid and \"solved\" or \"no solution\"\n"
      "       puzzle-tool sudoku count [DIGITS]     0, 1 or 2+ solutions\n"
      "       puzzle-tool sudoku grade [DIGITS]     hardest technique and step count\n"
      "       puzzle-tool sudoku produce [SIDE] [--seed N]   a full grid of side 2 to 9\n"
      "       puzzle-tool sudoku make --seed N [--grade L]   a graded 9x9 puzzle with one solution\n"
      "       puzzle-tool sudoku chapters --seed N --out DIR  the shipped chapter files\n"
      "       puzzle-tool 24 solve [--raw] [A B C D]   \"24: EXPR\" or \"no whole-number solution\"\n"
      "       puzzle-tool 24 deal --seed N [--count K]  seeded hands, one per line\n"
      "       puzzle-tool quiz GAME --difficulty D --mode M --count N --seed S   questions as JSON lines\n"
      "       puzzle-tool weight check FILE | solve [BALANCES] | make --seed N   the weight puzzles\n"
      "DIGITS: a 4x4, 6x6 or 9x9 board row by row, 0 or . for an empty cell. A B C D: cards 1 to 10.\n"
      "--raw: the game's own verdict text for scripts (24: \"true EXPR\" or \"false error\").\n"
      "Without a puzzle argument, inputs are read one per line from standard input.\n",
      to);
  // The names are asked for at run time, so the text above does not have to list the games.
  std::fprintf(to, "GAME: %s\n", QuizGameNames().c_str());
}

// Takes the first argument as the command group and hands the rest to that group's function, whose
// result becomes the exit code. A wrong call caught here gives 2.
int main(int argc, char** argv) {
  // Switched off before any command runs, so that it covers whatever they log.
  plat::Debug::SetEcho(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  // The emptiness test must come first, since args[0] needs an element. A bare call counts as
  // wrong: usage on standard error and code 2, where help uses standard output and 0.
  if (args.empty() || args[0] == "help" || args[0] == "--help") {
    PrintUsage(args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    std::printf("puzzle-tool %s\n", plat::Application::version().c_str());
    return 0;
  }
  std::string group = args[0];
  // The name was copied out above because this shifts the list: "sudoku solve X" becomes "solve
  // X", and each group finds its own command in args[0].
  args.erase(args.begin());
  if (group == "sudoku") return RunSudokuCommand(args);
  if (group == "24") return Run24Command(args);
  if (group == "quiz") return RunQuizCommand(args);
  if (group == "weight") return RunWeightCommand(args);
  std::fprintf(stderr, "unknown command group: %s\n", group.c_str());
  PrintUsage(stderr);
  return 2;
}
