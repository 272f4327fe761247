// The game screen's aids, built from its template without a display: the teaching hint's rungs, the
// counting pad, fill notes, and the pause that covers the board and holds the clock.
#include <cctype>

#include <gtest/gtest.h>

#include "framework/language/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectUtil.h"
#include "platform/ui/UIDraw.h"
#include "sudoku/play/GameInputItem.h"
#include "sudoku/play/PlayRuleWindow.h"
#include "sudoku/play/SudokuElementItem.h"
#include "sudoku/play/SudokuWindow.h"
#include "tests/sudoku_play/PlayFixture.h"
#include "tests/support/ScreenStage.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIManager.h"

namespace {

// The shipped 4 x 4 chapter puzzle 1: 2134 / 4321 / 1243 / 3412, empty cells 1, 2, 6, 9, 10, 12.
constexpr int kCp4 = 5;

class SudokuWindowAidsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    test_support::FreshScreenStage();
    LanguageManager::inst().Init();
    Restart();
    win = SudokuWindow::inst();
    ASSERT_NE(win, nullptr);
    game = std::make_shared<SudokuGameData>();
    game->modeType = ModeType::Cp;
    game->SetData(Puzzle(kCp4, 1), true);
    win->SettedSudoku(game);
    win->Show();
    Frames(3);
  }
  void TearDown() override {
    plat::Engine::Reset();
    plat::Input::Clear();
    UIManager::inst().Reset();
    PlayFixture::TearDown();
  }
  static void Frames(int n) { test_support::Frames(n); }
  static void Tap(plat::GameObject* g) { test_support::TapCentre(g); }
  static void Key(plat::Key k) { test_support::PressKey(k); }
  void Settle() {
    for (int i = 0; i < 120 && !win->IsCanClick; ++i) Frames(1);
  }
  SudokuElementItem* Cell(int i) const { return win->GetItem(i); }
  plat::GameObject* PadKey(int value) const {
    return win->currentInputs->GetItem<GameInputItem>(value - 1)->gameObject();
  }
  static bool On(plat::GameObject* g) { return g && g->activeInHierarchy(); }
  bool Lit(int i) const { return On(Cell(i)->gameObject()->FindChild("hintLight")); }
  std::vector<int> LitCells() const {
    std::vector<int> out;
    for (int i = 0; i < 16; ++i)
      if (Lit(i)) out.push_back(i);
    return out;
  }
  std::string HintText() const { return win->hintTxt ? win->hintTxt->text() : ""; }

  SudokuWindow* win = nullptr;
  std::shared_ptr<SudokuGameData> game;
};

}  // namespace

TEST_F(SudokuWindowAidsTest, TheTeachingHintClimbsItsRungsAndOnlyTheLastSpendsATip) {
  const int tools = game->tools;
  auto txt = [](const std::string& k) { return LanguageManager::inst().GetTxt(k); };
  Tap(win->btnTeach->gameObject());
  EXPECT_EQ(win->HintRung(), 1);
  EXPECT_TRUE(On(win->hintCard.get()));
  EXPECT_EQ(HintText(), SudokuHintText(win->Hint(), 1, 4, txt));
  EXPECT_EQ(LitCells(), (std::vector<int>{0, 1, 4, 5})) << "box 0, where 1 is the only number missing";
  Key(plat::Key::E);
  EXPECT_EQ(win->HintRung(), 2);
  EXPECT_EQ(LitCells(), (std::vector<int>{1}));
  EXPECT_EQ(game->currentElement->index, 1) << "the cell is selected, ready for the number";
  EXPECT_EQ(HintText(), SudokuHintText(win->Hint(), 2, 4, txt));
  EXPECT_EQ(game->tools, tools) << "no tip spent before the last rung";
  Key(plat::Key::E);
  EXPECT_EQ(game->tools, tools - 1);
  EXPECT_EQ(game->elements[1]->type, EleType::Kowned);
  EXPECT_FALSE(On(win->hintCard.get()));
  EXPECT_TRUE(LitCells().empty());

  // A changed board starts the ladder again from its first rung, on the new board.
  Tap(win->btnTeach->gameObject());
  ASSERT_EQ(win->HintRung(), 1);
  win->OnClickElement(12, 4);
  win->ClickNumber(3, nullptr);
  Settle();
  ASSERT_EQ(game->elements[12]->type, EleType::Kowned);
  EXPECT_FALSE(On(win->hintCard.get())) << "the board changed under it";
  Tap(win->btnTeach->gameObject());
  EXPECT_EQ(win->HintRung(), 1);
  EXPECT_NE(win->Hint().target, 12);
  // A tap on the card puts it away.
  Tap(win->hintCard.get());
  EXPECT_FALSE(On(win->hintCard.get()));
  EXPECT_EQ(win->HintRung(), 0);
}

