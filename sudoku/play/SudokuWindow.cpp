/*
 * Runs the game screen: SettedSudoku binds a game to the board and pad of its size, and from there
 * taps and keys become moves that ApplyMove carries out. An entered number is judged only when its
 * chip lands, so EnterNumber, Move, CompairNumber and ReturnPos form one chain, with IsCanClick
 * false from take-off until the chip is home. Judging refreshes cells, score, pad and clock, and
 * may end in the win window or the losing prompt. The clock is held while BoardInFront is false.
 * Replays and next levels refill the same game object and pass through SettedSudoku again.
 */
#include "sudoku/play/SudokuWindow.h"

#include <algorithm>

#include "ads/AdsWrap.h"
#include "ads/NetParamsExtends.h"
#include "framework/events/EventBroader.h"
#include "framework/language/LanguageManager.h"
#include "framework/settings/NightModeMgr.h"
#include "framework/settings/ShakeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ads/MobileAds.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/CutDown2.h"
#include "sudoku/play/MainSceneWindow.h"
#include "sudoku/play/OverWindow.h"
#include "sudoku/play/PlayRuleWindow.h"
#include "sudoku/play/SettingPanel.h"
#include "sudoku/play/StarManager.h"
#include "sudoku/play/SudokuCustomData.h"
#include "sudoku/play/SudokuDailyInfo.h"
#include "sudoku/play/SudokuEleFlashComponent.h"
#include "sudoku/play/SudokuElementItem.h"
#include "sudoku/play/SudokuEndlessData.h"
#include "sudoku/play/SudokuMove.h"
#include "sudoku/play/SudokuSaveGame.h"
#include "sudoku/play/SudokuUserDataStore.h"
#include "ui/animation/CgTransform.h"
#include "ui/animation/VecMath.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/WindowTransform.h"
#include "utils/UtilsTime.h"

namespace {

std::string Txt(const std::string& key) { return LanguageManager::inst().GetTxt(key); }

// The screen's effects by name, from the effects' folder of the sound resources.
void PlaySe(const char* name) {
  // Callers pass SudokuMoveSound's result on unchecked, so a null name has to be accepted and
  // plays nothing.
  if (!name) return;
  if (SoundManager* sm = SoundManager::inst()) sm->PlaySe(std::string("sound/") + name);
}

void Box(const std::string& key, const std::string& left, std::function<void()> leftFn, const std::string& right,
         std::function<void()> rightFn) {
  const std::string l = Txt(left), r = Txt(right);
  MessageBoxManager::inst().ShowMessageBox(Txt(key), &l, std::move(leftFn), &r, std::move(rightFn));
}

// A box with one button only: the player has no way back to the finished board.
void OneButtonBox(const std::string& key, const std::string& left, std::function<void()> leftFn) {
  MessageBoxManager::inst().ShowOneButtonBox(Txt(key), Txt(left), std::move(leftFn));
}

void SetOn(const plat::Ref<plat::GameObject>& g, bool on) {
  if (plat::GameObject* o = g.get()) o->SetActive(on);
}
template <typename T>
void SetOn(const plat::Ref<T>& c, bool on) {
  if (T* o = c.get()) o->gameObject()->SetActive(on);
}

// Reads as 0 while there is no parameter row; freshTip shows the video mark only for the value 1.
int RemoteIsShowVideo() {
  const auto& row = NetParamsExtends::inst().data;
  return row ? row->isShowVideo : 0;
}

}  // namespace

// ---- Initialisation, showing and hiding ----

void SudokuWindow::DoInit() {
  SudokuWindowAutoProduce::DoInit();
  CutDown2* timer = gameObject()->GetComponent<CutDown2>();
  if (!timer) timer = gameObject()->AddComponent<CutDown2>();
  updateComponent = timer;
  timer->oneSeceondEvent = [this](CutDown2* t) { AddTime(t); };
  // The clock is held here, not stopped, so nothing has to restart it when the board comes back to
  // the front.
  timer->hold = [this] { return !BoardInFront(); };

  const std::pair<plat::Ref<ListView>*, int> boards[] = {{&listViewNine, 9}, {&listViewSix, 6}, {&listViewFour, 4}};
  for (auto& [view, cr] : boards)
    if (ListView* v = view->get()) v->OnClickEvent = [this, cr = cr](int index) { OnClickElement(index, cr); };
  for (plat::Ref<ListView>* pad : {&listNumbers, &listNumbers6, &listNumbers4}) {
    ListView* v = pad->get();
    if (!v) continue;
    plat::Ref<ListView> ref(v);
    // Pad positions count from 0 and numbers from 1, so position 4 enters 5. The handler keeps a
    // Ref to the pad, and a missing key simply gives ClickNumber a null source.
    v->OnClickEvent = [this, ref](int p) {
      ListItem* key = ref ? ref->GetListItem(p) : nullptr;
      ClickNumber(p + 1, key ? key->gameObject() : nullptr);
    };
  }

  auto onClick = [](const plat::Ref<plat::Button>& b, std::function<void()> fn) {
    if (plat::Button* btn = b.get()) btn->onClick.AddListener(std::move(fn));
  };
  onClick(btnTip, [this] { UseTip(); });
  onClick(btnNote, [this] { ClickTokenBtn(); });
  onClick(btnReplay, [this] { AskReplay(); });
  onClick(btnMoon, [] { NightModeMgr::inst().IsOpen(!NightModeMgr::inst().IsOpen()); });
  onClick(btnGuide, [] { ShowRules(); });
  onClick(btnClose, [this] { ReturnStartUI(); });
  onClick(btnSet, [] { SettingPanel::inst()->Show(); });
  onClick(btnFill, [this] { FillNotes(); });
  onClick(btnTeach, [this] { Teach(); });
  onClick(btnPause, [this] { PauseGame(); });
  onClick(btnResume, [this] { ResumeGame(); });
  if (plat::GameObject* card = hintCard.get())
    if (auto* b = card->GetComponent<plat::Button>()) b->onClick.AddListener([this] { HideHint(); });

  // Both subscriptions are made with this window as owner, which is how OnDestroy finds them
  // again; left in place, they would call into a destroyed window.
  AdsWrap::OnLookVideo.Subscribe([this](int type) { OnLookVideo(type); }, this);
  EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this,
                                [this](const std::any& obj) { OnLanguageChange(obj); });
}

