// The panels' game clocks on screen: a CutDownBar node shows its seconds in the child text "txt" and its time
// left in the child fill image "fill".
#pragma once

#include "framework/core/CutDown.h"

namespace clock_view {
void Bind(CutDownBar* cd);
}
