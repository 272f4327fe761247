/*
 * Runs one quiz board from question to answer to end. SetUI comes first, since it lets the game
 * create its generator; SetData then resets that generator for the mode and fills the buttons, and
 * Replay starts the run. setQuesion gives each button a callback into OnAnswerEvent, which either
 * moves on through toNext or starts a pause that Update counts down in freshErrorCd. The flags
 * isStop, isErroring and isEndlessOver decide what a frame or a tap may still do, and toOver is
 * where a run is reported.
 */
#include "minigames/core/BaseGameUI.h"

#include <algorithm>

#include "framework/settings/ShakeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Input.h"
#include "ui/helpers/CloneRefs.h"
#include "utils/UtilsTime.h"

PLAT_REGISTER_COMPONENT(BaseGameUI);

// Returns a reference to a function-local static, so assigning to the result replaces the clock
// for every play area.
std::function<int64_t()>& BaseGameUI::Clock() {
  static std::function<int64_t()> clock = [] { return UtilsTime::GetNowSecond(); };
  return clock;
}

void BaseGameUI::SetUI(CutDownBar* _cd, plat::Text* _score) {
  DoAwake();
  cd = _cd;
  score = _score;
  if (CutDownBar* c = cd.get()) {
    // The callback keeps a Ref and tests it on use, so a clock that outlasts this area ends
    // without touching it.
    plat::Ref<BaseGameUI> self(this);
    c->OnTimeEnd = [self](CutDown*) {
      if (BaseGameUI* g = self.get()) g->toOver();
    };
  }
}

void BaseGameUI::SetVisibility() {
  if (plat::Text* s = score.get()) Window::SetActive(s, mode() != CalGameModeType::Timer);
  if (CutDownBar* c = cd.get()) Window::SetActive(c, HasGameClock());
}

void BaseGameUI::SetData(Window* _win, int32_t _gameType, int32_t _modeType, int32_t _hardType) {
  win = _win;
  gameType = _gameType;
  modeType = _modeType;
  hardType = _hardType;
  SetVisibility();
  if (questionMgr) questionMgr->Reset(mode(), static_cast<CalGameHardType>(hardType));
  doSetData();
  qIndex = 0;
}

void BaseGameUI::doSetData() {
  // Four buttons when the game has no generator. The count is read after SetData has reset the
  // generator.
  const int count = questionMgr ? questionMgr->answerCount : 4;
  if (ListView* list = listAskBtn.get()) {
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) indices.push_back(i);
    list->SetData(indices);
    // The buttons are rebuilt only when there is a list; without one, those named in the template
    // stay in use.
    anses.clear();
    for (int i = 0; i < count; ++i) {
      ListItem* item = list->GetListItem(i);
      AskBtnBase* b = nullptr;
      if (auto* ai = dynamic_cast<AskBtnItem*>(item)) b = ai->btn.get();
      if (!b && item) b = item->gameObject()->GetComponentInChildren<AskBtnBase>(true);
      // A missing button is still added as an empty entry, so that position i keeps matching
      // answer i.
      anses.emplace_back(b);
    }
  }
  WireFirstButtonTimeEnd();
}

// One button reports the limit for the whole question, because setQuesion gives the same limit to
// every button that has an answer. Clearing all handlers first leaves no second reporter behind.
void BaseGameUI::WireFirstButtonTimeEnd() {
  for (auto& r : anses)
    if (AskBtnBase* b = r.get()) b->OnTimeEnd = nullptr;
  if (anses.empty() || !anses.front()) return;
  plat::Ref<BaseGameUI> self(this);
  anses.front()->OnTimeEnd = [self] {
    BaseGameUI* g = self.get();
    if (!g) return;
    if (g->logAskTimeOver) plat::Debug::Log("time over(endless).");
    g->toOver();
  };
}

void BaseGameUI::Replay() {
  useTime = 0;
  rightCount = 0;
  _replay();
}

// Leaves useTime and rightCount alone, which is how Revive keeps them. isEndlessOver has to be
// cleared before Continue, which otherwise returns at once, and overReported_ so that the new run
// can report its end.
void BaseGameUI::_replay() {
  isEndlessOver = false;
  overReported_ = false;
  qIndex = 0;
  freshScore();
  isStop = false;
  setQuesion();
  if (HasGameClock())
    if (CutDownBar* c = cd.get()) c->StartCutDown(static_cast<float>(TimeModeTime), false);
  Continue();
}

