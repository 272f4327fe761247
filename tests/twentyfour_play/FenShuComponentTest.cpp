/*
 * Checks how FenShuComponent shows a number: as whole text, as a fraction, or as free text.
 * Display builds a small object tree and binds each part to the component. The tests then call its
 * setters and read back which groups are active and what the texts say. Most checks reuse one
 * display, so each call must also undo what the previous one left switched on.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"
#include "twentyfour/play/FenShuComponent.h"

using namespace plat;

namespace {

// A number display with every part FenShuComponent can bind.
struct Display {
  FenShuComponent* c = nullptr;
  GameObject* num = nullptr;
  GameObject* frac = nullptr;
  GameObject* line = nullptr;
  Text* whole = nullptr;
  Text* front = nullptr;
  Text* top = nullptr;
  Text* bottom = nullptr;

  // The whole text sits under num and the other three under frac, so switching a group switches
  // its texts with it. The line hangs on the root, apart from both groups, and needs its own
  // switching.
  Display() {
    GameObject* root = GameObject::Create("fs");
    c = root->AddComponent<FenShuComponent>();
    num = GameObject::Create("num", root);
    frac = GameObject::Create("frac", root);
    line = GameObject::Create("line69", root);
    whole = GameObject::Create("txt", num)->AddComponent<Text>();
    front = GameObject::Create("front", frac)->AddComponent<Text>();
    top = GameObject::Create("fenzi", frac)->AddComponent<Text>();
    bottom = GameObject::Create("fenmu", frac)->AddComponent<Text>();
    c->goNum = num;
    c->goFenShu = frac;
    c->line69 = line;
    c->txtZhengShu = whole;
    c->txtZhengShuF = front;
    c->txtFenZi = top;
    c->txtFenMu = bottom;
  }
};

class FenShuComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
  }
};

TEST_F(FenShuComponentTest, WholeNumbersAndTheMarkerLine) {
  // The line is expected for positive numbers written only with 6s and 9s, such as 66 or 96;
  // another digit, as in 16, or a minus sign rules it out.
  struct Case {
    FenShu fs;
    std::string shown;
    bool line;
  };
  const Case cases[] = {
      {{6, 0, 0}, "6", true},
      {{9, 0, 0}, "9", true},
      {{16, 0, 0}, "16", false},
      {{66, 0, 0}, "66", true},
      {{69, 0, 0}, "69", true},
      {{96, 0, 0}, "96", true},
      {{99, 0, 0}, "99", true},
      {{19, 0, 0}, "19", false},
      {{-6, 0, 0}, "-6", false},
      {{0, 0, 0}, "0", false},
      {{24, 0, 0}, "24", false},
      // A zero numerator or denominator is whole: num is the value, never "n/0".
      {{5, 3, 0}, "5", false},
      {{2, 0, 7}, "2", false},
  };
  // Shared by all rows on purpose: 16 comes right after 9, so the line has to be switched off
  // again, not merely left off.
  Display d;
  for (const Case& k : cases) {
    d.c->SetFenShu(k.fs);
    SCOPED_TRACE(k.shown);
    EXPECT_TRUE(d.num->activeSelf());
    EXPECT_FALSE(d.frac->activeSelf());
    EXPECT_EQ(d.whole->text(), k.shown);
    EXPECT_EQ(d.line->activeSelf(), k.line);
  }
}

TEST_F(FenShuComponentTest, FractionsShowNumeratorOverDenominatorWithTheSignOnTop) {
  Display d;
  d.c->SetNumber(6);  // the line must go when a fraction follows a 6
  d.c->SetFenShu(0, 8, 3);
  EXPECT_FALSE(d.num->activeSelf());
  EXPECT_FALSE(d.line->activeSelf());
  EXPECT_TRUE(d.frac->activeSelf());
  EXPECT_EQ(d.top->text(), "8");
  EXPECT_EQ(d.bottom->text(), "3");
  EXPECT_EQ(d.front->text(), "");

  d.c->SetFenShu(0, -7, 2);
  EXPECT_EQ(d.top->text(), "-7");
  EXPECT_EQ(d.bottom->text(), "2");
  // A minus below moves to the top: 7 over -2 must look just like -7 over 2.
  d.c->SetFenShu(0, 7, -2);
  EXPECT_EQ(d.top->text(), "-7");
  EXPECT_EQ(d.bottom->text(), "2");

  // A non-zero num beside a fraction goes in front of it, while 0 leaves that text empty.
  d.c->SetFenShu(2, 1, 3);
  EXPECT_EQ(d.front->text(), "2");

  // Back to a whole number: the fraction group goes away again.
  d.c->SetFenShu(2, 0, 0);
  EXPECT_TRUE(d.num->activeSelf());
  EXPECT_FALSE(d.frac->activeSelf());
}

TEST_F(FenShuComponentTest, TextAndMissingOptionalPartsAreSafe) {
  Display d;
  // Starts from a fraction, so SetText has to bring the num group back and hide the fraction
  // itself.
  d.c->SetFenShu(0, 1, 3);
  d.c->SetText("?");
  EXPECT_TRUE(d.num->activeSelf());
  EXPECT_FALSE(d.frac->activeSelf());
  EXPECT_FALSE(d.line->activeSelf());
  EXPECT_EQ(d.whole->text(), "?");

  // Without the whole part, the line or any group the display still works.
  GameObject* bare = GameObject::Create("bare");
  // No field is bound on this component, so the three setters have nothing to write to; getting
  // past them without a crash is the whole check.
  auto* c = bare->AddComponent<FenShuComponent>();
  c->SetFenShu(0, 8, 3);
  c->SetNumber(9);
  c->SetText("?");
  SUCCEED();
}

}  // namespace
