// The Sudoku game screen: the board of cells over a number pad, with selection, entries judged when the
// flying number lands, notes, tips, score and lives, region flashes, the clock, the end-of-game prompts,
// replaying, moving on, saving and the back key.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "sudoku/play/SudokuGameData.h"
#include "sudoku/play/SudokuHint.h"
#include "sudoku/play/SudokuMove.h"
#include "sudoku/play/SudokuWindowAutoProduce.h"

class CutDown2;
class SudokuElementItem;

class SudokuWindow : public SudokuWindowAutoProduce {
  PLAT_COMPONENT(SudokuWindow)
 public:
  static constexpr const char* UIPath = "sudokuwindow";
  static SudokuWindow* inst() { return WindowInst<SudokuWindow>::inst(); }

  // Seconds a chip takes per 1500 canvas units, and the shortest flight.
  static constexpr float kFlySecondsPer1500 = 0.5f;
  static constexpr float kMinFlySeconds = 0.2f;
  static constexpr float kFlashStep = 0.12f;
  static constexpr float kPadLayoutSeconds = 0.02f;

  std::vector<std::shared_ptr<SudokuElement>> elements;
  plat::Ref<ListView> currentListView;
  plat::Ref<ListView> currentInputs;
  std::map<int, std::vector<plat::Ref<SudokuElementItem>>> xItems, yItems, gridItems;
  std::shared_ptr<SudokuGameData> mySudokuShuJu;
  plat::Ref<CutDown2> updateComponent;
  bool IsToken = false;
  bool IsCanClick = true;
  plat::Vec3 oriPos{};
  plat::Ref<plat::GameObject> moveObj;
  std::string titleStr;

  // Board and input.
  void SettedSudoku(std::shared_ptr<SudokuGameData> data);
  void OnClickElement(int index, int cr);
  void ClickNumber(int i, plat::GameObject* source);
  void ClickTokenBtn();
  void RefreshToken();
  void UseTip();
  // Writes every empty cell's possible numbers into its notes.
  void FillNotes();
  // The selected cell's notes all go (Backspace, Delete).
  void ClearNotes();
  // The replay button's question: start this puzzle afresh?
  void AskReplay();
  // The rules panel, as the "?" button opens it.
  static void ShowRules();
  // The next rung of the teaching hint: the region and the technique, then the cells and the step's
  // sentence, then the tip on the cell of the next placement. A changed board starts again at rung 1.
  void Teach();
  void HideHint();
  int HintRung() const { return hintRung_; }
  const SudokuHint& Hint() const { return hint_; }
  // Pause covers the whole screen and holds the clock until resumed.
  void PauseGame();
  void ResumeGame();
  bool Paused() const { return pausedByPlayer_; }
  // Each pad key shows how many of its number are still to be placed; a finished number is greyed.
  void RefreshPad();
  // The counting pad (on by default): counts on the keys, finished numbers greyed and refusing taps.
  static bool CountingPad();
  static void CountingPad(bool on);
  // Input by number first (off by default): a pad tap picks the number, which stays lit with every cell
  // holding it; each cell tapped then takes it. A second tap on the key puts it down.
  static bool NumberFirst();
  static void NumberFirst(bool on);
  int PickedNumber() const { return picked_; }
  // What a judged entry shows: the cell, score and lives, flashes, sounds, the end of the game.
  void OnSetSuccess(SudokuElement& ele, const SudokuMoveResult& r);
  void OnSetFail(SudokuElement& ele, const SudokuMoveResult& r);
  void GaiBianFenShu(int change);
  // Redraws the note cells a right number cleared.
  void CheckToken(const SudokuMoveResult& r);
  void flash(const std::vector<int>& list);
  void Move(plat::GameObject* source, int i, SudokuElement& ele, SudokuElementItem* item);
  void CompairNumber(int i, SudokuElement& ele);
  void ReturnPos(float t);
  SudokuElementItem* GetItem(int index) const;
  void freshTip(int n);
  void setListNumberEnableFalse();

  // Flows around the board.
  void OnLanguageChange(const std::any& obj);
  void SetCpName();
  void StartTimeCal();
  void StopTimeCal();
  void ContinueCal();
  void AddTime(CutDown2* timer);
  void ShowTime();
  void showOverUI(std::function<void(bool)> callBack, std::function<void()> replayAc, int showType);
  void ReplayGame();
  void ToNectLvl();
  void ReturnStartUI();
  bool Save();
  void TurnCurrentGame();
  void LookVoiceAds(bool isLife);
  // The rewarded-video handler: 1 gives a tip and spends it, 0 gives a life and restarts the clock.
  void OnLookVideo(int type);

  // Desktop keys, mapped onto the taps: digits enter a number in the selected cell, arrows move the selection
  // (from the centre when nothing is selected), N toggles notes, T or H uses a tip, A fills the notes, E
  // shows the next rung of the teaching hint, P pauses and resumes, Backspace or Delete clears the selected
  // cell's notes, Ctrl+N asks whether to replay, F1 shows the rules.
  void HandleKeys();
  void Update() override { HandleKeys(); }
  void DoInit() override;
  void DoShow() override;
  void DoHide() override;
  void DoPauseKey() override;
  void DoApplicationFocus(bool focus) override;
  // The board is in front of the player: the screen is shown and on top, no message box covers it, and the
  // application has focus and is not paused (a full-screen ad takes the focus away). The clock counts only then.
  bool BoardInFront() const;

 protected:
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowLosePrompt();
  void LightSameNumber(const SudokuElement& e);
  void ShowScoreText();
  void ShowLifeText();
  void PutChipBack();
  void LightHint(const std::vector<int>& cells);
  void ShowHintText();
  // The board changed under the hint: it is put away.
  void BoardChanged();
  void ShowPauseCover(bool on);
  // The number entered into the selected cell, or noted: a chip flies from source and is judged on landing.
  void EnterNumber(int i, plat::GameObject* source);
  void PickNumber(int i);
  void LightPicked();
  int picked_ = 0;  // the number picked on the pad in number-first input, 0 when none
  SudokuHint hint_;
  int hintRung_ = 0;
  std::vector<int> hintBoard_;  // the board the hint was found on
  std::vector<int> hintLit_;
  bool pausedByPlayer_ = false;
  int lastEntry_ = 0;
  bool focused_ = true, paused_ = false;  // the number of the chip in flight, shown in the cell when it is refused
};