void SudokuWindow::OnDestroy() {
  AdsWrap::OnLookVideo.UnsubscribeOwner(this);
  EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this);
}

void SudokuWindow::DoShow() {
  // A hidden screen hears no focus changes; it is shown again only by a player in front of it.
  focused_ = true;
  paused_ = false;
  SudokuWindowAutoProduce::DoShow();
  AdsWrap::ShowBanner();
}

void SudokuWindow::DoHide() {
  Save();
  if (CutDown2* t = updateComponent.get()) t->stop();
  // A number still flying has not touched the game yet, so the save made above does not contain it
  // and the player enters it again later.
  PutChipBack();
  AdsWrap::HideBanner();
  SudokuWindowAutoProduce::DoHide();
}

// A chip still in flight goes straight home without judging.
void SudokuWindow::PutChipBack() {
  plat::GameObject* chip = moveObj.get();
  if (!chip) return;
  if (auto* tw = chip->GetComponent<CgTransformPosition>()) {
    // The end handler goes first, so that no end of this flight can judge the number. ReturnPos,
    // which normally ends a flight, is not run, so its work is repeated below: the key is placed
    // at oriPos, moveObj is let go and input is opened.
    tw->OnEnd = nullptr;
    tw->StopTransform();
  }
  chip->transform().position(oriPos);
  moveObj.Reset();
  IsCanClick = true;
}

// ---- Putting a game on the screen ----

void SudokuWindow::SettedSudoku(std::shared_ptr<SudokuGameData> data) {
  // The chip goes home while its old pad is still in place, before that pad is hidden and a new
  // one is laid out. What follows wipes the state of the previous game (note mode, picked number,
  // pause, hint, cell groups), since one window serves game after game.
  PutChipBack();
  SetOn(topGo, false);
  elements.clear();
  currentListView.Reset();
  IsToken = false;
  IsCanClick = true;
  mySudokuShuJu = std::move(data);
  picked_ = 0;
  pausedByPlayer_ = false;
  ShowPauseCover(false);
  // Emptied before HideHint because these indices belong to the previous board, which GetItem can
  // no longer reach.
  hintLit_.clear();
  HideHint();
  xItems.clear();
  yItems.clear();
  gridItems.clear();

  // All three sizes are hidden first and only the matching one is shown again below, so a null
  // game leaves no board or pad on the screen.
  for (auto* g : {&listGoNine, &listGoSix, &listGoFour, &line, &line6, &line4}) SetOn(*g, false);
  for (auto* p : {&listNumbers, &listNumbers6, &listNumbers4}) SetOn(*p, false);

  SudokuGameData* game = mySudokuShuJu.get();
  ListView* board = nullptr;
  plat::GameObject* boardGo = nullptr;
  if (game && game->sudoku) {
    elements = game->elements;
    ListView* pad = nullptr;
    plat::GameObject* overlay = nullptr;
    // A side other than 9, 6 or 4 leaves board and pad null, and the code below that needs them is
    // skipped.
    const int side = game->sudoku->CR;
    if (side == Sudoku::STANDARD_CR) {
      board = listViewNine.get(), boardGo = listGoNine.get(), pad = listNumbers.get(), overlay = line.get();
    } else if (side == Sudoku::STANDARD_CR6) {
      board = listViewSix.get(), boardGo = listGoSix.get(), pad = listNumbers6.get(), overlay = line6.get();
    } else if (side == Sudoku::STANDARD_CR4) {
      board = listViewFour.get(), boardGo = listGoFour.get(), pad = listNumbers4.get(), overlay = line4.get();
    }
    if (overlay) overlay->SetActive(true);
    std::vector<int> values;
    for (int k = 0; k < side; ++k) {
      values.push_back(k + 1);
      // Indexing alone creates the empty group, so rows, columns and boxes 0 to side - 1 exist
      // before cells are added.
      xItems[k];
      yItems[k];
      gridItems[k];
    }
    currentInputs = pad;
    if (pad) {
      pad->InitList();
      pad->gameObject()->SetActive(true);
      if (plat::LayoutGroup* g = pad->grid.get()) g->enabled(true);
      pad->SetData(values);
      // The keys keep the places of this first layout, so a key can fly to a cell and come back.
      Invoke([this] { setListNumberEnableFalse(); }, kPadLayoutSeconds, "padLayout");
    }
  }

  if (board) {
    currentListView = board;
    if (boardGo) boardGo->SetActive(true);
    board->SetData(elements);
    const bool custom = game->modeType == ModeType::Custom;
    for (size_t k = 0; k < elements.size(); ++k) {
      auto* item = board->GetItem<SudokuElementItem>(static_cast<int>(k));
      const auto& e = elements[k];
      if (!item || !e) continue;
      // These groups are what OnClickElement lights. On a 9 x 9 board the three groups of a cell
      // hold 27 entries for 21 different cells, since the cell itself stands in each and its box
      // overlaps its row and column.
      xItems[e->x].emplace_back(item);
      yItems[e->y].emplace_back(item);
      gridItems[e->currentGrid()].emplace_back(item);
      // A custom board takes the mark from the element itself, other modes from the puzzle's known
      // cells.
      item->SetGiven(custom ? e->IsFirstKowned : game->sudoku->CheckIndexIsKowned(e->index));
    }
  }

  if (game) {
    ShowLifeText();
    freshTip(game->tools);
    ShowTime();
    ShowScoreText();
    // The daily game shows its own lives, tips and score like a chapter game, not whatever the previous
    // game left on the screen.
    const bool lifeOn = game->modeType != ModeType::Custom;
    SetOn(life, lifeOn);
    SetOn(btnTip, lifeOn);
    // The custom board is the player's own grid, with no solution to teach or fill notes from.
    SetOn(btnTeach, lifeOn);
    SetOn(btnFill, lifeOn);
    SetOn(score, game->modeType == ModeType::Cp || game->modeType == ModeType::Daily);
    // The tips counter and video mark sit beside the tip button and go with it.
    if (!lifeOn) {
      SetOn(toolTxt, false);
      SetOn(videoIcon, false);
    }
  }
  // Comes after the board and labels are filled, because a finished endless game opens its box
  // right here, over what is already on the screen.
  StartTimeCal();
  RefreshToken();
  SetCpName();
  RefreshPad();
}

