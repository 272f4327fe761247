// Texts that must agree with what the game does: the rules name the chapters in the order the level list
// shows and plays them, and call the hint by the button's word; inside a chapter the title is the chapter's
// name; the end window's time row stands in the middle when there is no best time.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "framework/language/LanguageManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtil.h"
#include "sudoku/engine/SudokuManager.h"
#include "sudoku/play/LvlWindow.h"
#include "sudoku/play/OverWindow.h"
#include "tests/sudoku_play/PlayFixture.h"

namespace {

class TextsMatchTheGameTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    ScreensUp();
    SudokuWrap::Init();
  }
  void TearDown() override {
    ScreensDown();
    PlayFixture::TearDown();
  }
  static std::string Txt(const char* key) { return LanguageManager::inst().GetTxt(key); }
};

TEST_F(TextsMatchTheGameTest, RulesNameTheChaptersInPlayOrderAndTheHintByItsButton) {
  for (LanguageType lang : {LanguageType::CN, LanguageType::EN, LanguageType::HANT}) {
    LanguageManager::inst().languageType(lang);
    SudokuManager::inst().ResetCpsName();  // the game's start-up ties this to the language change
    const std::string ways = Txt("数独规则5");
    size_t last = 0;
    for (const auto& cp : SudokuManager::inst().CpsInListOrder()) {
      const std::string name = LvlWindow::ChapterName(*cp);
      const size_t at = ways.find(name, last);
      EXPECT_NE(at, std::string::npos) << "\"" << name << "\" missing or out of the list's order in: " << ways;
      if (at != std::string::npos) last = at + name.size();
    }
    const std::string hint = Txt("提示");
    EXPECT_NE(Txt("数独规则4").find(hint), std::string::npos) << "the rules call the hint \"" << hint << "\"";
    EXPECT_NE(Txt("数独规则标题4").find(hint), std::string::npos);
  }
  // Every chapter is open at the first start, as the rules say.
  for (const auto& cp : SudokuManager::inst().CpsInListOrder()) EXPECT_TRUE(SudokuManager::IsUnLock(*cp));
}

TEST_F(TextsMatchTheGameTest, ChapterTitleInsideAChapter) {
  LanguageManager::inst().languageType(LanguageType::EN);
  SudokuManager::inst().ResetCpsName();
  LvlWindow* w = LvlWindow::inst();
  w->Show();
  ASSERT_TRUE(w->title);
  EXPECT_EQ(w->title->text(), Txt("选择关卡"));
  for (int i : {0, 1}) {
    w->EntrySmallCpSelected(i);
    EXPECT_EQ(w->title->text(), LvlWindow::ChapterName(*w->cpList[i]));
    w->close();
    EXPECT_EQ(w->title->text(), Txt("选择关卡")) << "back on the chapter list";
  }
  EXPECT_EQ(LvlWindow::ChapterName(*w->cpList[1]), "Easy");
}

TEST_F(TextsMatchTheGameTest, EndWindowTimeRowCentredWithoutBestTime) {
  OverWindow* o = OverWindow::inst();
  auto centreY = [](plat::GameObject* g) { return plat::RectUtil::WorldCenter(g->transform()).y; };
  o->SetDataAndShow("Endless - Level 3", "01:00", "", nullptr, nullptr, 2);
  plat::UICanvasRuntime::LayoutAll();
  plat::GameObject* centre = o->time->transform().parent()->gameObject();
  EXPECT_NEAR(centreY(o->time.get()), centreY(centre), 1.0f) << "no empty place where the best time would be";

  o->SetDataAndShow("4×4 - Level 1", "01:00", "00:50", nullptr, nullptr, 0);
  plat::UICanvasRuntime::LayoutAll();
  const float gap = centreY(o->time.get()) - centreY(o->best.get());
  EXPECT_GT(gap, o->time->transform().rectSize().y) << "time above best, not overlapping";
  EXPECT_NEAR((centreY(o->time.get()) + centreY(o->best.get())) / 2, centreY(centre), 1.0f);
}

}  // namespace
