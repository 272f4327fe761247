// The script runner: parse errors, steps played against a screen, and failure on what cannot be done.
#include "UiKitFixture.h"
#include "platform/Application.h"
#include "platform/ui/GameMain.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScriptRunner.h"
#include "platform/ui/Selectable.h"
#include "tests/support/LogCapture.h"

using namespace plat;

namespace {
// Runs frames until the script finishes (or a frame limit, so a stuck script fails the test).
void Play(ScriptRunner& r, int maxFrames = 600) {
  // The runner ticks before the engine steps, so what a step does is seen by the frame that
  // follows. The limit of 600 frames is 10 seconds of engine time; a longer script needs a larger
  // `maxFrames`.
  for (int i = 0; i < maxFrames && !r.finished(); ++i) {
    r.Tick();
    UiKitTest::Frame();
  }
}
}  // namespace

// One runner and one error string serve all the loads, so a rejected script must not spoil the
// next one.
TEST_F(UiKitTest, ScriptParseErrorsNameTheLine) {
  ScriptRunner r;
  std::string err;
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1\nhop x", "script line 2: unknown step \"hop\""},
      {"tap", "script line 1: wrong number of arguments for \"tap\""},
      {"# c\nexpect-text a \"unterminated", "script line 2: unterminated quote"},
      {"wait -1", "script line 1: \"wait\" needs seconds from 0 to 3600"},
      {"wait nan", "script line 1: \"wait\" needs seconds"},
      {"wait 1e308", "script line 1: \"wait\" needs seconds"},
      {"frames 1e20", "script line 1: \"frames\" needs a whole number"},
      {"frames 2.5", "script line 1: \"frames\" needs a whole number"},
      {"drag a b 0", "script line 1: drag frames must be"},
      {"quit 99999999999", "script line 1: quit code must be"},
      {"key hyperspace", "script line 1: unknown key \"hyperspace\""},
      {"shot ../x", "script line 1: a screenshot name cannot hold"},
      {"frames 1\nscene gallery", "script line 2: \"scene\" must be the first step"},
      {"window closed", "script line 1: unknown window event \"closed\""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(r.Load(c.script, &err)) << c.script;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  // A folder or a missing file is not a script.
  EXPECT_FALSE(r.LoadFile("/tmp", &err));
  EXPECT_NE(err.find("not a readable file"), std::string::npos) << err;
  EXPECT_FALSE(r.LoadFile("/nonexistent/s.script", &err));
  EXPECT_TRUE(r.Load("  # only a comment\n\nframes 2   # trailing\nexpect-text a \"x y\"\n", &err));
  // Comment lines, blank lines and trailing comments yield no steps, and nothing remains from the
  // rejected scripts. The count is asserted first because the next line indexes into the steps.
  ASSERT_EQ(r.steps().size(), 2u);
  // The arguments leave out the step's own name, so index 1 is the quoted text, kept as one
  // argument without its quotes.
  EXPECT_EQ(r.steps()[1].args[1], "x y");
}

// All the scripts here play against one screen, so the click count reached by the first script is
// what the later ones see.
TEST_F(UiKitTest, ScriptTapsChecksAndFailsOnMissingNode) {
  auto* canvas = MakeCanvas("screen");
  auto* btn = Node("btn", canvas, {0, 0}, {300, 100});
  btn->AddComponent<Image>();
  auto* label = Node("label", btn, {0, 0}, {300, 100});
  auto* text = label->AddComponent<Text>();
  text->text("0");
  // The label fills the whole button; without this it would be the topmost hit at the point being
  // tapped.
  text->raycastTarget = false;
  int n = 0;
  // Captures locals by reference, so clicks may only happen while this test body runs.
  btn->AddComponent<Button>()->onClick.AddListener([&] { text->text(std::to_string(++n)); });
  auto* cover = Node("cover", canvas, {0, 600}, {300, 300});
  cover->AddComponent<Image>();
  // Moved to first sibling so that it lies behind `cover`, which has the same centre and is
  // larger. Left last, it would be in front and the covered case below would not arise.
  Node("under", canvas, {0, 600}, {100, 100})->SetAsFirstSibling();

  ScriptRunner ok;
  // The two taps hit the same button, once by path and once by canvas point, since (540, 960) is
  // the canvas centre; hence the count of 2. The text check names the button although the text
  // belongs to its child.
  ASSERT_TRUE(
      ok.Load("frames 1\ntap screen/btn\ntap 540,960\nexpect-text screen/btn \"2\"\n"
              "expect-contains /screen/btn/label 2\nexpect-active screen/btn\nexpect-absent screen/zzz\n"));
  Play(ok);
  EXPECT_TRUE(ok.finished());
  EXPECT_FALSE(ok.failed()) << ok.failure();
  EXPECT_EQ(ok.exitCode(), 0);
  EXPECT_EQ(n, 2);
  // Reaching the end of a script asks the application to quit, so the flag has to be reset before
  // another script is judged by it.
  EXPECT_TRUE(Application::quitRequested());

  // Window events go to whoever delivers them, in script order.
  Application::ResetQuit();
  ScriptRunner events;
  std::vector<std::string> sent;
  // Must be set before playing: a window step without a receiver fails the script, as the last
  // case below expects.
  events.windowEvent = [&](const std::string& e) { sent.push_back(e); };
  ASSERT_TRUE(events.Load("window focus-lost\nwindow hidden\nwindow shown\nwindow focus-gained\n"));
  Play(events);
  EXPECT_FALSE(events.failed()) << events.failure();
  EXPECT_EQ(sent, (std::vector<std::string>{"focus-lost", "hidden", "shown", "focus-gained"}));

  struct Case {
    const char* script;
    const char* failure;
  };
  // No script here gets as far as a click, so the button still shows "2" in the second case
  // whatever the order.
  const Case cases[] = {
      {"frames 1\ntap screen/nope", "script line 2 (tap): no node \"screen/nope\""},
      {"expect-text screen/btn \"9\"", "node \"screen/btn\" shows \"2\", expected \"9\""},
      {"tap screen/under", "node \"screen/under\" is covered by \"screen/cover\""},
      {"expect-inactive screen/btn", "node \"screen/btn\" is active"},
      {"drag screen/btn screen/gone", "no node \"screen/gone\""},
      {"shot x", "cannot write screenshot"},
      {"print screen/nope", "no node \"screen/nope\""},
      {"window hidden", "no window events in this run"},
  };
  for (const Case& c : cases) {
    // The quit flag is shared by all runners. Left set from the case before, it would make the
    // last check of this loop pass without proof.
    Application::ResetQuit();
    ScriptRunner r;
    ASSERT_TRUE(r.Load(c.script));
    Play(r);
    EXPECT_TRUE(r.failed()) << c.script;
    EXPECT_EQ(r.exitCode(), 1);
    EXPECT_NE(r.failure().find(c.failure), std::string::npos) << r.failure();
    EXPECT_TRUE(Application::quitRequested());
  }
}

