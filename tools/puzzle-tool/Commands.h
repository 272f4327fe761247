// Sub-command entry points of the maintainer's tool; each returns the process exit code.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

int RunSudokuCommand(const std::vector<std::string>& args);  // args after "sudoku"
int Run24Command(const std::vector<std::string>& args);      // args after "24"
int RunQuizCommand(const std::vector<std::string>& args);    // args after "quiz"
int RunWeightCommand(const std::vector<std::string>& args);  // args after "weight"

// Every command of the tool, one per line.
void PrintUsage(std::FILE* to);