TEST_F(SudokuWindowAidsTest, TheCountingPadGreysAFinishedNumberAndRefusesIt) {
  auto count = [&](int v) { return PadKey(v)->FindChild("count"); };
  auto done = [&](int v) { return PadKey(v)->FindChild("done"); };
  // Givens: three 1s, two 2s, two 3s, three 4s.
  const std::pair<int, const char*> left[] = {{1, "1"}, {2, "2"}, {3, "2"}, {4, "1"}};
  for (auto [v, n] : left) {
    EXPECT_TRUE(On(count(v))) << v;
    EXPECT_EQ(count(v)->GetComponent<plat::Text>()->text(), n) << v;
    EXPECT_FALSE(On(done(v))) << v;
  }
  win->OnClickElement(10, 4);
  win->ClickNumber(4, PadKey(4));
  Settle();
  EXPECT_TRUE(On(done(4)));
  EXPECT_FALSE(On(count(4)));
  const int life = game->life;
  Tap(Cell(1)->gameObject());
  Tap(PadKey(4));
  EXPECT_TRUE(win->IsCanClick) << "no chip set off";
  Settle();
  EXPECT_EQ(game->life, life);
  // Off, the keys show no counts and take every number.
  SudokuWindow::CountingPad(false);
  EXPECT_FALSE(On(done(4)));
  EXPECT_FALSE(On(count(1)));
  Tap(PadKey(4));
  Settle();
  EXPECT_EQ(game->life, life - 1);
}

TEST_F(SudokuWindowAidsTest, FillNotesByButtonAndKey) {
  Tap(win->btnFill->gameObject());
  for (int i : {1, 2, 6, 9, 10, 12}) {
    EXPECT_TRUE(On(Cell(i)->txt_token->gameObject())) << i;
    EXPECT_EQ(game->elements[i]->tokens.size(), 1u) << i;
  }
  game->elements[1]->tokens.clear();
  Key(plat::Key::A);
  EXPECT_EQ(game->elements[1]->tokens, (std::vector<int>{1}));
}

// The desktop keys: Backspace and Delete clear the selected cell's notes, Ctrl+N asks the replay button's
// question (and is not the notes key), F1 opens the rules.
TEST_F(SudokuWindowAidsTest, DesktopKeysClearNotesAskToReplayAndShowTheRules) {
  for (plat::Key clear : {plat::Key::Backspace, plat::Key::Delete}) {
    win->OnClickElement(9, 4);
    Key(plat::Key::N);
    Key(plat::Key::Alpha3);
    Key(plat::Key::Alpha1);
    Key(plat::Key::N);
    ASSERT_EQ(game->elements[9]->tokens.size(), 2u);
    ASSERT_TRUE(On(Cell(9)->txt_token->gameObject()));
    Key(clear);
    EXPECT_TRUE(game->elements[9]->tokens.empty());
    EXPECT_EQ(game->elements[9]->type, EleType::Unkowned);
    EXPECT_FALSE(On(Cell(9)->txt_token->gameObject())) << "the cell is redrawn";
  }
  const bool notes = win->IsToken;
  plat::Input::PushKey(plat::Key::N, true, true);
  Frames(1);
  plat::Input::PushKey(plat::Key::N, false, true);
  Frames(1);
  ASSERT_TRUE(MessageBoxManager::inst().isShowingMsgBox());
  EXPECT_EQ(win->IsToken, notes) << "Ctrl+N is not the notes key";
  MessageBox* box = nullptr;
  for (MessageBox* b : MessageBoxManager::inst().parent->GetComponentsInChildren<MessageBox>(false))
    if (b->gameObject()->activeInHierarchy()) box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->contentTxt->text(), LanguageManager::inst().GetTxt("是否重新闯关?"));
  Tap(box->btn2->gameObject());
  Frames(60);
  ASSERT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
  Key(plat::Key::F1);
  Frames(30);
  EXPECT_TRUE(PlayRuleWindow::inst()->isShowing);
}

