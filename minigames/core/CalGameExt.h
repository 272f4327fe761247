// The mini-game catalogue's fixed tables (games, modes, difficulty labels), its three-step selection, the
// game and mode to play-area resource table, and the best scores kept per game, mode and difficulty.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/ColorList.h"
#include "minigames/core/logic/CalGameTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Template.h"
#include "ui/lists/ListView.h"
#include "ui/pointer/OrvButton.h"
#include "ui/windows/Window.h"

class CalGameExt {
 public:
  CalGameExt() = delete;
  enum class MainPanelStage : int32_t { Game = 0, Mode = 1, Hard = 2 };

  // Language keys, by index.
  static const std::vector<std::string> gameNames;
  static const std::vector<std::string> modeNames;
  static const std::vector<std::string> hardTitle;

  // The selection of the catalogue.
  static inline MainPanelStage stage = MainPanelStage::Game;
  static inline int32_t gt = 0, mt = 0, ht = 0;

  static std::string GetGameTitle(int index);
  static void SetHardTitle(int ht, plat::Text* title);
  // The mode title (empty for two players; unchanged for an unknown mode) and the difficulty title.
  static void SetModeTitle(int ot, int mt, int ht, plat::Text* title, plat::Text* titleHard);
  static std::string getBestKey(int ot, int mt, int ht);
  static int32_t GetBestScore(int ot, int mt, int ht);
  // Stores score only when it beats the stored one (an absent one counts as 0).
  static void SetBestScore(int ot, int mt, int ht, int32_t score);
  static void OpenMainPanel() { stage = MainPanelStage::Game; }
  // Wires the game, difficulty and mode lists (g, h, m), their colours and the back button; close is the
  // action of the back button at the game list.
  static void SetMainList(OrvButton* btn, ListView* g, ListView* h, ListView* m, ColorList* clg, ColorList* clh,
                          ColorList* clm, std::function<void()> close);
  // The back button's step: game list -> close, mode list -> game list, difficulty list -> mode list.
  static void StepBack(ListView* g, ListView* h, ListView* m, const std::function<void()>& close);

  // The resource name of a game's play area for a mode ("gameCube", "gameCube2", ...); "" when none.
  static std::string GetGameSrcName(int ot, int mt);
  // That resource loaded (parsed, cached), not instantiated; nullptr when the game has none.
  static std::shared_ptr<const plat::Json> GetGameSrc(int ot, int mt);

  // Opens the 24 screen in its endless mode (set by the program; the catalogue does not link that screen).
  static inline std::function<void()> Open24;
  // Creates (or returns) the 24 screen; the catalogue hides it and gives it the night look with its panels.
  static inline std::function<Window*()> Create24;
  // Opens the single- and two-player panels; tests replace them.
  static inline std::function<void(int, int, int)> OpenSinglePanel;
  static inline std::function<void(int)> OpenDoublePanel;

  // What a tap on an entry of each list does (also the difficulty-picker keys).
  static void OnGameTap(int i, ListView* g, ListView* m);
  static void OnModeTap(int i, ListView* m, ListView* h);
  static void OnHardTap(int i);
};
