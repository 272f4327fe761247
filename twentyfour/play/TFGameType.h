// The kinds of 24 run; only the endless run exists.
#pragma once
#include <cstdint>

enum class TFGameType : int32_t { Endless = 0 };