// The game clock also starts again at its full length, since _replay does not carry over the time
// left.
void BaseGameUI::Revive() {
  SetVisibility();
  if (questionMgr) questionMgr->Reset(mode(), static_cast<CalGameHardType>(hardType));
  _replay();
}

// In a mode with neither game clock nor per-question limit, only the flag changes.
void BaseGameUI::Stop() {
  isStop = true;
  if (HasGameClock()) {
    if (CutDownBar* c = cd.get()) c->Stop();
  } else if (mode() == CalGameModeType::Endless) {
    for (auto& r : anses)
      if (AskBtnBase* b = r.get()) b->Stop();
  }
}

void BaseGameUI::Continue() {
  // A lost endless game stays stopped through its pause; only the flag of a finished game is cleared by a
  // restart.
  if (isEndlessOver) return;
  isStop = false;
  if (HasGameClock()) {
    if (CutDownBar* c = cd.get()) c->Continue();
  } else if (mode() == CalGameModeType::Endless) {
    for (auto& r : anses)
      if (AskBtnBase* b = r.get()) b->Continue();
  }
}

void BaseGameUI::ClearDatas() {
  if (questionMgr) questionMgr->ClearDatas();
}

void BaseGameUI::ReturnMgrPools() {
  if (questionMgr) questionMgr->ReturnDatasToPool();
}

// Without a question n is 0, so every button is emptied. With 3 answers and 4 buttons, buttons 0
// to 2 are filled and button 3 is cleared.
void BaseGameUI::setQuesion() {
  std::shared_ptr<CalGameData> smd = questionMgr ? questionMgr->GetAns(qIndex) : nullptr;
  if (smd) _setQuesion(smd);
  const float limit = mode() == CalGameModeType::Endless ? AskTime : -1;
  const int n = smd ? static_cast<int>(smd->answers.size()) : 0;
  plat::Ref<BaseGameUI> self(this);
  for (size_t i = 0; i < anses.size(); ++i) {
    AskBtnBase* b = anses[i].get();
    if (!b) continue;
    const int ind = static_cast<int>(i);
    if (ind < n) {
      // The callback shares ownership of the question, so a tap is judged against the one the
      // button was filled with, whatever qIndex is by then.
      b->SetData(
          smd->answers[i],
          [self, smd, ind] {
            if (BaseGameUI* g = self.get()) g->OnAnswerEvent(smd, ind);
          },
          limit, ind == smd->rightIndex);
    } else {
      b->SetData(std::nullopt, nullptr, 0, false);
    }
  }
  // Cleared first, so a right index outside the buttons leaves no button of the previous question
  // to light up.
  rightAsk = nullptr;
  if (smd && smd->rightIndex >= 0 && smd->rightIndex < static_cast<int>(anses.size()))
    rightAsk = anses[static_cast<size_t>(smd->rightIndex)];
  isErroring = false;
}

void BaseGameUI::toNext() {
  ++qIndex;
  setQuesion();
}

// Everything is halted before the report, so the receiver finds a stopped board. Later calls halt
// it again but do not report.
void BaseGameUI::toOver() {
  isStop = true;
  isErroring = false;
  if (CutDownBar* c = cd.get()) c->Stop();
  for (auto& r : anses)
    if (AskBtnBase* b = r.get()) b->Stop();
  if (overReported_) return;
  overReported_ = true;
  // Calls a copy, so the receiver may replace DoOver while it runs.
  if (auto f = DoOver) f(playerId, rightCount, useTime);
}

void BaseGameUI::freshScore() { Window::SetText(score.get(), rightCount); }

// Counts the wrong-answer pause down from WrongTime: with frames of 0.5 s, 3.0 reaches 0 on the
// sixth. The button gets a value clamped at 0, and both outcomes clear isErroring, so the pause
// ends once.
void BaseGameUI::freshErrorCd(float dt) {
  if (!isErroring) return;
  curErrorCd -= dt;
  if (AskBtnBase* r = rightAsk.get()) r->SetErrorTime(std::max(0.0f, curErrorCd));
  if (curErrorCd > 0) return;
  if (mode() == CalGameModeType::Endless)
    toOver();
  else
    toNext();
}

void BaseGameUI::PlaySound(const std::string& name) {
  if (auto f = OnPlaySe) f(name);
  if (SoundManager::exists()) SoundManager::inst()->PlaySe(name);
}