// Freezes the pad after its first layout. With the layout group off, it cannot pull a flying key
// back into its place, and the position stored in oriPos stays the key's home. A later call finds
// the group already off and returns, so the pad is not laid out again.
void SudokuWindow::setListNumberEnableFalse() {
  ListView* pad = currentInputs.get();
  if (!pad) return;
  plat::LayoutGroup* g = pad->grid.get();
  if (!g || !g->enabled()) return;
  // Laid out now, in case no frame has drawn the pad since its keys were filled in.
  plat::LayoutRebuilder::ForceRebuildLayoutImmediate(g->gameObject());
  g->enabled(false);
}

SudokuElementItem* SudokuWindow::GetItem(int index) const {
  ListView* v = currentListView.get();
  return v ? v->GetItem<SudokuElementItem>(index) : nullptr;
}

// ---- Keyboard ----

void SudokuWindow::HandleKeys() {
  using plat::Input;
  using plat::Key;
  SudokuGameData* game = mySudokuShuJu.get();
  // Keys count only when this window is on top with no message box open and, below, no full-screen
  // ad, so that typing meant for something above the board does not play a move.
  if (!game || !isTop() || MessageBoxManager::inst().isShowingMsgBox()) return;
  if (plat::ads::Presentation::fullScreen().kind != plat::ads::Presentation::Kind::None) return;
  const int cr = game->sudoku ? game->sudoku->CR : 0;
  if (cr <= 0) return;
  // While paused only the key that resumes does anything.
  if (Input::GetKeyDown(Key::P)) {
    pausedByPlayer_ ? ResumeGame() : PauseGame();
    return;
  }
  if (pausedByPlayer_) return;
  if (Input::GetKeyDown(Key::F1)) {
    ShowRules();
    return;
  }
  if (Input::GetKeyDownCtrl(Key::N)) {
    AskReplay();
    return;
  }
  if (Input::GetKeyDown(Key::Backspace) || Input::GetKeyDown(Key::Delete)) ClearNotes();
  if (Input::GetKeyDown(Key::N)) ClickTokenBtn();
  if (Input::GetKeyDown(Key::A)) FillNotes();
  if (Input::GetKeyDown(Key::E)) Teach();
  if (Input::GetKeyDown(Key::T) || Input::GetKeyDown(Key::H)) UseTip();
  int dx = 0, dy = 0;
  if (Input::GetKeyDown(Key::Left)) dx = -1;
  if (Input::GetKeyDown(Key::Right)) dx = 1;
  if (Input::GetKeyDown(Key::Up)) dy = -1;
  if (Input::GetKeyDown(Key::Down)) dy = 1;
  if (dx || dy) {
    // With no cell selected, an arrow of either direction selects the middle: on a 9 x 9 board x
    // and y are 4, giving index 4 + 4 * 9 = 40. Otherwise the step is clamped, so Right in the
    // last column selects the same cell again.
    int x = cr / 2, y = cr / 2;
    if (auto cur = game->currentElement) {
      x = std::clamp(cur->x + dx, 0, cr - 1);
      y = std::clamp(cur->y + dy, 0, cr - 1);
    }
    OnClickElement(x + y * cr, cr);
  }
  // The digit keys are taken as consecutive from Alpha0. The side bounds them, so a 4 x 4 board
  // answers to 1 to 4, and the first one found pressed is the one entered. A pad without that key
  // still gets the number, with no chip to fly.
  for (int v = 1; v <= cr && v <= 9; ++v) {
    if (!Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Alpha0) + v))) continue;
    ListView* pad = currentInputs.get();
    plat::GameObject* key = nullptr;
    if (pad && v - 1 < static_cast<int>(pad->items.size()) && pad->items[v - 1]) key = pad->items[v - 1]->gameObject();
    ClickNumber(v, key);
    break;
  }
}

// ---- Selecting a cell ----

void SudokuWindow::LightSameNumber(const SudokuElement& e) {
  // A cell not yet showing its number has nothing to match. The cell itself is left out of the
  // loop, since its callers mark it with BeSelected.
  if (e.type != EleType::Kowned || e.num == 0) return;
  for (auto& o : elements) {
    if (!o || o.get() == &e || o->type != EleType::Kowned || o->num != e.num) continue;
    if (SudokuElementItem* it = GetItem(o->index)) it->BeSameNumber(true);
  }
}