// Paused, nothing of the board is drawn, the clock holds and the board takes no taps; P, the resume
// button, and a focus loss (which pauses until resumed) work as the button does.
TEST_F(SudokuWindowAidsTest, PauseCoversTheBoardAndHoldsTheClock) {
  win->OnClickElement(1, 4);
  win->ClickTokenBtn();
  win->ClickNumber(2, nullptr);  // a note, so notes would show too
  win->ClickTokenBtn();
  Frames(61);
  ASSERT_EQ(game->time, 1);
  auto numbersDrawn = [] {
    plat::UICanvasRuntime::LayoutAll();
    plat::UIDrawList list;
    plat::UICanvasRuntime::BuildDrawList(list);
    std::vector<std::string> out;
    for (const auto& c : list.cmds)
      if (c.kind == plat::UIDrawCmd::Kind::Text && std::any_of(c.path.begin(), c.path.end(), ::isdigit))
        out.push_back(c.path);
    return out;
  };
  ASSERT_FALSE(numbersDrawn().empty()) << "the board's numbers are drawn while playing";
  struct Way {
    const char* name;
    std::function<void()> pause, resume;
  };
  const Way ways[] = {
      {"button", [&] { Tap(win->btnPause->gameObject()); }, [&] { Tap(win->btnResume->gameObject()); }},
      {"key", [] { Key(plat::Key::P); }, [] { Key(plat::Key::P); }},
      {"focus",
       [] {
         plat::Engine::inst().SendApplicationFocus(false);
         Frames(1);
         plat::Engine::inst().SendApplicationFocus(true);
       },
       [&] { Tap(win->btnResume->gameObject()); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    const int time = game->time;
    w.pause();
    ASSERT_TRUE(win->Paused());
    EXPECT_TRUE(On(win->pauseGo.get()));
    EXPECT_EQ(numbersDrawn(), std::vector<std::string>{});
    Frames(130);
    EXPECT_EQ(game->time, time);
    Key(plat::Key::Alpha1);  // no entry while paused
    EXPECT_TRUE(win->IsCanClick);
    w.resume();
    EXPECT_FALSE(win->Paused());
    EXPECT_FALSE(On(win->pauseGo.get()));
    EXPECT_FALSE(numbersDrawn().empty());
    Frames(70);
    EXPECT_GT(game->time, time);
  }
  EXPECT_EQ(game->elements[1]->type, EleType::Token);
}

// Number first: the picked key stays lit with every cell holding its number, each tapped cell takes it
// (judged as any entry), a finished number is put down, and a second tap on the key puts it down too.
TEST_F(SudokuWindowAidsTest, NumberFirstEntersThePickedNumberInEachTappedCell) {
  SudokuWindow::NumberFirst(true);
  auto picked = [&](int v) { return On(PadKey(v)->FindChild("picked")); };
  auto same = [&](int i) { return On(Cell(i)->lightSameNumber.get()); };
  Tap(PadKey(2));
  EXPECT_EQ(win->PickedNumber(), 2);
  EXPECT_TRUE(picked(2));
  EXPECT_FALSE(picked(1));
  EXPECT_TRUE(same(0) && same(15)) << "the givens holding 2";
  EXPECT_FALSE(same(3));
  const int life = game->life;
  Tap(Cell(12)->gameObject());  // its number is 3
  Settle();
  EXPECT_EQ(game->life, life - 1);
  EXPECT_EQ(win->PickedNumber(), 2) << "still picked after a wrong cell";
  Tap(Cell(6)->gameObject());
  Settle();
  EXPECT_EQ(game->elements[6]->type, EleType::Kowned);
  EXPECT_TRUE(same(6) && same(0)) << "the new 2 lights with the others";
  Tap(Cell(9)->gameObject());
  Settle();
  EXPECT_EQ(game->elements[9]->type, EleType::Kowned);
  EXPECT_EQ(win->PickedNumber(), 0) << "all the 2s placed";
  EXPECT_FALSE(picked(2));
  Tap(PadKey(3));
  Tap(PadKey(3));
  EXPECT_EQ(win->PickedNumber(), 0);
  Tap(Cell(12)->gameObject());
  Settle();
  EXPECT_EQ(game->elements[12]->type, EleType::Unkowned) << "nothing picked, a tap only selects";
}

// Every sentence the hint can say, with its longest names and values, fits the card in each language
// the table gives it, at a size the best fit still allows.
TEST_F(SudokuWindowAidsTest, EveryHintSentenceFitsItsCard) {
  plat::UICanvasRuntime::LayoutAll();
  plat::Text* t = win->hintTxt.get();
  ASSERT_NE(t, nullptr);
  const plat::Vec2 box = t->transform().rectSize();
  const char* sentences[] = {"讲解:看区域",     "讲解:看格子",     "讲解:无",         "讲解句:隐性唯一数",
                             "讲解句:唯一余数", "讲解句:宫内区块", "讲解句:行列区块", "讲解句:显性数组",
                             "讲解句:隐性数组", "讲解句:鱼",       "讲解句:XY翼",     "讲解句:试填"};
  for (LanguageType lang : {LanguageType::CN, LanguageType::EN, LanguageType::HANT}) {
    LanguageManager::inst().languageType(lang);
    auto txt = [](const std::string& k) { return LanguageManager::inst().GetTxt(k); };
    for (const char* key : sentences) {
      std::string s = txt(key);
      for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{
               {"{tech}", txt("讲解:显性三数组")},
               {"{region}", txt("讲解:列")},
               {"{v}", "9"},
               {"{vs}", "5" + txt("讲解:顿号") + "6" + txt("讲解:和") + "9"}})
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from)) s.replace(at, from.size(), to);
      t->text(s);
      const int size = t->EffectiveFontSize();
      const plat::Vec2 m = plat::MeasureText(s, t->Style(size), box.x);
      EXPECT_LE(m.y, box.y + 0.5f) << key << " " << static_cast<int>(lang) << ": " << s;
      EXPECT_GE(size, 30) << key << " " << static_cast<int>(lang) << ": " << s;
    }
  }
  LanguageManager::inst().languageType(LanguageType::EN);
}
