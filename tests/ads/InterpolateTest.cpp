// Cross-promotion: the table's wire format, ordering and filters, the download and its repeats, the banner
// rotation, the in-house interstitial window, pictures from the server, list entries and store opening.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "ads/AdsWrap.h"
#include "ads/InterNewInterAdWindow.h"
#include "ads/InterpolateNewBanner.h"
#include "ads/InterpolateNewComponent.h"
#include "ads/InterpolateNewInterAd.h"
#include "ads/InterpolateNewMgr.h"
#include "ads/InterpolateNewWrap.h"
#include "ads/InterpolatePictures.h"
#include "ads/StoreLinks.h"
#include "framework/events/EventDispatcher.h"
#include "framework/language/LanguageManager.h"
#include "platform/Application.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/net/WebRequest.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RenderBridge.h"
#include "platform/ui/Template.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowManager.h"

namespace fs = std::filesystem;
using testnet::LoopbackHttpServer;
using Row = Orv::Extends::InterpolateNew;
using AP = InterpolateNewMgr::AndroidPlatform;

namespace {

std::string RowJson(int id, int weight, const std::string& filter, const std::string& pos, int group = 0,
                    const std::string& extra = "") {
  // The two id lists travel as a JSON string that itself contains JSON, so a reader has to parse
  // twice. "12,3" becomes the string value {"listInt":[12,3]} with its inner quotes escaped, while
  // an empty argument becomes an empty string rather than an empty object.
  auto q = [](const std::string& s) { return s.empty() ? std::string("\"\"") : "\"{\\\"listInt\\\":[" + s + "]}\""; };
  return "{\"id\":" + std::to_string(id) + ",\"cn\":\"中" + std::to_string(id) + "\",\"en\":\"E" + std::to_string(id) +
         "\",\"hant\":\"繁" + std::to_string(id) + "\",\"des\":\"说明" + std::to_string(id) + "\",\"des_en\":\"About " +
         std::to_string(id) + "\",\"weight\":" + std::to_string(weight) + ",\"group\":" + std::to_string(group) +
         ",\"filterApp\":" + q(filter) + ",\"pos\":" + q(pos) + ",\"web_and\":\"https://store.example/app" +
         std::to_string(id) + "\",\"andID\":\"com.example.app" + std::to_string(id) + "\",\"tapId\":\"" +
         std::to_string(100 + id) + "\"" + extra + "}";
}
std::string Table(std::initializer_list<std::string> rows) {
  std::string s = "{\"list\":[";
  for (auto it = rows.begin(); it != rows.end(); ++it) s += (it == rows.begin() ? "" : ",") + *it;
  return s + "]}";
}
// Comparing bare ids checks in one step which rows survived and in what order.
std::vector<int> Ids(const std::vector<Row>& rows) {
  std::vector<int> out;
  for (auto& r : rows) out.push_back(r.id);
  return out;
}
// Text that does not parse gives no rows, the same as an empty table; tests that care about the
// difference call Parse themselves.
std::vector<Row> Rows(const std::string& text) {
  auto t = InterpolateNewList::Parse(text);
  return t ? t->list : std::vector<Row>{};
}

// The code under test lives in process-wide singletons and static fields, so the fixture puts them
// into a known state both before and after each test. Rows are judged as app 3 with the Google
// build unless a test says otherwise.
class InterpolateTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // Both spellings are removed, since an HTTP client that honours them would send the loopback
    // requests to a proxy.
    for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      ::unsetenv(v);
    plat::Engine::Reset();
    plat::Input::Clear();
    plat::Screen::SetSize(1080, 1920);
    plat::UICanvasRuntime::Install();
    plat::Templates::ClearCache();
    UIManager::inst().Reset();
    UIManager::inst().Init();
    // Store openings are checked through the records DeviceServices keeps, so links are not to be
    // spawned for real and the counters start from zero.
    plat::DeviceServices::settings().spawnLinks = false;
    plat::DeviceServices::ResetRecords();
    ResetMgr();
    InterpolateNewBanner::isOpen = false;
    // The English columns are the starting point: titles read "E12" until a test switches the
    // language.
    LanguageManager::inst().languageType(LanguageType::EN);
  }
  void TearDown() override {
    // A renderer attached by a test is a local of its body and is already destroyed here, so the
    // bridge has to let go of the pointer before anything else is torn down.
    plat::UIRenderBridge::Detach();
    // Handlers added by a test capture its local counters by reference and must not outlive it.
    EventDispatcher::inst().CleanEvent();
    InterpolateNewBanner::isOpen = false;
    ResetMgr();
    plat::Engine::Reset();
    TempFolderTest::TearDown();
  }
  // onInit is dropped because it captures locals of the test that set it. appId 3 matters to the
  // tables: a row whose filter holds 3 excludes this app, and a row with id 3 is the app's own.
  static void ResetMgr() {
    auto& m = InterpolateNewMgr::inst();
    m.onInit = nullptr;
    m.serverUrl.clear();
    m.curLoadTimes = 0;
    m.appId = 3;
    m.isSortByGroup = false;
    m.platformAndroid = AP::Google;
    m.appList.clear();
    m.ilist = nullptr;
  }
  // Advances simulated time only, 1/60 s a step without sleeping, so 15 * 60 frames stand for 15
  // seconds but run as fast as the machine allows.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::inst().Step(1.0f / 60);
  }
  // For work that depends on the real network: it steps frames with a 2 ms pause so the server can
  // answer. The guard is wall-clock time, not frames, and running out returns false, hence the
  // ASSERT_TRUE around each call. The condition is tested before the first step, so one that
  // already holds costs no frame.
  static bool StepUntil(const std::function<bool()>& done, double guardSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(guardSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      plat::Engine::inst().Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // A real PNG of w x h from the offscreen renderer.
  std::string Png(int w, int h) {
    plat::render::HeadlessRenderer r({w, h});
    plat::render::DrawList list;
    // The renderer draws a 1080 x 1920 design canvas fitted to its size; cover all of it.
    list.FillRect({-4000, -4000, 9000, 9000}, {0.36f, 0.55f, 0.94f, 1});
    list.FillRect({300, 700, 480, 520}, {0.99f, 0.78f, 0.35f, 1});
    r.Render(list);
    // Each call overwrites the same file, which is harmless because the bytes are read back before
    // returning.
    std::string path = (root / "pic.png").string();
    EXPECT_TRUE(r.SavePNG(path));
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Installs a table without a download, through the same parser and the same ordering step. The
  // filter uses the appId current at the call, and only appList changes; ilist stays as it was.
  void UseTable(const std::string& text, bool sortByGroup = false) {
    auto& m = InterpolateNewMgr::inst();
    m.appList = InterpolateNewMgr::OrderAndFilter(Rows(text), m.appId, sortByGroup);
  }
};

}  // namespace

// Five rows go in and three come out. Row 20 has a placement string that is no JSON and row 21 a
// list holding a string instead of a number; row 22 lacks both keys and is kept, so absent is not
// the same as unreadable.
TEST_F(InterpolateTest, WireFormatAndShippedCopy) {
  auto rows = Rows(
      Table({RowJson(12, 2, "12,3", "2,9"), RowJson(15, 3, "", ""), "{\"id\":20,\"pos\":\"not json\"}",
             "{\"id\":21,\"filterApp\":\"{\\\"listInt\\\":[\\\"x\\\"]}\"}", "{\"id\":22,\"state\":2,\"adIcon\":1}"}));
  // Rows whose filter or placement list cannot be read are dropped: their exclusions are unknown.
  ASSERT_EQ(Ids(rows), (std::vector<int>{12, 15, 22}));
  EXPECT_EQ(rows[0].filterApp.listInt, (std::vector<int32_t>{12, 3}));
  EXPECT_EQ(rows[0].pos.listInt, (std::vector<int32_t>{2, 9}));
  EXPECT_EQ(rows[0].tapId, "112");
  EXPECT_TRUE(rows[1].filterApp.listInt.empty());
  EXPECT_TRUE(rows[1].pos.listInt.empty());
  EXPECT_EQ(rows[2].state, Row::State::Hot);
  EXPECT_EQ(rows[2].adIcon, 1);

  // Parse reports failure for text that is not JSON and for a list of the wrong type, whereas an
  // object without a list is a valid, empty table.
  EXPECT_FALSE(InterpolateNewList::Parse("<html>portal</html>"));
  EXPECT_FALSE(InterpolateNewList::Parse("{\"list\":{}}"));
  ASSERT_TRUE(InterpolateNewList::Parse("{}"));
  EXPECT_TRUE(InterpolateNewList::Parse("{}")->list.empty());

  const auto& shipped = InterpolateNewList::inst().list;
  ASSERT_EQ(shipped.size(), 3u);
  for (const Row& r : shipped) EXPECT_FALSE(r.en.empty());
}

TEST_F(InterpolateTest, OrderingAndFilters) {
  // pos is the placement handed to GetAppList, and ids is the exact expected order.
  struct Case {
    const char* name;
    std::string table;
    bool byGroup;
    int pos;
    std::vector<int> ids;
  };
  // In the first family case, rows by weight are 10, 11, 3, 12, 13 and the own row 3 has group 2.
  // Its members 11, 3 and 12 come out as 12, 3, 11, as if each were moved to the front in turn,
  // and 10 and 13 follow in weight order. Without an own row, -1 serves as the group to match, so
  // 11 overtakes the lighter 10.
  const Case cases[] = {
      {"weights 5 1 3 list as 1 3 5 on the main page",
       Table({RowJson(5, 5, "", "2"), RowJson(1, 1, "", "2,9"), RowJson(3, 3, "", "2"), RowJson(9, 0, "", "9")}),
       false,
       2,
       {1, 3, 5}},
      {"placement 0 is every row, empty placements too",
       Table({RowJson(5, 5, "", ""), RowJson(1, 1, "", "2")}),
       false,
       0,
       {1, 5}},
      {"a row that excludes this app is never listed",
       Table({RowJson(7, 1, "3", "2"), RowJson(8, 2, "4,5", "2")}),
       false,
       2,
       {8}},
      {"the own row stays unless it excludes itself",
       Table({RowJson(3, 1, "", "2"), RowJson(8, 2, "", "2")}),
       false,
       2,
       {3, 8}},
      {"the own row that excludes itself goes",
       Table({RowJson(3, 1, "3", "2"), RowJson(8, 2, "", "2")}),
       false,
       2,
       {8}},
      {"this app's family first, in reverse weight order",
       Table({RowJson(10, 1, "", "", 1), RowJson(11, 2, "", "", 2), RowJson(3, 3, "", "", 2), RowJson(12, 4, "", "", 2),
              RowJson(13, 5, "", "", 1)}),
       true,
       0,
       {12, 3, 11, 10, 13}},
      {"no own row: only rows of group -1 move",
       Table({RowJson(10, 1, "", "", 1), RowJson(11, 2, "", "", -1)}),
       true,
       0,
       {11, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the whole list, so no case sees rows of the one before.
    UseTable(c.table, c.byGroup);
    EXPECT_EQ(Ids(InterpolateNewMgr::inst().GetAppList(c.pos)), c.ids);
  }
}

// Success needs one request; failure is retried five times before the callback comes. Both end in
// exactly one onInit call, so a caller waiting on it is not left hanging.
TEST_F(InterpolateTest, DownloadFillsTheListAndGivesUpAfterFiveRepeats) {
  LoopbackHttpServer server;
  const std::string path = "/table/Android/TapTap/InterpolateNew.txt";
  // Row 7 excludes app 3. The other two are given heaviest first, so the expected 15, 12 shows
  // that the downloaded table is both filtered and sorted.
  server.Serve(path, 200, Table({RowJson(12, 2, "", "2"), RowJson(7, 1, "3", "2"), RowJson(15, 1, "", "2")}));
  int inits = 0;
  auto& m = InterpolateNewMgr::inst();
  m.Init(
      3, [&] { ++inits; }, server.Url("/"), AP::TapTap, false);
  ASSERT_TRUE(StepUntil([&] { return inits > 0; }));
  EXPECT_EQ(server.hits(path), 1);
  EXPECT_EQ(Ids(m.appList), (std::vector<int>{15, 12}));
  ASSERT_TRUE(m.ilist);
  // ilist keeps the table as downloaded, with all three rows, while appList holds the two left
  // after filtering.
  EXPECT_EQ(m.ilist->list.size(), 3u);

  // Failures: an error status, then a body that is not the table.
  for (const std::string& body : {std::string("oops"), std::string("<html>portal</html>")}) {
    SCOPED_TRACE(body);
    LoopbackHttpServer bad;
    const std::string badPath = "/table/Android/Google/InterpolateNew.txt";
    // "oops" comes with status 500, the other body with status 200. The second shows that a
    // successful status is not enough: a body that does not parse is retried as well.
    bad.Serve(badPath, body == "oops" ? 500 : 200, body);
    inits = 0;
    m.Init(
        3, [&] { ++inits; }, bad.Url("/"), AP::Google, false);
    ASSERT_TRUE(StepUntil([&] { return inits > 0; }));
    // Further frames after the callback, so that a second call or a seventh request would have
    // time to show up in the counts.
    Frames(30);
    EXPECT_EQ(inits, 1) << "called once, after the last repeat";
    EXPECT_EQ(bad.hits(badPath), 6) << "the first request and five repeats, no seventh";
    // The earlier download left 15 and 12 in the list, so finding it empty shows that old rows do
    // not survive a failed Init.
    EXPECT_TRUE(m.appList.empty());
  }
}

TEST_F(InterpolateTest, BannerOpensOnNetworkFailureAndRepicksEveryFifteenSeconds) {
  LoopbackHttpServer server;  // serves nothing: the table stays as the test sets it
  InterpolateNewWrap& wrap = InterpolateNewWrap::inst();
  // The address has to be in place before Init, which starts the requests.
  wrap.serverUrl = server.Url("/");
  wrap.Init(3, AP::Google, false);
  ASSERT_TRUE(wrap.iu);
  EXPECT_EQ(wrap.iu->gameObject()->name(), "InterpolateNewWrap");
  // Both conditions are needed: nothing may be pending for a moment between two repeats, and the
  // counter may reach 5 while the last repeat is still under way. Waiting for the end keeps a late
  // answer from disturbing the table set below.
  ASSERT_TRUE(StepUntil([] { return plat::net::PendingCount() == 0 && InterpolateNewMgr::inst().curLoadTimes == 5; }));
  Frames(5);
  // Only row 12 names placement 0, but placement 0 takes every row, so the rotation runs over
  // three.
  UseTable(Table({RowJson(12, 1, "", "0,2"), RowJson(15, 2, "", "0"), RowJson(16, 3, "", "0")}));

  int shows = 0;
  // The event comes with each row the banner shows, so shows counts the picks, the first included.
  EventDispatcher::inst().AddEvent(InterpolateNewBanner::ShowINBannerKey, [&](const std::any&) { ++shows; });
  plat::GameObject* go = plat::Templates::Instantiate("UI/interpolateNewBanner", UIManager::inst().root.get());
  ASSERT_TRUE(go);
  auto* banner = go->GetComponent<InterpolateNewBanner>();
  ASSERT_TRUE(banner);
  EXPECT_FALSE(go->activeSelf()) << "closed: hidden at creation";

  // With random off the picks go through the rows by index, which makes the next one predictable.
  banner->random = false;
  AdsWrap::OnShowBannerFail();
  EXPECT_TRUE(InterpolateNewBanner::isOpen);
  EXPECT_EQ(shows, 1);
  ASSERT_TRUE(go->activeSelf());
  ASSERT_TRUE(banner->data);
  // The starting index is not assumed; later checks are relative to it. From 2, for example, the
  // next is (2 + 1) % 3 = 0.
  int first = banner->prevInd;
  EXPECT_EQ(banner->title->text(), "E" + std::to_string(banner->data->id));
  EXPECT_EQ(banner->des->text(), "About " + std::to_string(banner->data->id));

  // 900 steps of 1/60 s reach the interval without passing it, and the change comes only once it
  // is exceeded.
  Frames(15 * 60);  // exactly 15 s: not yet
  EXPECT_EQ(shows, 1);
  Frames(60);  // 16 s
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(banner->prevInd, (first + 1) % 3) << "in order, wrapping";
  // The last pick fell somewhere in frames 901 to 960. With 901 more frames the total is 1861, so
  // between 901 and 960 frames have passed since that pick: over one interval but well under two,
  // which allows exactly one more.
  Frames(15 * 60 + 1);
  EXPECT_EQ(shows, 3);
  EXPECT_EQ(banner->prevInd, (first + 2) % 3);

  // No frame is stepped before the checks: the language change itself must rewrite the texts of
  // the row on show, without picking another.
  LanguageManager::inst().languageType(LanguageType::HANT);
  EXPECT_EQ(banner->title->text(), "中" + std::to_string(banner->data->id)) << "HANT reads the cn column";
  EXPECT_EQ(banner->des->text(), "说明" + std::to_string(banner->data->id));

  AdsWrap::OnShowBanner();  // the network banner loaded
  EXPECT_FALSE(InterpolateNewBanner::isOpen);
  EXPECT_FALSE(go->activeSelf());
  // Twenty seconds exceed the interval, so a timer still running would have raised the count.
  Frames(20 * 60);
  EXPECT_EQ(shows, 3) << "no rotation while closed";

  // An open banner with nothing to show for its placement hides itself.
  InterpolateNewMgr::inst().appList.clear();
  // The banner holds rows of its own in ads, so both lists are emptied to leave it nothing to
  // pick.
  banner->ads.clear();
  AdsWrap::OnShowBannerFail();
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(InterpolateTest, InterstitialWindowStandsInForAMissingNetworkAd) {
  LoopbackHttpServer server;
  InterpolateNewWrap::inst().serverUrl = server.Url("/");
  InterpolateNewWrap::inst().Init(3, AP::Google, false);
  // Waits until the last repeat has failed, which leaves the list empty for the first check and
  // lets no request interfere with the table set afterwards.
  ASSERT_TRUE(StepUntil([] { return plat::net::PendingCount() == 0 && InterpolateNewMgr::inst().curLoadTimes == 5; }));

  AdsWrap::OnShowInterFail();
  EXPECT_FALSE(WindowManager::inst().IsWindowShowing<InterNewInterAdWindow>()) << "nothing to promote: no window";

  // Row 7 has no placements but excludes app 3, so only row 12 can be picked and the result does
  // not depend on chance.
  UseTable(Table({RowJson(12, 1, "", "2"), RowJson(7, 2, "3", "")}));
  AdsWrap::OnShowInterFail();
  ASSERT_TRUE(WindowManager::inst().IsWindowTop<InterNewInterAdWindow>());
  InterNewInterAdWindow* w = InterNewInterAdWindow::inst();
  ASSERT_TRUE(w->data);
  EXPECT_EQ(w->data->id, 12) << "the row that excludes this app is never shown";
  EXPECT_EQ(w->title->text(), "E12");

  // The back key does nothing; the install button opens the store; the close button closes.
  plat::Input::PushKey(plat::Key::Escape, true);
  // One frame for the press and another for the release, so that the window gets to see both.
  Frames(1);
  plat::Input::PushKey(plat::Key::Escape, false);
  Frames(1);
  EXPECT_TRUE(WindowManager::inst().IsWindowTop<InterNewInterAdWindow>());

  // Taps an object at the centre of its drawn rectangle: local centre, then canvas coordinates
  // through toWorld, then screen pixels. The object must have a graphic on the canvas; otherwise
  // centre stays at 0, 0 and the tap lands there. Press and release fall in separate frames.
  auto tap = [](plat::GameObject* g) {
    plat::Vec2 centre{};
    for (const plat::CanvasItem& it : plat::UICanvasRuntime::Collect())
      if (it.graphic->gameObject() == g)
        centre = it.toWorld.Apply({it.local.x + it.local.width / 2, it.local.y + it.local.height / 2});
    plat::Vec2 px = plat::Screen::CanvasToPixel(centre);
    plat::Input::PushPointer(plat::InputEvent::Type::PointerDown, px);
    Frames(1);
    plat::Input::PushPointer(plat::InputEvent::Type::PointerUp, px);
    Frames(1);
  };
  // Installing leaves the window open, so the close button can still be tapped afterwards.
  tap(w->btnInstall.get());
  EXPECT_EQ(plat::DeviceServices::lastOpenedLink(), "https://store.example/app12");
  tap(w->btnClose.get());
  EXPECT_FALSE(WindowManager::inst().IsWindowShowing<InterNewInterAdWindow>());
}

// Follows one panel through a first show, a repeated show and a show whose pictures both fail,
// counting callbacks, requests and the renderer's pictures.
TEST_F(InterpolateTest, PicturesComeFromTheServerEveryTimeARowIsShown) {
  plat::render::HeadlessRenderer r({540, 960});
  ASSERT_TRUE(r.Ok());
  plat::UIRenderBridge::Attach(&r);
  LoopbackHttpServer server;
  // The addresses end in .jpg but the bodies are PNG, so loading must not depend on the extension.
  // The two sizes differ so that a swap of icon and big picture would be noticed.
  server.Serve("/InterpolateIcon/12.jpg", 200, Png(24, 24), "image/png");
  server.Serve("/InterpolateAdBigPic/b12.jpg", 200, Png(64, 32), "image/png");
  // Status and content type look like a picture, so this one can only fail when the body is
  // decoded. The big picture of row 15 is not served at all.
  server.Serve("/InterpolateIcon/15.jpg", 200, "<html>not a picture</html>", "image/jpeg");
  auto& m = InterpolateNewMgr::inst();
  // Set directly, without Init, so that no table request mixes with the picture requests.
  m.serverUrl = server.Url("/");
  UseTable(Table({RowJson(12, 1, "", "9")}));

  plat::GameObject* go = plat::Templates::Instantiate("UI/interpolateNewInterAd", UIManager::inst().root.get());
  ASSERT_TRUE(go);
  auto* panel = go->GetComponent<InterpolateNewInterAd>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->pos, 9);
  int loaded = 0;
  // Called once for each picture that loads, so one full show of icon and big picture adds two.
  panel->OnLoadedImg = [&] { ++loaded; };
  panel->Show();
  ASSERT_TRUE(StepUntil([&] { return loaded == 2; }));
  // The panel's fields need a cast before texture can be read; the cast yields null if the graphic
  // is of another kind, which the assertion below catches.
  auto* icon = dynamic_cast<plat::RawImage*>(panel->icon.get());
  auto* big = dynamic_cast<plat::RawImage*>(panel->banner.get());
  ASSERT_TRUE(icon && big);
  EXPECT_EQ(icon->texture, "net:" + server.Url("/InterpolateIcon/12.jpg"));
  int w = 0, h = 0;
  r.Images().Size(plat::UIRenderBridge::Picture(big->texture), w, h);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);

  // Shown again: fetched again, and the old pictures are released rather than kept.
  size_t pictures = r.Images().Count();
  panel->Show();
  ASSERT_TRUE(StepUntil([&] { return loaded == 4; }));
  EXPECT_EQ(server.hits("/InterpolateIcon/12.jpg"), 2);
  EXPECT_EQ(r.Images().Count(), pictures);

  // A body that is not a picture, and a missing picture, leave the previous one.
  UseTable(Table({RowJson(15, 1, "", "9")}));
  // Makes the panel take its rows from the new table instead of those it already holds.
  panel->ads.clear();
  std::string before = icon->texture;
  panel->Show();
  EXPECT_EQ(panel->data->id, 15);
  // Failed pictures do not raise loaded, so the end is recognised by the request for b15 having
  // arrived and nothing being pending.
  ASSERT_TRUE(
      StepUntil([&] { return server.hits("/InterpolateAdBigPic/b15.jpg") == 1 && plat::net::PendingCount() == 0; }));
  Frames(3);
  EXPECT_EQ(icon->texture, before);
  // Still the four callbacks of the two good shows.
  EXPECT_EQ(loaded, 4);
}

// The entry is assembled by hand, with bare children in place of a template, so each field the
// component switches is in the test's hands.
TEST_F(InterpolateTest, ListEntryShowsItsRowOrStepsAside) {
  plat::GameObject* go = plat::GameObject::Create("entry", UIManager::inst().root.get());
  auto* c = go->AddComponent<InterpolateNewComponent>();
  auto child = [&](const char* n) { return plat::GameObject::Create(n, go); };
  plat::GameObject *s1 = child("new"), *s2 = child("hot"), *ad = child("ad");
  c->title = child("title")->AddComponent<plat::Text>();
  c->state1 = s1;
  c->state2 = s2;
  c->adIcon = ad;
  // The first two rows list placement 2 and are accepted on the main page; the third lists only 9
  // and is refused.
  c->pos = InterpolateNewMgr::PosType::MainPage;

  auto rows = Rows(Table({RowJson(12, 1, "", "2", 0, ",\"state\":1"),
                          RowJson(13, 1, "", "2", 0, ",\"state\":2,\"adIcon\":1"), RowJson(14, 1, "", "9")}));
  c->SetData(rows[0]);
  EXPECT_TRUE(s1->activeSelf());
  EXPECT_FALSE(s2->activeSelf());
  EXPECT_FALSE(ad->activeSelf());
  EXPECT_EQ(c->title->text(), "E12");
  c->SetData(rows[1]);
  EXPECT_FALSE(s1->activeSelf());
  EXPECT_TRUE(s2->activeSelf());
  EXPECT_TRUE(ad->activeSelf());
  // A language change rewrites the title of the row already set, with no new SetData.
  LanguageManager::inst().languageType(LanguageType::CN);
  EXPECT_EQ(c->title->text(), "中13");
  c->SetData(rows[2]);
  EXPECT_FALSE(go->activeSelf()) << "not for this placement";
  // A refused row hides the entry but is not stored: data still holds row 13 from the call before.
  EXPECT_EQ(c->data->id, 13);
}

// One row is installed under different store settings, and each must lead to one opened link, one
// intent or nothing at all. A link and an intent are never both expected.
TEST_F(InterpolateTest, InstallOpensTheBuildsStore) {
  Row row = Rows(Table({RowJson(12, 1, "", "")}))[0];
  struct Case {
    AP store;
    std::string tapId;
    std::string link;  // expected opened link, or ""
    std::string data;  // expected intent data, or ""
    std::string package;
  };
  // Google opens the row's web address. The market stores share one address built from andID and
  // differ only in the package it is sent to. TapTap uses the numeric tapId and no package, and
  // "12a" is not a number, so it counts as 0. ALi has neither link nor intent.
  const Case cases[] = {
      {AP::Google, "112", "https://store.example/app12", "", ""},
      {AP::HuaWei, "112", "", "market://details?id=com.example.app12", "com.huawei.appmarket"},
      {AP::Vivo, "112", "", "market://details?id=com.example.app12", "com.bbk.appstore"},
      {AP::C360, "112", "", "market://details?id=com.example.app12", "com.qihoo.appstore"},
      {AP::XiaoMi, "112", "", "market://details?id=com.example.app12", "com.xiaomi.market"},
      {AP::MeiZu, "112", "", "market://details?id=com.example.app12", "com.meizu.mstore"},
      {AP::BaiDu, "112", "", "market://details?id=com.example.app12", "com.baidu.appsearch"},
      {AP::KuAn, "112", "", "market://details?id=com.example.app12", "com.coolapk.market"},
      {AP::TapTap, "112", "", ProjectEntryStore::TapTapLink(112), ""},
      {AP::TapTap, "12a", "", ProjectEntryStore::TapTapLink(0), ""},
      {AP::SamSung, "112", ProjectEntryStore::SamsungLink("com.example.app12"), "", ""},
      {AP::ALi, "112", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InterpolateNewMgr::PlatformName(c.store) + " " + c.tapId);
    // Cleared for each case, so the counts below can be exactly 0 or 1.
    plat::DeviceServices::ResetRecords();
    InterpolateNewMgr::inst().platformAndroid = c.store;
    row.tapId = c.tapId;
    // Needs no list entry on screen: the store is chosen from platformAndroid and the row alone.
    InterpolateNewComponent::BtnInstallLogic(row);
    EXPECT_EQ(plat::DeviceServices::openedLinkCount(), c.link.empty() ? 0 : 1);
    if (!c.link.empty()) {
      EXPECT_EQ(plat::DeviceServices::lastOpenedLink(), c.link);
    }
    EXPECT_EQ(plat::DeviceServices::intentCount(), c.data.empty() ? 0 : 1);
    if (!c.data.empty()) {
      EXPECT_EQ(plat::DeviceServices::lastIntent().data, c.data);
      EXPECT_EQ(plat::DeviceServices::lastIntent().package, c.package);
      EXPECT_EQ(plat::DeviceServices::lastIntent().action, "android.intent.action.VIEW");
    }
  }
  // Even with id 0 the address is complete, so the "12a" case above compares against a real link.
  EXPECT_EQ(ProjectEntryStore::TapTapLink(0).find("app_id=0&source=outer|update") != std::string::npos, true);
}

// Writes the window and banner with downloaded pictures into $PUZZLE_TEST_SHOTS when set (for a person).
TEST_F(InterpolateTest, ScreenshotsWhenAsked) {
  const char* shots = std::getenv("PUZZLE_TEST_SHOTS");
  if (!shots) GTEST_SKIP() << "set PUZZLE_TEST_SHOTS to a folder to write the screenshots";
  fs::create_directories(shots);
  std::string icon = Png(96, 96), big = Png(860, 560);
  plat::render::HeadlessRenderer r({540, 960});
  ASSERT_TRUE(r.Ok());
  // Same size as the renderer and half the 1080 x 1920 used elsewhere, so the proportions stay the
  // same.
  plat::Screen::SetSize(540, 960);
  plat::UIRenderBridge::Attach(&r);
  LoopbackHttpServer server;
  server.Serve("/InterpolateIcon/12.jpg", 200, icon, "image/png");
  server.Serve("/InterpolateAdBigPic/b12.jpg", 200, big, "image/png");
  InterpolateNewMgr::inst().serverUrl = server.Url("/");
  // The extra keys repeat cn, en, des and des_en, which RowJson has already written; the lantern
  // texts appear only if the parser lets the later duplicate win.
  UseTable(Table({RowJson(12, 1, "", "0", 0,
                          ",\"cn\":\"方格灯笼\",\"en\":\"Grid Lantern\",\"des\":\"点亮每一行的灯笼\","
                          "\"des_en\":\"Light a lantern in every row\"")}));
  // Must be set before the banner is created, since a banner created while closed starts hidden.
  InterpolateNewBanner::isOpen = true;
  plat::GameObject* b = plat::Templates::Instantiate("UI/interpolateNewBanner", UIManager::inst().root.get());
  ASSERT_TRUE(b);
  InterNewInterAdWindow::ShowAd();
  // Waits for three picture requests from banner and window together and then for all answers, so
  // the shot does not catch empty frames.
  ASSERT_TRUE(StepUntil([&] { return server.totalHits() >= 3 && plat::net::PendingCount() == 0; }));
  Frames(3);
  EXPECT_TRUE(r.SavePNG(std::string(shots) + "/promo_window_en.png"));
  LanguageManager::inst().languageType(LanguageType::CN);
  // The window is taken away before the second shot, and two frames are drawn so that the saved
  // image shows the banner without it.
  InterNewInterAdWindow::inst()->Hide();
  Frames(2);
  EXPECT_TRUE(r.SavePNG(std::string(shots) + "/promo_banner_cn.png"));
}
