// The four operators of the 24 play screen; values index TwentyFourMgr::optitle.
#pragma once
#include <cstdint>

enum class TFOpType : int32_t { Add = 0, Sub = 1, Mul = 2, Div = 3 };