void SudokuWindow::OnClickElement(int index, int cr) {
  PlaySe("11");
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game || index < 0 || index >= static_cast<int>(elements.size()) || !elements[index]) return;
  std::shared_ptr<SudokuElement> e = elements[static_cast<size_t>(index)];
  // Highlights are cleared on the whole board and rebuilt from nothing. LightPicked comes last on
  // both ways out, after the row, column and box have been lit.
  for (auto& o : elements)
    if (o)
      if (SudokuElementItem* it = GetItem(o->index)) it->Active(false);
  LightSameNumber(*e);
  game->currentElement = e;
  SudokuElementItem* item = GetItem(e->index);
  if (item) item->BeSelected();
  // A shown number cannot be replaced, so the tap ends with the selection. A filled cell of a
  // custom board goes on to the lighting and the number-first entry below.
  if (e->type == EleType::Kowned && game->modeType != ModeType::Custom) {
    LightPicked();
    return;
  }
  // The cell's row, column and box light up, so the player sees what the number must not repeat.
  for (auto* group : {&xItems[e->x], &yItems[e->y], &gridItems[e->currentGrid()]})
    for (auto& r : *group)
      if (SudokuElementItem* it = r.get()) it->Active(true);
  // In number-first mode the tap on the cell is the entry: with 5 picked, pad item 4 is the key
  // that flies. Without such a key the source is null and Move judges the number at once.
  if (picked_ > 0 && NumberFirst() && !pausedByPlayer_) {
    ListView* pad = currentInputs.get();
    const int k = picked_ - 1;
    plat::GameObject* key =
        pad && k < static_cast<int>(pad->items.size()) && pad->items[k] ? pad->items[k]->gameObject() : nullptr;
    EnterNumber(picked_, key);
  }
  LightPicked();
}

// ---- Number-first input ----

namespace {
std::string NumberFirstKey() { return plat::Application::productName() + "_NumberFirst"; }
}  // namespace

// Off until chosen, as a missing key reads as 0. The setting is read from the preferences at each
// use, so a change counts from the next tap.
bool SudokuWindow::NumberFirst() { return plat::PlayerPrefs::GetInt(NumberFirstKey(), 0) == 1; }

void SudokuWindow::NumberFirst(bool on) {
  plat::PlayerPrefs::SetInt(NumberFirstKey(), on ? 1 : 0);
  if (!WindowInst<SudokuWindow>::exists()) return;
  SudokuWindow* w = inst();
  if (!on) w->PickNumber(0);
}

void SudokuWindow::PickNumber(int i) {
  // Picking the same number twice puts it down: with 5 picked, another 5 gives 0 and a 7 gives 7.
  // PickNumber(0) ends at 0 whatever was picked, which is how switching the mode off clears it.
  picked_ = picked_ == i ? 0 : i;
  RefreshPad();
  LightPicked();
}

void SudokuWindow::LightPicked() {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game || picked_ <= 0) return;
  for (auto& o : elements)
    if (o && o->type == EleType::Kowned && o->num == picked_)
      if (SudokuElementItem* it = GetItem(o->index)) it->BeSameNumber(true);
}

// ---- Entering a number ----

void SudokuWindow::ClickNumber(int i, plat::GameObject* source) {
  PlaySe(kSudokuKeySound);
  SudokuGameData* game = mySudokuShuJu.get();
  if (!IsCanClick || !game || pausedByPlayer_) return;
  // In a finished game a number key becomes an offer: back to the main screen after a daily win,
  // the next level after an endless one, a replay after a loss. IsOver is the general case and is
  // asked last, or it would put its replay question in place of these.
  if (game->IsWin && game->modeType == ModeType::Daily) {
    Box(
        "恭喜!闯关成功", "回到主界面", [this] { ReturnStartUI(); }, "否", nullptr);
    return;
  }
  if (game->IsWin && game->modeType == ModeType::Endless) {
    Box(
        "恭喜!闯关成功", "continue", [this] { ToNectLvl(); }, "否", nullptr);
    return;
  }
  if (game->IsFail()) {
    OneButtonBox("已经没有次数了，需要重新闯关吗?", "是", [this] { ReplayGame(); });
    return;
  }
  if (game->IsOver()) {
    Box(
        "是否重新闯关?", "是", [this] { ReplayGame(); }, "否", nullptr);
    return;
  }
  if (CountingPad() && SudokuNumberFinished(*game, i)) return;  // a finished number's key is greyed
  // Here the key only picks the number; OnClickElement enters it when a cell is tapped.
  if (NumberFirst()) {
    PickNumber(i);
    return;
  }
  EnterNumber(i, source);
}

void SudokuWindow::EnterNumber(int i, plat::GameObject* source) {
  // OnClickElement comes here directly, without the checks of ClickNumber, so the tests for a chip
  // in flight and for a finished number are made again.
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game || !IsCanClick) return;
  if (CountingPad() && SudokuNumberFinished(*game, i)) return;
  std::shared_ptr<SudokuElement> e = game->currentElement;
  if (!e) return;
  SudokuElementItem* item = GetItem(e->index);
  const SudokuMove move = IsToken ? SudokuMove::Note(e->index, i) : SudokuMove::Enter(e->index, i);
  const SudokuOutcome can = CheckMove(*game, move);
  // Only a move that cannot be made stops here. A wrong number still takes off, and ApplyMove
  // finds it out on landing; a note is applied at once, without a flight.
  if (can == SudokuOutcome::Refused || can == SudokuOutcome::Over) return;
  if (move.kind == SudokuMove::Kind::Note) {
    ApplyMove(*game, move);
    if (item) item->Refresh();
    return;
  }
  // The number is judged when its chip lands.
  Move(source, i, *e, item);
}

void SudokuWindow::Move(plat::GameObject* source, int i, SudokuElement& ele, SudokuElementItem* item) {
  IsCanClick = false;
  moveObj = source;
  lastEntry_ = i;
  // With no key to fly, the number is judged on the spot, and ReturnPos then finds no chip and
  // opens input again directly.
  if (!source || !item) {
    CompairNumber(i, ele);
    return;
  }
  oriPos = source->transform().position();
  auto* tw = source->GetComponent<CgTransformPosition>();
  if (!tw) tw = source->AddComponent<CgTransformPosition>();
  // The component stays on the key from one flight to the next, so the old end handler and motion
  // are cancelled before new values are set.
  tw->OnEnd = nullptr;
  tw->StopTransform();
  tw->DelayTime = 0;
  tw->Distance = vec_math::Sub(item->transform().position(), oriPos);
  // The time grows with the distance: 750 units take half of kFlySecondsPer1500, and a cell close
  // to the pad still takes kMinFlySeconds, so the flight can be seen.
  tw->Time = std::max(kMinFlySeconds, vec_math::Length(tw->Distance) / 1500.0f * kFlySecondsPer1500);
  // Judged through the cell's index, since a replay may have replaced the element meanwhile.
  const int index = ele.index;
  tw->OnEnd = [this, i, index](plat::GameObject*) {
    if (index >= 0 && index < static_cast<int>(elements.size()) && elements[static_cast<size_t>(index)])
      CompairNumber(i, *elements[static_cast<size_t>(index)]);
    else
      ReturnPos(0);
  };
  tw->StartTransform();
}

