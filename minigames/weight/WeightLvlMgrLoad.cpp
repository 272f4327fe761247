// The puzzles' loading through the asset manager, kept out of the question makers' library so that the tools
// and the logic tests link without the framework.
#include "framework/data/AssetsManager.h"
#include "minigames/weight/logic/WeightLvlMgr.h"
#include "minigames/weight/logic/WeightQuesionMgr.h"

void WeightLvlMgr::Init() { InitFromText(AssetsManager::inst().LoadText(BaseDataPath)); }

void WeightQuesionMgr::Init() { WeightLvlMgr::inst().Init(); }
