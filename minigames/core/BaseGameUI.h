// Base of a quiz game's play area: asks the generator's questions in order, judges taps, counts the score, runs
// the wrong-answer pause, the per-question limit and the game clock by mode, and reports the end to its panel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CutDown.h"
#include "framework/core/GameElement.h"
#include "minigames/core/AskBtnBase.h"
#include "minigames/core/logic/CalGameQustionBaseMgr.h"
#include "platform/ui/Graphic.h"
#include "ui/lists/ListView.h"
#include "ui/windows/Window.h"

class BaseGameUI : public GameElement {
  PLAT_COMPONENT(BaseGameUI)
 public:
  // Seconds of the game clock in the timer and two-player modes.
  static constexpr int32_t TimeModeTime = 120;
  // Seconds of the pause after a wrong answer.
  static constexpr float WrongTime = 3.0f;

  // Per-question limit in seconds in the endless mode; -1 (none) until the game sets it in doSetData.
  float AskTime = -1;
  // End-of-game report to the hosting panel: player id, right count, used seconds.
  std::function<void(int32_t, int32_t, float)> DoOver;
  int32_t hardType = 0, modeType = 0, gameType = 0;
  int32_t qIndex = 0;
  // Which player this play area belongs to (template property; 1 = the lower side, 2 = the upper side in the
  // two-player resources, 0 in single-player ones).
  int32_t playerId = 0;
  float useTime = 0;
  int32_t rightCount = 0;
  // The game clock and the score text, supplied by the panel through SetUI.
  plat::Ref<CutDownBar> cd;
  plat::Ref<plat::Text> score;
  std::vector<plat::Ref<AskBtnBase>> anses;
  plat::Ref<ListView> listAskBtn;
  plat::Ref<AskBtnBase> askBtnSrc, rightAsk;
  // Created by the game in DoAwake.
  std::shared_ptr<CalGameQustionBaseMgr> questionMgr;
  // Right answers play the rising notes se/0 .. se/7 instead of se/right.
  bool isPianoSe = false;
  float comboTime = 10;
  bool isStop = true, isEndlessOver = false, isErroring = false;
  float curErrorCd = 0;
  int64_t playSeTime = 0;
  int32_t combo = 0;
  // The count-the-cubes and weight games log "time over(endless)." when the per-question limit ends the game.
  bool logAskTimeOver = false;
  // The hosting panel (SetData); keys answer only while it is the top window.
  plat::Ref<Window> win;

  // Runs DoAwake, stores the game clock and the score text, and makes the clock's end call toOver.
  virtual void SetUI(CutDownBar* _cd, plat::Text* _score);
  // The game creates its generator here.
  virtual void DoAwake() {}
  // Shows a question on the play area (the buttons are filled by setQuesion).
  virtual void _setQuesion(const std::shared_ptr<CalGameData>& smd) {}
  // Stores game, mode, difficulty and panel, sets what is visible by mode, resets the generator, doSetData.
  virtual void SetData(Window* _win, int32_t _gameType, int32_t _modeType, int32_t _hardType);
  // Fills the answer list with answerCount buttons; games then set AskTime from the difficulty.
  virtual void doSetData();
  // Per-frame hook of the game while it is not stopped.
  virtual void DoUpdate() override {}

  // Score and used time to 0, then restart.
  void Replay();
  // Restart: first question, clock at 120 s in the timer and two-player modes, running.
  void _replay();
  // After a rewarded video: a new question list; score and used time stay.
  void Revive();
  void Stop();
  void Continue();
  void ClearDatas();
  // Every question record of the generators back to the pool.
  void ReturnMgrPools();
  void setQuesion();
  void toNext();
  void toOver();
  void freshScore();
  void freshErrorCd(float dt);
  void PlaySe();
  void OnAnswerEvent(const std::shared_ptr<CalGameData>& sd, int ind);

  // The answer button that digit key `digit` (0..9) taps under this area's mode and player, or -1.
  int KeyButtonIndex(int digit) const;
  // Plays a sound by name and tells OnPlaySe.
  void PlaySound(const std::string& name);

  // The wall-clock second the note sequence is timed with (tests replace it).
  static std::function<int64_t()>& Clock();
  // Every sound a play area plays, by name (diagnostics and tests).
  static inline std::function<void(const std::string&)> OnPlaySe;

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) override;
  void SetVisibility();
  void WireFirstButtonTimeEnd();
  // Keys 1..8 (single player) or 1..4 / 7,8,9,0 (two players) tap the answer buttons.
  void HandleKeys();
  CalGameModeType mode() const { return static_cast<CalGameModeType>(modeType); }
  bool HasGameClock() const { return mode() == CalGameModeType::Timer || mode() == CalGameModeType::Double; }

 private:
  // The end was reported for the current run; a second path to the end (the pause and a per-question limit
  // running out together) reports nothing more.
  bool overReported_ = false;
};