void SudokuWindow::CompairNumber(int i, SudokuElement& ele) {
  // Each way out of this method ends in ReturnPos, directly or through OnSetSuccess and OnSetFail.
  // A new branch must do the same, or IsCanClick stays false and number entry, tips and hints stop
  // answering.
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game) {
    ReturnPos(0);
    return;
  }
  const SudokuMoveResult r = ApplyMove(*game, SudokuMove::Enter(ele.index, i));
  if (r.Correct())
    OnSetSuccess(ele, r);
  else if (r.outcome == SudokuOutcome::Wrong || r.outcome == SudokuOutcome::Lost)
    OnSetFail(ele, r);
  else
    ReturnPos(0);  // the game changed under the chip (a replay): nothing to judge
}

void SudokuWindow::ReturnPos(float t) {
  plat::GameObject* chip = moveObj.get();
  if (!chip) {
    IsCanClick = true;
    return;
  }
  auto* tw = chip->GetComponent<CgTransformPosition>();
  if (!tw) tw = chip->AddComponent<CgTransformPosition>();
  tw->OnEnd = nullptr;
  tw->StopTransform();
  tw->DelayTime = 0;
  tw->Distance = vec_math::Sub(oriPos, chip->transform().position());
  // t is the time for 1500 units: with 0.5, a chip 900 units from home takes 0.3 seconds, unless
  // kMinFlySeconds is longer. A t of 0 also skips the minimum and gives a return of no duration.
  tw->Time = t != 0 ? std::max(kMinFlySeconds, vec_math::Length(tw->Distance) / 1500.0f * t) : 0;
  // Input opens when the return ends, not when it starts, so a second number cannot take a key
  // that is still on its way and overwrite oriPos.
  tw->OnEnd = [this](plat::GameObject*) {
    IsCanClick = true;
    moveObj.Reset();
  };
  tw->StartTransform();
}

// ---- Judging ----

void SudokuWindow::OnSetSuccess(SudokuElement& e, const SudokuMoveResult& r) {
  SudokuGameData* game = mySudokuShuJu.get();
  SudokuElementItem* item = GetItem(e.index);
  if (item) {
    item->Refresh();
    // The player may have selected another cell while the chip was flying; the highlight is
    // renewed only if the judged cell is still the selected one.
    if (game && game->currentElement.get() == &e) {
      item->BeSelected();
      LightSameNumber(e);
    }
  }
  if (game) {
    // Runs before the flashes and the win window, so the hint for the old position is gone and a
    // number this move completed is already put down.
    BoardChanged();
    ShowScoreText();
    for (const std::vector<int>& list : r.flashes) flash(list);
    PlaySe(SudokuMoveSound(r.outcome));
    // The clock is stopped before the window opens, so the time shown there is final. A win skips
    // CheckToken, which redraws the cells that lost notes through this move.
    if (r.outcome == SudokuOutcome::Won) {
      StopTimeCal();
      showOverUI([this](bool next) { next ? ToNectLvl() : ReturnStartUI(); }, [this] { ReplayGame(); },
                 static_cast<int>(game->modeType));
    } else {
      CheckToken(r);
    }
  }
  ReturnPos(0);
}

void SudokuWindow::OnSetFail(SudokuElement& e, const SudokuMoveResult& r) {
  SudokuElementItem* item = GetItem(e.index);
  if (item) {
    item->Refresh();
    item->BeSelected();
  }
  if (mySudokuShuJu) {
    ShowScoreText();
    PlaySe(SudokuMoveSound(r.outcome));
    if (r.outcome == SudokuOutcome::Lost) {
      StopTimeCal();
      ShowLosePrompt();
    } else {
      ShakeManager::inst().Shake();
    }
    ShowLifeText();
  }
  // Refresh has drawn the cell from the game, so the number to show as wrong comes from
  // lastEntry_, where Move stored it at take-off.
  if (item) item->ShowWrongNumber(lastEntry_);
  ReturnPos(0.5f);
}

void SudokuWindow::ShowLosePrompt() {
  // Video type 0 stands for a life: OnLookVideo adds it and continues the clock that OnSetFail
  // stopped, so the same board goes on. With no video ready, one is requested for a later time and
  // replaying is the only choice left.
  if (AdsWrap::IsReadyVideo()) {
    Box(
        "生命已用完，观看广告可以增加一次生命", "好", [this] { LookVoiceAds(true); }, "重新开始",
        [this] { ReplayGame(); });
    return;
  }
  AdsWrap::ReLoadVideo();
  OneButtonBox("闯关失败", "重新开始", [this] { ReplayGame(); });
}

void SudokuWindow::GaiBianFenShu(int change) {
  if (!mySudokuShuJu) return;
  mySudokuShuJu->AddScore(change);
  ShowScoreText();
}

void SudokuWindow::ShowScoreText() {
  if (mySudokuShuJu) SetText(score.get(), Txt("score") + ":" + std::to_string(mySudokuShuJu->score));
}

// The number alone: the heart beside it says what it counts ("♥:3" read as a formula).
void SudokuWindow::ShowLifeText() {
  if (mySudokuShuJu) SetText(life.get(), std::to_string(mySudokuShuJu->life));
}

void SudokuWindow::CheckToken(const SudokuMoveResult& r) {
  for (int k : r.notesCleared)
    if (SudokuElementItem* c = GetItem(k)) c->Refresh();
}

