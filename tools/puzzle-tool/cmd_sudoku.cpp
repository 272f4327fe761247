// "sudoku" commands of the maintainer's tool: solve, count, grade, produce, make and chapters.
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "sudoku/engine/SudokuChapterMaker.h"
#include "sudoku/engine/SudokuCounter.h"
#include "sudoku/engine/SudokuExtends.h"
#include "sudoku/engine/SudokuFactor.h"
#include "sudoku/engine/SudokuGrader.h"
#include "sudoku/engine/SudokuPuzzleMaker.h"
#include "sudoku/engine/SudokuService.h"
#include "tools/puzzle-tool/Commands.h"

namespace {

// One input line to cells: digits, '.' or '0' for an empty cell; commas and blanks are ignored. Sides 4, 6
// and 9 (16, 36 or 81 cells), the boards the game plays.
bool ParseCells(const std::string& line, std::vector<int>& cells, int& cr, std::string& error) {
  cells.clear();
  for (char ch : line) {
    if (ch == ',' || ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
    if (ch == '.') {
      cells.push_back(0);
    } else if (ch >= '0' && ch <= '9') {
      cells.push_back(ch - '0');
    } else {
      error = std::string("not a digit: '") + ch + "'";
      return false;
    }
  }
  // The side follows from the cell count alone: 81 cells give 9, 36 give 6 and 16 give 4. Any
  // other count leaves cr at 0, which stands for "no such board" and is refused below.
  const size_t n = cells.size();
  cr = n == 81 ? 9 : n == 36 ? 6 : n == 16 ? 4 : 0;
  if (cr == 0) {
    error = "expected 16, 36 or 81 cells, got " + std::to_string(n);
    return false;
  }
  // The loop above takes any digit because the side is not known until all cells are counted. A 5
  // on a 16-cell board is therefore caught only here.
  for (int v : cells)
    if (v > cr) {
      error = "value " + std::to_string(v) + " is larger than the side " + std::to_string(cr);
      return false;
    }
  return true;
}

// True only when the whole string is one number. stoll stops at the first character it cannot use,
// so "12x" gives used 2 against a size of 3 and is refused, though out already holds 12 by then.
// Text with no number and values beyond long long both throw and end up as false, so use out only
// after a true result.
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  size_t used = 0;
  try {
    out = std::stoll(s, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == s.size();
}

// Runs one: per argument when given, else per standard-input line; each prints one result line. Inputs that
// fail print "error: ..." in their place and make the exit code 1.
template <typename F>
int ForEachInput(const std::vector<std::string>& inputs, F one) {
  // One failing input sets this to 1 for good, but the inputs after it still run.
  int rc = 0;
  auto run = [&](const std::string& in) {
    std::string out, error;
    if (one(in, out, error)) {
      std::printf("%s\n", out.c_str());
    } else {
      std::printf("error: %s\n", error.c_str());
      std::fprintf(stderr, "bad input \"%s\": %s\n", in.c_str(), error.c_str());
      rc = 1;
    }
    // Flushed after each input, so a program feeding lines through a pipe gets its answer before
    // it sends the next one.
    std::fflush(stdout);
  };
  if (!inputs.empty()) {
    for (const auto& in : inputs) run(in);
  } else {
    std::string line;
    while (std::getline(std::cin, line)) {
      // getline removes only the newline, so text with CRLF ends keeps a '\r'. ParseCells would
      // skip it, but ParseInt would refuse "9\r". Empty lines are still run and get a result line
      // of their own, which keeps output lines in step with input lines.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      run(line);
    }
  }
  return rc;
}

// Rows joined by ",", as the game's own solver prints its grid.
std::string Rows(const std::vector<int>& cells, int cr) {
  std::string text;
  for (size_t i = 0; i < cells.size(); ++i) {
    // The separator goes in front of each row but the first: with cr 4, before cells 4, 8 and 12.
    if (i > 0 && i % cr == 0) text += ',';
    text += static_cast<char>('0' + cells[i]);
  }
  return text;
}

// "ROWS solved" or "ROWS no solution" (with `raw`, the game's own verdict text in place of "no solution").
// The standard board goes through the game's own solver (its grid as that solver leaves it); the small
// boards through the counting search, printing the givens when unsolvable.
bool Solve(const std::string& in, bool raw, std::string& out, std::string& error) {
  std::vector<int> cells;
  int cr = 0;
  if (!ParseCells(in, cells, cr, error)) return false;
  // Only sides 4 and 6 get here. An unsolvable board is still a valid input, so it returns true
  // and leaves the exit code at 0.
  if (cr != 9) {
    std::vector<int> solution;
    const bool solved = SudokuCounter::Solve(cells, cr, solution);
    out = Rows(solved ? solution : cells, cr) + (solved ? " solved" : " no solution");
    return true;
  }
  std::string digits;
  for (int v : cells) digits += static_cast<char>('0' + v);
  // An exception from the game's solver becomes an error line for this one input, so the rest of
  // the batch still runs.
  try {
    SudokuService s(digits);
    const std::string result = s.GetResult();
    out = result + (s.PrintResult() ? " solved" : raw ? " 该数独无解!" : " no solution");
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

// Prints "0", "1" or "2+". Telling one solution from several is all that is needed, so 2 is passed
// to the counter and every count from 2 up prints the same.
bool Count(const std::string& in, std::string& out, std::string& error) {
  std::vector<int> cells;
  int cr = 0;
  if (!ParseCells(in, cells, cr, error)) return false;
  const int n = SudokuCounter::CountSolutions(cells, cr, 2);
  out = n >= 2 ? "2+" : std::to_string(n);
  return true;
}

// A board without a valid grade is an answer, not a bad input: it prints "invalid: ..." and
// returns true. The solutions are counted only in that case, to say which way the board is
// invalid.
bool Grade(const std::string& in, std::string& out, std::string& error) {
  std::vector<int> cells;
  int cr = 0;
  if (!ParseCells(in, cells, cr, error)) return false;
  const SudokuGrade g = SudokuGrader::Grade(cells, cr);
  if (g.valid) {
    out = g.ToString();
  } else {
    const int n = SudokuCounter::CountSolutions(cells, cr, 2);
    out = std::string("invalid: ") + (n == 0 ? "no solution" : "2+ solutions");
  }
  return true;
}

// Here the input line is a side, not a board. The range is tested on the long long, before the
// cast to int could cut a large value down to one that looks valid. The generator is seeded at
// most once, in RunSudokuCommand, not again for each side.
bool Produce(const std::string& in, std::string& out, std::string& error) {
  long long side = 0;
  if (!ParseInt(in, side) || side < 2 || side > 9) {
    error = "side must be a whole number from 2 to 9";
    return false;
  }
  out = SudokuExtends::SudokuNumbersToString(SudokuFactor::inst().Produce(static_cast<int>(side)));
  return true;
}

// Splits "--seed N", "--out DIR", "--grade L" and "--raw" from the positional arguments.
bool Options(std::vector<std::string> args, std::vector<std::string>& positional, std::string& seed,
             std::string& outDir, std::string& grade, bool& raw, std::string& error) {
  // An option's value is taken as it stands, so "--seed --raw" makes the seed text "--raw" and
  // leaves raw unset. When an option is repeated, the last value wins. Whether an option suits the
  // command is checked later, by RunSudokuCommand.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--raw") {
      raw = true;
    } else if (args[i] == "--seed" || args[i] == "--out" || args[i] == "--grade") {
      if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return false;
      }
      (args[i] == "--seed" ? seed : args[i] == "--out" ? outDir : grade) = args[i + 1];
      // Steps over the value just stored, which would otherwise be read again as an argument of
      // its own.
      ++i;
    } else if (args[i].rfind("--", 0) == 0) {
      error = "unknown option " + args[i];
      return false;
    } else {
      // Only a double dash marks an option, so "-5" lands here and is left for the command to
      // judge.
      positional.push_back(args[i]);
    }
  }
  return true;
}

// Returns 2 when an option is missing or malformed and 1 when the files cannot be written. A
// missing --seed arrives as an empty string, which ParseInt refuses, so one test covers both
// cases.
int Chapters(const std::string& seedText, const std::string& outDir) {
  long long seed = 0;
  if (!ParseInt(seedText, seed) || seed < 0) {
    std::fputs("sudoku chapters: --seed N (a whole number, 0 or more) is required\n", stderr);
    return 2;
  }
  if (outDir.empty()) {
    std::fputs("sudoku chapters: --out DIR is required\n", stderr);
    return 2;
  }
  const auto cps = SudokuChapterMaker::Make(static_cast<uint64_t>(seed));
  std::string error;
  if (!SudokuChapterMaker::Write(cps, outDir, error)) {
    std::fprintf(stderr, "sudoku chapters: %s\n", error.c_str());
    return 1;
  }
  // Puzzle lines for all chapters come first, counted from 1 within each chapter; the summaries
  // follow in a second pass.
  for (const auto& cp : cps)
    for (size_t k = 0; k < cp.puzzles.size(); ++k)
      std::printf("cp_%d %zu %s\n", cp.number, k + 1, cp.puzzles[k].grade.ToString().c_str());
  for (const auto& cp : cps) {
    // front() and back() below need at least one puzzle, so an empty chapter gets its own line and
    // is skipped.
    if (cp.puzzles.empty()) {
      std::printf("cp_%d %s %dx%d: no puzzles\n", cp.number, cp.name.c_str(), cp.cr, cp.cr);
      continue;
    }
    const SudokuGrade& a = cp.puzzles.front().grade;
    const SudokuGrade& b = cp.puzzles.back().grade;
    std::printf("cp_%d %s %dx%d: %zu puzzles, from level %d steps %d to level %d steps %d\n", cp.number,
                cp.name.c_str(), cp.cr, cp.cr, cp.puzzles.size(), a.Level(), a.steps, b.Level(), b.steps);
  }
  return 0;
}

// One graded 9x9 puzzle with one solution: "GIVENS SOLUTION level ..." on one line.
int Make(const std::string& seedText, const std::string& gradeText) {
  long long seed = 0, level = 0;
  if (!ParseInt(seedText, seed) || seed < 0) {
    std::fputs("sudoku make: --seed N (a whole number, 0 or more) is required\n", stderr);
    return 2;
  }
  // With no --grade, ParseInt is not run and level stays 0, a value the range check would refuse
  // if typed. That 0 is what tells MakeGraded that no level was asked for.
  if (!gradeText.empty() && (!ParseInt(gradeText, level) || level < 1 || level > 4)) {
    std::fputs("sudoku make: --grade must be a level from 1 to 4\n", stderr);
    return 2;
  }
  // Seeded directly before the puzzle is made, so nothing else draws from the generator in
  // between.
  plat::Random::Seed(static_cast<uint64_t>(seed));
  const SudokuMadePuzzle p = SudokuPuzzleMaker::MakeGraded(static_cast<int>(level), 9);
  std::string givens, solution;
  for (int v : p.givens) givens += static_cast<char>('0' + v);
  for (int v : p.solution) solution += static_cast<char>('0' + v);
  std::printf("%s %s %s\n", givens.c_str(), solution.c_str(), p.grade.ToString().c_str());
  // The closest puzzle has already gone to standard output, so a script has to look at the exit
  // code to learn that the level was missed.
  if (!p.matched) {
    std::fprintf(stderr, "sudoku make: no level %lld puzzle in %d tries; printed the closest\n", level, p.tries);
    return 1;
  }
  return 0;
}

}  // namespace

// Reads the options first, then refuses those that do not belong to the command, then runs it. The
// order shows in the messages: an unknown command given with --seed is told that --seed is not for
// it, not that the command is unknown. Returns 2 for a wrong call; otherwise the result of the
// command.
int RunSudokuCommand(const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string cmd = args[0];
  if (cmd == "help" || cmd == "--help") {
    PrintUsage(stdout);
    return 0;
  }
  std::vector<std::string> positional;
  std::string seed, outDir, grade, error;
  bool raw = false;
  if (!Options(std::vector<std::string>(args.begin() + 1, args.end()), positional, seed, outDir, grade, raw, error)) {
    std::fprintf(stderr, "sudoku %s: %s\n", cmd.c_str(), error.c_str());
    return 2;
  }
  if (raw && cmd != "solve") {
    std::fprintf(stderr, "sudoku %s: --raw is only for solve\n", cmd.c_str());
    return 2;
  }
  if (!grade.empty() && cmd != "make") {
    std::fprintf(stderr, "sudoku %s: --grade is only for make\n", cmd.c_str());
    return 2;
  }
  if (cmd == "make") {
    // An empty string means "not given" for the text options, so --out "" passes as absent.
    if (!outDir.empty() || !positional.empty()) {
      std::fputs("sudoku make: takes only --seed and --grade\n", stderr);
      return 2;
    }
    return Make(seed, grade);
  }
  if (cmd == "chapters") return Chapters(seed, outDir);
  if (!outDir.empty()) {
    std::fprintf(stderr, "sudoku %s: --out is only for chapters\n", cmd.c_str());
    return 2;
  }
  if (cmd == "produce") {
    // The seed is optional here, unlike for make and chapters; without it the generator is not
    // seeded by this command.
    if (!seed.empty()) {
      long long s = 0;
      if (!ParseInt(seed, s) || s < 0) {
        std::fputs("sudoku produce: --seed must be a whole number, 0 or more\n", stderr);
        return 2;
      }
      plat::Random::Seed(static_cast<uint64_t>(s));
    }
    return ForEachInput(positional, Produce);
  }
  // make, chapters and produce have all returned by now, so a seed left over belongs to a command
  // that does not take one.
  if (!seed.empty()) {
    std::fprintf(stderr, "sudoku %s: --seed is only for produce, make and chapters\n", cmd.c_str());
    return 2;
  }
  // ForEachInput calls its function with three arguments, so the lambda carries raw along as the
  // fourth that Solve needs.
  if (cmd == "solve")
    return ForEachInput(positional, [raw](const std::string& in, std::string& out, std::string& error) {
      return Solve(in, raw, out, error);
    });
  if (cmd == "count") return ForEachInput(positional, Count);
  if (cmd == "grade") return ForEachInput(positional, Grade);
  std::fprintf(stderr, "unknown sudoku command: %s\n", cmd.c_str());
  PrintUsage(stderr);
  return 2;
}
