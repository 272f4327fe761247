// Base of the mini-game question generators: the question list made on demand and the standard wrong answers.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/core/logic/CalGameData.h"
#include "minigames/core/logic/CalGameTypes.h"

class CalGameQustionBaseMgr {
 public:
  virtual ~CalGameQustionBaseMgr() = default;

  // Stores mode and difficulty, forgets the questions and lets the game reset its own state.
  void Reset(CalGameModeType _mode, CalGameHardType _hard);
  // Question `index`, made on demand; none (logged) when the generator adds nothing.
  std::shared_ptr<CalGameData> GetAns(int index);

  virtual void ClearDatas();
  // Every handed-out question record goes back to the object pool (all generators' records at once).
  virtual void ReturnDatasToPool();

  // Questions of the current game, in the order asked.
  std::vector<std::shared_ptr<CalGameData>> ans;
  CalGameModeType mode = CalGameModeType::Timer;
  CalGameHardType hardType = CalGameHardType::VeryEasy;
  // Answer buttons per question.
  int32_t answerCount = 4;

  // Scratch list of wrong-answer candidates filled by GetAnswer1 / GetAnswer2.
  static std::vector<std::string> ansTemp;

  // answerCount consecutive numbers, ascending, that contain rightAnswer at a random place; the run is moved up
  // to start at 0 (hasZero) or 1 when negatives are not allowed (hasFuShu false).
  static std::vector<std::string> getAnswerNear(int rightAnswer, int answerCount, bool hasFuShu, bool hasZero);
  // rightAnswer and answerCount - 1 wrong answers chosen by its size, shuffled.
  static std::vector<std::string> getAnswer(int rightAnswer, int answerCount);
  // Appends rightAnswer -/+ 1..4 to ansTemp (the minus ones only while above 0).
  static void GetAnswer1(int64_t rightAnswer);
  // Appends rightAnswer -/+ i * 10^p for p < len, i = 1..3 to ansTemp (the minus ones only while above 0).
  static void GetAnswer2(int64_t rightAnswer, int len);
  // True with the given chance in percent: near answers rather than place-value ones.
  static bool GetAnswerType(int percent);

 protected:
  virtual void DoReset() {}
  // Appends one question to ans.
  virtual void addNewQuesion() {}
  // A pooled question record with its fields cleared and the current difficulty set.
  std::shared_ptr<CalGameData> NewData();
};