TEST_F(UiKitTest, CommandLineOptions) {
  auto parse = [](std::vector<const char*> args) {
    args.insert(args.begin(), "puzzlegame");
    // The parser takes arguments in the form `main` gets them, program name first. The cast only
    // fits that signature; the strings are literals and must not be written to.
    return ParseCommandLine(static_cast<int>(args.size()), const_cast<char**>(args.data()));
  };
  Options o = parse({"--headless", "--data", "/tmp/d", "--resources", "/r", "--seed", "42", "--script", "s.txt",
                     "--fixed-dt", "0.0166667", "--frames", "30", "--shots", "out", "--gallery", "--size", "300x400"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.gallery);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.resourcesDir, "/r");
  // A missing seed reads as 0 here and so fails the comparison.
  EXPECT_EQ(o.seed.value_or(0), 42u);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_NEAR(o.fixedDt, 0.0166667f, 1e-7);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.shotsDir, "out");
  EXPECT_EQ(o.width, 300);
  EXPECT_EQ(o.height, 400);
  // In turn: a negative seed, a zero time step, a non-number, a missing value, an unknown option,
  // a size without height, a stray word, and a bad value in the `=` form.
  for (auto bad : std::vector<std::vector<const char*>>{{"--seed", "-3"},
                                                        {"--fixed-dt", "0"},
                                                        {"--frames", "x"},
                                                        {"--data"},
                                                        {"--bogus"},
                                                        {"--size", "10x"},
                                                        {"--headless", "stray"},
                                                        {"--seed=x"}}) {
    EXPECT_FALSE(parse(bad).error.empty()) << bad[0];
  }
  // The --name=value form, and a parse after another one starts afresh.
  o = parse({"--seed=7", "--size=200x300", "--data=/x"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.seed.value_or(0), 7u);
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_EQ(o.dataDir, "/x");
  // Tells a size asked for on the command line from one that was not; the parse before this one
  // set the flag, so it must not carry over.
  EXPECT_FALSE(parse({"--headless"}).sizeGiven);
  // The numeric keypad types digits.
  EXPECT_EQ(KeyFromName("Keypad 7"), Key::Alpha7);
  EXPECT_EQ(KeyFromName("Keypad Enter"), Key::Return);
  // A bad command line or a missing script stops before anything opens.
  EXPECT_EQ(RunGame(parse({"--bogus"}), nullptr), 2);
  // Code 2 stands for a run that could not start, apart from the 1 of a script that failed while
  // playing.
  EXPECT_EQ(RunGame(parse({"--headless", "--script", "/nonexistent/s.script"}), nullptr), 2);
}

TEST_F(UiKitTest, ScriptPrintLogsWhatANodeShows) {
  auto* canvas = MakeCanvas("screen");
  auto* card = Node("card", canvas, {0, 0}, {200, 200});
  Node("txt", card, {0, 0}, {200, 200})->AddComponent<Text>()->text("8");
  // Hides the fixture's own `log` in this test and collects only from here on, so it must exist
  // before the script plays.
  LogCapture log;
  ScriptRunner r;
  ASSERT_TRUE(r.Load("print screen/card\n"));
  Play(r);
  EXPECT_FALSE(r.failed()) << r.failure();
  bool seen = false;
  // The card has no text of its own; the line must show its child's. Other log lines may be
  // present, so one exact match is enough.
  for (auto& m : log.Of(LogType::Log)) seen = seen || m == "script print screen/card = \"8\"";
  EXPECT_TRUE(seen);
}
