// `puzzle-tool quiz GAME ...`: each quiz game registers one maker in its own file (cmd_quiz_<game>.cpp),
// so adding a game never edits a shared list.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct QuizArgs {
  int difficulty = 0;  // 0..3
  int mode = 0;        // the game's mode number (timer, endless, practice, two players)
  int count = 1;
  uint64_t seed = 1;
};

// Prints args.count questions, one JSON object per line, on stdout; returns the exit code.
using QuizMaker = std::function<int(const QuizArgs&)>;

std::map<std::string, QuizMaker>& QuizMakers();

// The registered games, comma separated ("(none)" when there are none).
std::string QuizGameNames();

struct QuizRegistrar {
  QuizRegistrar(const std::string& game, QuizMaker maker) { QuizMakers()[game] = std::move(maker); }
};

#define PUZZLE_REGISTER_QUIZ(game, fn) static QuizRegistrar quiz_registrar_##fn(game, fn)
