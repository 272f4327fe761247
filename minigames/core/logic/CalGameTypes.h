// Game, mode and difficulty numbers of the arithmetic mini-games (stored and compared as integers).
#pragma once
#include <cstdint>

enum class OperationGameType : int32_t {
  CalCube = 0,
  MulCal = 1,
  Weigth = 2,
  Sort = 3,
  Find = 4,
  Combine24 = 5,
  Max = 6
};

enum class CalGameModeType : int32_t { Timer = 0, Endless = 1, Extrain = 2, Double = 3 };

enum class CalGameHardType : int32_t { VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3, Master = 4 };