void SudokuWindow::flash(const std::vector<int>& list) {
  // The delay follows the place in the list, so the flash runs along the region: the first cell
  // starts at once and the fourth after 3 * kFlashStep. A missing item keeps its slot, and the
  // rhythm of the others does not change.
  for (size_t k = 0; k < list.size(); ++k) {
    SudokuElementItem* item = GetItem(list[k]);
    if (!item) continue;
    if (SudokuEleFlashComponent* f = item->flash.get()) f->Flash(static_cast<float>(k) * kFlashStep);
  }
}

// ---- Notes and tips ----

void SudokuWindow::ClickTokenBtn() {
  IsToken = !IsToken;
  RefreshToken();
}

void SudokuWindow::RefreshToken() {
  // The two marks are opposites: tokenActive is on while numbers are entered normally,
  // tokenUnActive while IsToken turns them into notes.
  SetOn(tokenActive, !IsToken);
  SetOn(tokenUnActive, IsToken);
}

void SudokuWindow::UseTip() {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game) return;
  std::shared_ptr<SudokuElement> e = game->currentElement;
  if (!e) return;
  const SudokuMove move = SudokuMove::Tip(e->index);
  // Refused, silently, while a number is in flight (IsCanClick false).
  const SudokuOutcome can = CheckMove(*game, move, !IsCanClick);
  if (can == SudokuOutcome::NoTips) {
    // The tip paid for by a video arrives later, in OnLookVideo with type 1, which adds it and
    // calls UseTip again for the cell selected at that moment.
    if (AdsWrap::IsReadyVideo()) {
      AdsWrap::ShowVideo(1);
    } else {
      AdsWrap::ReLoadVideo();
      MessageBoxManager::inst().ShowMessageTip(Txt("查看道具使用次數已用完"), 1.5f);
    }
    return;
  }
  if (can != SudokuOutcome::Right || !GetItem(e->index)) return;
  // The move spends the tip, so the counter is redrawn from the game afterwards. The rest goes
  // through OnSetSuccess as for a right entry, since a tip can complete a region or win the game
  // as well.
  const SudokuMoveResult r = ApplyMove(*game, move);
  freshTip(game->tools);
  OnSetSuccess(*e, r);
}

void SudokuWindow::ClearNotes() {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game || pausedByPlayer_ || !game->currentElement) return;
  // The last argument says that a number is in flight. The key sound waits until something has
  // really changed, so the key is silent on a cell without notes.
  const SudokuMoveResult r = ApplyMove(*game, SudokuMove::ClearNotes(game->currentElement->index), !IsCanClick);
  if (!r.Changed()) return;
  PlaySe(kSudokuKeySound);
  if (SudokuElementItem* c = GetItem(r.cell)) c->Refresh();
}

void SudokuWindow::AskReplay() {
  Box(
      "是否重新闯关?", "是", [this] { ReplayGame(); }, "否", nullptr);
}

void SudokuWindow::ShowRules() {
  PlayRuleWindow::inst()->ShowByTransform(nullptr, static_cast<int>(TransformType::LeftToRight));
}

void SudokuWindow::FillNotes() {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game || pausedByPlayer_) return;
  PlaySe(kSudokuKeySound);
  // The cells to redraw come back in notesCleared, although this move fills notes in.
  const SudokuMoveResult r = ApplyMove(*game, SudokuMove::FillNotes(), !IsCanClick);
  if (!r.Changed()) return;
  for (int k : r.notesCleared)
    if (SudokuElementItem* c = GetItem(k)) c->Refresh();
}

// ---- The teaching hint ----

void SudokuWindow::Teach() {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game || !game->sudoku || game->IsOver() || !IsCanClick || pausedByPlayer_) return;
  PlaySe("11");
  const std::vector<int> board = SudokuPlayerBoard(*game);
  // Each press climbs one rung while the board stays the same. A board that differs from
  // hintBoard_, or a rung of 0, starts a new search, so a hint is not continued on a position it
  // was not found for.
  if (hintRung_ == 0 || board != hintBoard_) {
    hint_ = SudokuFindHint(*game);
    hintBoard_ = board;
    hintRung_ = 0;
  }
  ++hintRung_;
  if (hint_.Ok() && hintRung_ >= SudokuHint::kTipRung) {
    // The last rung is the tip itself, on the cell the grader places next; it costs a tip as any tip does.
    const int target = hint_.target;
    // The target is copied first and the hint closed, which also sets the rung back to 0. The cell
    // has to be selected before UseTip, because a tip fills the current element.
    HideHint();
    OnClickElement(target, game->CR);
    UseTip();
    return;
  }
  // On the second rung a step that places a number also selects its cell; a step that does not
  // place one only gets its cells lit.
  if (hint_.Ok() && hintRung_ == 2 && hint_.step.Places()) OnClickElement(hint_.step.cell, game->CR);
  LightHint(SudokuHintCells(hint_, hintRung_, game->CR));
  ShowHintText();
  // A search without a result keeps no rung, so the next press searches again even on an unchanged
  // board.
  if (!hint_.Ok()) hintRung_ = 0;
}

void SudokuWindow::ShowHintText() {
  const int cr = mySudokuShuJu ? mySudokuShuJu->CR : 0;
  SetText(hintTxt.get(), SudokuHintText(hint_, hintRung_, cr, Txt));
  SetOn(hintCard, true);
}

void SudokuWindow::LightHint(const std::vector<int>& cells) {
  // The old cells go dark before the new ones light up, so a cell in both lists ends up lit. An
  // empty list only clears, which is what HideHint uses.
  for (int k : hintLit_)
    if (SudokuElementItem* it = GetItem(k))
      if (plat::GameObject* g = it->gameObject()->FindChild("hintLight")) g->SetActive(false);
  hintLit_ = cells;
  for (int k : hintLit_)
    if (SudokuElementItem* it = GetItem(k))
      if (plat::GameObject* g = it->gameObject()->FindChild("hintLight")) g->SetActive(true);
}