void BaseGameUI::PlaySe() {
  if (!isPianoSe) {
    PlaySound("se/right");
    return;
  }
  const int64_t now = Clock() ? Clock()() : UtilsTime::GetNowSecond();
  // The difference is taken in whole seconds before the cast, as a float could not hold a large
  // clock value exactly. With comboTime 10, a gap of 10 s continues the notes and 11 s starts
  // again at 0; note 7 is followed by 0.
  if (static_cast<float>(now - playSeTime) > comboTime)
    combo = 0;
  else
    combo = (combo + 1) % 8;
  playSeTime = now;
  PlaySound("se/" + std::to_string(combo));
}

void BaseGameUI::OnAnswerEvent(const std::shared_ptr<CalGameData>& sd, int ind) {
  // Taps during the wrong-answer pause, and after the game has ended, change nothing.
  if (isErroring || isStop) return;
  if (!sd) {
    plat::Debug::LogError("数据错误");
    return;
  }
  // The right button lights up for a wrong tap too, showing the answer during the pause.
  if (AskBtnBase* r = rightAsk.get()) r->OpenLight();
  if (ind == sd->rightIndex) {
    ++rightCount;
    freshScore();
    PlaySe();
    toNext();
    return;
  }
  isErroring = true;
  curErrorCd = WrongTime;
  if (ind >= 0 && ind < static_cast<int>(anses.size()))
    if (AskBtnBase* b = anses[static_cast<size_t>(ind)].get()) b->OpenLight();
  PlaySound("se/error");
  ShakeManager::inst().Shake();
  // Stopping here freezes the used time and the keys, while isEndlessOver lets Update keep
  // counting the pause. In other modes the used time runs on through it.
  if (mode() == CalGameModeType::Endless) {
    isStop = true;
    isEndlessOver = true;
    for (auto& r : anses)
      if (AskBtnBase* b = r.get()) b->Stop();
  }
}

// Key 8 gives button 7 in single player, button 1 for player 2 and -1 for player 1 of two.
int BaseGameUI::KeyButtonIndex(int digit) const {
  if (digit < 0 || digit > 9) return -1;
  if (mode() != CalGameModeType::Double) return digit >= 1 && digit <= 8 ? digit - 1 : -1;
  if (playerId == 2) {
    // 7, 8, 9, 0 for the upper player's buttons 1-4.
    switch (digit) {
      case 7: return 0;
      case 8: return 1;
      case 9: return 2;
      case 0: return 3;
      default: return -1;
    }
  }
  return digit >= 1 && digit <= 4 ? digit - 1 : -1;
}

void BaseGameUI::HandleKeys() {
  Window* w = win.get();
  if (!w || !w->isShowing || !w->isTop()) return;
  static const plat::Key digits[] = {plat::Key::Alpha0, plat::Key::Alpha1, plat::Key::Alpha2, plat::Key::Alpha3,
                                     plat::Key::Alpha4, plat::Key::Alpha5, plat::Key::Alpha6, plat::Key::Alpha7,
                                     plat::Key::Alpha8, plat::Key::Alpha9};
  for (int d = 0; d <= 9; ++d) {
    if (!plat::Input::GetKeyDown(digits[d])) continue;
    const int i = KeyButtonIndex(d);
    // A key without a button here is passed over, so another key pressed in the same frame can
    // still answer.
    if (i < 0 || i >= static_cast<int>(anses.size())) continue;
    AskBtnBase* b = anses[static_cast<size_t>(i)].get();
    if (b && b->gameObject()->activeInHierarchy()) b->Click();
    // One answer per frame: the first one may already have moved the game on.
    return;
  }
}

void BaseGameUI::Update() {
  const float dt = plat::Time::deltaTime();
  if (!isStop) {
    useTime += dt;
    freshErrorCd(dt);
    // Read again because freshErrorCd may have moved the game on or ended it.
    if (!isStop) HandleKeys();
    DoUpdate();
  } else if (isEndlessOver) {
    // Runs out the pause of a lost endless game. Once toOver has cleared isErroring, further calls
    // do nothing.
    freshErrorCd(dt);
  }
}

void BaseGameUI::OnDestroy() { questionMgr.reset(); }

void BaseGameUI::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  ctx.Read(props, "playerId", playerId);
  ctx.Read(props, "isPianoSe", isPianoSe);
  ctx.Read(props, "comboTime", comboTime);
  ctx.ReadRef(props, "listAskBtn", listAskBtn);
  ctx.ReadRef(props, "askBtnSrc", askBtnSrc);
  ctx.ReadRefList(props, "anses", anses);
}

void BaseGameUI::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(listAskBtn, map);
  clone_refs::Remap(askBtnSrc, map);
  for (auto& r : anses) clone_refs::Remap(r, map);
  // A clone must not report its end to the panel of the area it was copied from.
  DoOver = nullptr;
}