void SudokuWindow::HideHint() {
  LightHint({});
  hintRung_ = 0;
  SetOn(hintCard, false);
}

void SudokuWindow::BoardChanged() {
  HideHint();
  // A picked number the board has finished is put down.
  if (picked_ > 0 && mySudokuShuJu && SudokuNumberFinished(*mySudokuShuJu, picked_)) picked_ = 0;
  // Comes after picked_ is settled, so the key of a number just put down loses its mark in the
  // same pass.
  RefreshPad();
  LightPicked();
}

// ---- The counting pad ----

namespace {
std::string CountingPadKey() { return plat::Application::productName() + "_CountingPad"; }
}  // namespace

// On until switched off, as a missing key reads as 1.
bool SudokuWindow::CountingPad() { return plat::PlayerPrefs::GetInt(CountingPadKey(), 1) == 1; }

void SudokuWindow::CountingPad(bool on) {
  plat::PlayerPrefs::SetInt(CountingPadKey(), on ? 1 : 0);
  // Only a screen already made is redrawn: the settings panel opens from the main menu too.
  if (!WindowInst<SudokuWindow>::exists()) return;
  if (SudokuWindow* w = inst(); w->isShowing) w->RefreshPad();
}

void SudokuWindow::RefreshPad() {
  ListView* pad = currentInputs.get();
  SudokuGameData* game = mySudokuShuJu.get();
  if (!pad || !game) return;
  // A custom board shows neither the remaining counts nor the done marks; the picked mark does not
  // depend on this.
  const bool on = CountingPad() && game->modeType != ModeType::Custom;
  const std::vector<int> placed = SudokuPlacedCounts(*game);
  for (size_t k = 0; k < pad->items.size(); ++k) {
    ListItem* key = pad->items[k].get();
    if (!key) continue;
    const int number = static_cast<int>(k) + 1;
    // What is left is the side minus the cells showing the number: seven 4s on a 9 x 9 board leave
    // 2 and show the count, nine leave 0 and show the done mark. A number beyond the end of the
    // list counts as having none left.
    const int left = number < static_cast<int>(placed.size()) ? game->CR - placed[static_cast<size_t>(number)] : 0;
    if (plat::GameObject* c = key->gameObject()->FindChild("count")) {
      c->SetActive(on && left > 0);
      SetText(c->GetComponent<plat::Text>(), std::to_string(left));
    }
    if (plat::GameObject* d = key->gameObject()->FindChild("done")) d->SetActive(on && left <= 0);
    if (plat::GameObject* p = key->gameObject()->FindChild("picked")) p->SetActive(number == picked_);
  }
}

// ---- Pause ----

void SudokuWindow::PauseGame() {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game || !game->sudoku || game->IsOver() || pausedByPlayer_) return;
  // A number in flight is taken back unjudged, so it cannot land under the cover and cost a life
  // there.
  PutChipBack();
  pausedByPlayer_ = true;
  ShowPauseCover(true);
  Save();
}

void SudokuWindow::ResumeGame() {
  if (!pausedByPlayer_) return;
  // The clock needs no restart: BoardInFront reads this flag, and the hold ends with it.
  pausedByPlayer_ = false;
  ShowPauseCover(false);
}

// The board and the pad are not drawn at all under the cover, so no number can show through it.
void SudokuWindow::ShowPauseCover(bool on) {
  SetOn(pauseGo, on);
  for (const char* part : {"game", "bottom"})
    if (plat::GameObject* g = gameObject()->FindChild(part)) g->SetActive(!on);
}

void SudokuWindow::freshTip(int n) {
  SetText(toolTxt.get(), "x" + std::to_string(n));
  // With the value 1 the video mark takes the counter's place once the tips run out; otherwise the
  // counter stays and reads x0.
  if (RemoteIsShowVideo() == 1) {
    SetOn(toolTxt, n > 0);
    SetOn(videoIcon, n <= 0);
  } else {
    SetOn(videoIcon, false);
    SetOn(toolTxt, true);
  }
}

// ---- Clock ----

void SudokuWindow::StartTimeCal() {
  SudokuGameData* game = mySudokuShuJu.get();
  CutDown2* timer = updateComponent.get();
  if (!game) return;
  // A finished endless game asks at once how to go on when it is put on the screen. A finished
  // game of another mode only has its clock stopped further down, and asks when a number key is
  // pressed.
  if (game->modeType == ModeType::Endless) {
    ShowTime();
    if (game->IsFail()) {
      OneButtonBox("已经没有次数了，需要重新闯关吗?", "是", [this] { ReplayGame(); });
      if (timer) timer->stop();
      return;
    }
    if (game->IsWin) {
      Box(
          "恭喜!闯关成功", "continue", [this] { ToNectLvl(); }, "否", nullptr);
      if (timer) timer->stop();
      return;
    }
  }
  if (game->IsOver()) {
    if (timer) timer->stop();
    return;
  }
  if (timer) timer->start(-1);
}

void SudokuWindow::StopTimeCal() {
  if (CutDown2* t = updateComponent.get()) t->stop();
}

void SudokuWindow::ContinueCal() {
  if (CutDown2* t = updateComponent.get()) t->continues();
}

void SudokuWindow::AddTime(CutDown2*) {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game) return;
  // A tick that arrives after the end draws the time again without adding to it.
  if (!game->IsOver()) game->AddSecond();
  ShowTime();
}

void SudokuWindow::ShowTime() {
  if (mySudokuShuJu) SetText(time.get(), UtilsTime::SecondToTimeFomat1(mySudokuShuJu->time));
}

// ---- End of a game, and moving between games ----

void SudokuWindow::showOverUI(std::function<void(bool)> callBack, std::function<void()> replayAc, int showType) {
  SudokuGameData* game = mySudokuShuJu.get();
  if (!game) return;
  int best = 0;
  // Without a puzzle or a record the best time stays 0.
  if (game->sudoku && game->sudoku->userData) best = game->sudoku->userData->bestTime;
  OverWindow::inst()->SetDataAndShow(titleStr, UtilsTime::SecondToTimeFomat1(game->time),
                                     UtilsTime::SecondToTimeFomat1(best), std::move(callBack), std::move(replayAc),
                                     showType);
}

void SudokuWindow::ReplayGame() {
  // The copy keeps the game alive while SettedSudoku replaces the member. For the modes other than
  // a chapter, the store is told to start over first and its puzzle is read only then, since
  // starting over may put another one in its place.
  std::shared_ptr<SudokuGameData> game = mySudokuShuJu;
  if (!game) return;
  std::shared_ptr<Sudoku> puzzle;
  switch (game->modeType) {
    case ModeType::Cp: puzzle = game->sudoku; break;
    case ModeType::Custom:
      SudokuCustomData::inst().ReStart();
      puzzle = SudokuCustomData::inst().sudoku;
      break;
    case ModeType::Endless:
      SudokuEndlessData::inst().AgainNew();
      puzzle = SudokuEndlessData::inst().sudoku;
      break;
    case ModeType::Daily:
      SudokuDailyInfo::inst().AgainNew();
      puzzle = SudokuDailyInfo::inst().sudoku;
      break;
  }
  game->SetData(puzzle, true);
  inst()->SettedSudoku(game);
}

void SudokuWindow::ToNectLvl() {
  std::shared_ptr<SudokuGameData> game = mySudokuShuJu;
  if (!game || !game->sudoku) return;
  StarManager::inst().IsNeedShowStar = true;
  AdsWrap::ShowIntersAds();
  // The finished game has to reach its record before the puzzle is exchanged below, as the game
  // object is reused for the next level.
  game->CacheData();
  if (game->modeType == ModeType::Endless) {
    SudokuEndlessData::inst().NextCp();
    // Passes false, so the new endless level is taken as its record stands; the next chapter
    // puzzle goes through ReplayGame, which passes true and starts it afresh.
    game->SetData(SudokuEndlessData::inst().sudoku, false);
    inst()->SettedSudoku(game);
    return;
  }
  // A puzzle outside a chapter has no successor, so the finished board stays where it is.
  if (game->sudoku->cp.expired()) return;
  std::shared_ptr<Sudoku> next = SudokuManager::inst().GetNextSudoku(*game->sudoku);
  if (!next) {
    ReturnStartUI();
    return;
  }
  // Set before the call because ReplayGame, in a chapter game, takes its puzzle from here.
  game->sudoku = next;
  ReplayGame();
}

void SudokuWindow::ReturnStartUI() {
  // This window hides only when the callback runs, after the main window has been told to come in.
  // By then it may be destroyed or hidden already, hence the Ref and the test of isShowing.
  plat::Ref<SudokuWindow> self(this);
  MainSceneWindow::inst()->ShowByTransform(
      [self] {
        if (self && self->isShowing) self->Hide();
      },
      static_cast<int>(TransformType::LeftToRight));
  StarManager::inst().IsNeedShowStar = false;
  AdsWrap::ShowIntersAds();
}

bool SudokuWindow::Save() {
  SudokuGameData* game = mySudokuShuJu.get();
  return game && SaveGameInPlay(*game);
}

void SudokuWindow::TurnCurrentGame() { SetOn(numbersPanel, true); }

// ---- Videos, keys, focus and language ----

void SudokuWindow::LookVoiceAds(bool isLife) { AdsWrap::ShowVideo(isLife ? 0 : 1); }

void SudokuWindow::OnLookVideo(int type) {
  SudokuGameData* game = mySudokuShuJu.get();
  // The subscription lasts until OnDestroy, so a video can also report while this screen is
  // hidden; it then changes nothing in the game.
  if (!game || !isShowing) return;
  if (type == 1) {
    ++game->tools;
    UseTip();
  } else if (type == 0) {
    ++game->life;
    ShowLifeText();
    ContinueCal();
  }
}

void SudokuWindow::DoPauseKey() {
  Box(
      "是否要退出游戏回到主界面", "是", [this] { ReturnStartUI(); }, "否", nullptr);
}

bool SudokuWindow::BoardInFront() const {
  // One false condition is enough to hold the clock. focused_ and paused_ follow the application,
  // while pausedByPlayer_ ends only with ResumeGame or a new game, so a returning focus does not
  // lift a pause.
  return isShowing && focused_ && !paused_ && !pausedByPlayer_ && isTop() &&
         !MessageBoxManager::inst().isShowingMsgBox();
}

void SudokuWindow::OnApplicationPause(bool paused) {
  SudokuWindowAutoProduce::OnApplicationPause(paused);
  paused_ = paused;
}

void SudokuWindow::DoApplicationFocus(bool focus) {
  focused_ = focus;
  if (!isShowing) return;
  // Losing the focus pauses the game: the board stays covered until the player resumes. A full-screen ad
  // takes the focus too, but the player comes straight back from it to the board.
  if (!focus && plat::ads::Presentation::fullScreen().kind == plat::ads::Presentation::Kind::None) PauseGame();
  plat::Debug::Log("保存游戏");
  TurnCurrentGame();
  // Saves when the focus is lost and also when it returns.
  Save();
}

void SudokuWindow::OnLanguageChange(const std::any&) {
  if (!isShowing) return;
  // Only the score label carries a translated word; lives and tips show bare numbers and need no
  // new text. A hidden label is left alone.
  plat::Text* s = score.get();
  if (s && s->gameObject()->activeSelf() && mySudokuShuJu) ShowScoreText();
  SetCpName();
  if (hintRung_ > 0) ShowHintText();
}

void SudokuWindow::SetCpName() {
  if (!mySudokuShuJu) return;
  // Kept in titleStr as well, because showOverUI hands the same title to the win window.
  titleStr = mySudokuShuJu->GetCpName();
  SetText(title.get(), titleStr);
}

PLAT_REGISTER_COMPONENT(SudokuWindow);
