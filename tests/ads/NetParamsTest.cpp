// The remote parameter table: row matching, failure rules, the request helpers, the shipped copy.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "ads/NetParamsExtends.h"
#include "ads/NetParamsList.h"
#include "ads/UtilsWebRequest.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "tests/support/LoopbackHttpServer.h"

using testnet::LoopbackHttpServer;
using P = NetParamsExtends::AndroidPlatform;

namespace {

// Writes one row with interstitials and videos on; only the banner value varies, which lets a test
// tell which row was taken. ver is a JSON string, not a number. extra is inserted raw and must
// start with a comma.
std::string Row(int id, const std::string& ver, int banner = 1, const std::string& extra = "") {
  return R"({"id":)" + std::to_string(id) + R"(,"name":"r","isShowInter":1,"isShowBanner":)" + std::to_string(banner) +
         R"(,"isShowVideo":1,"ver":")" + ver + "\"" + extra + "}";
}
// An empty list of rows still gives a valid table, {"list":[]}.
std::string Table(std::initializer_list<std::string> rows) {
  std::string s = R"({"list":[)";
  bool first = true;
  for (const auto& r : rows) {
    if (!first) s += ",";
    s += r;
    first = false;
  }
  return s + "]}";
}

// NetParamsExtends is a singleton, so each test starts it again as app 7, version 1.0, Google,
// with no data and no server.
class NetParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Debug::SetEcho(false);
    plat::Engine::Reset();
    // Keeps the loopback requests from being sent through a proxy set in the environment.
    for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      ::unsetenv(v);
    auto& n = NetParamsExtends::inst();
    n.data = nullptr;
    n.isNoNetData = true;
    n.serverUrl = "";
    n.appId = 7;
    n.appVersion = "1.0";
    n.platformAndroid = P::Google;
    calls.clear();
    // The callback captures this fixture, which is destroyed after the test while the singleton
    // lives on; TearDown therefore removes it.
    n.OnGetWebBack = [this](bool ok) { calls.push_back(ok); };
  }
  void TearDown() override { NetParamsExtends::inst().OnGetWebBack = nullptr; }

  // Steps frames until the condition holds, pausing 2 ms each time for the real network. The limit
  // is wall-clock time, and false means it ran out.
  static bool StepUntil(const std::function<bool()>& done, double guardSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(guardSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      plat::Engine::inst().Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // One entry for each report, so comparing with a one-element vector checks the number of calls
  // as well as the result.
  std::vector<bool> calls;
};

}  // namespace

TEST_F(NetParamsTest, FirstRowForThisAppAndVersionInFileOrder) {
  struct Case {
    const char* name;
    std::string body;
    std::string version;
    int takenBanner;  // isShowBanner of the taken row; -1: no row matched
    std::string takenName;
  };
  // A row matches when its id is 7 and its ver is "0" or the full app version, so "1.0" does not
  // match 1.0.1. In "file order decides" both rows match 1.0; the first is taken, giving banner 0,
  // although the second names the version exactly.
  const Case cases[] = {
      {"other app first", Table({Row(5, "0", 0), Row(7, "1.0", 1)}), "1.0", 1, "r"},
      {"file order decides", Table({Row(7, "0", 0), Row(7, "1.0", 1)}), "1.0", 0, "r"},
      {"longer version is no match", Table({Row(7, "1.0", 0)}), "1.0.1", -1, ""},
      {"version for all", Table({Row(7, "0", 2)}), "3.2", 2, "r"},  // carried as is; only 1 allows banners
      {"other apps only", Table({Row(5, "0", 0), Row(8, "1.0", 0)}), "1.0", -1, ""},
      {"empty list", R"({"list":[]})", "1.0", -1, ""},
      {"no list member", R"({"rows":[]})", "1.0", -1, ""},
      {"missing keys keep defaults, unknown keys ignored", R"({"list":[{"id":7,"ver":"0","color":"red"}]})", "1.0", 0,
       ""},
  };
  auto& n = NetParamsExtends::inst();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    n.appVersion = c.version;
    n.data = std::make_shared<NetParams>();
    // The handler is called directly with a body, so the row choice is tested without a server or
    // frames.
    n.OnTableResult(true, "", c.body);
    ASSERT_TRUE(n.data);
    ASSERT_EQ(calls, std::vector<bool>{true});  // success also when no row matched
    if (c.takenBanner >= 0) {
      EXPECT_FALSE(n.isNoNetData);
      EXPECT_EQ(n.data->id, 7);
      EXPECT_EQ(n.data->isShowBanner, c.takenBanner);
      EXPECT_EQ(n.data->name, c.takenName);
    } else {
      // No matching row counts as a successful download without data: the three ad switches go to
      // 1. A matched row that lacks the keys is different, as its isShowBanner stays 0.
      EXPECT_TRUE(n.isNoNetData);
      EXPECT_EQ(n.data->id, 0);
      EXPECT_EQ(n.data->isShowInter, 1);
      EXPECT_EQ(n.data->isShowBanner, 1);
      EXPECT_EQ(n.data->isShowVideo, 1);
      EXPECT_EQ(n.data->isShowSelfAd, 0);
      EXPECT_EQ(n.data->ext, "");
    }
  }
}

TEST_F(NetParamsTest, FailuresTurnAdsOnAndReportFalse) {
  auto& n = NetParamsExtends::inst();
  // Each pair is the request's success flag and the body. All but the first arrive as successful
  // requests and fail only in parsing.
  const std::pair<bool, std::string> failures[] = {
      {false, ""},                               // no connection, error status
      {true, "<html>captive portal</html>"},     // not JSON
      {true, ""},                                // empty body
      {true, "[]"},                              // not an object
      {true, R"({"list":5})"},                   // list of the wrong type
      {true, R"({"list":[5]})"},                 // row of the wrong type
      {true, R"({"list":[{"id":7,"ver":"0"})"},  // cut short
  };
  for (const auto& [ok, body] : failures) {
    SCOPED_TRACE(body);
    calls.clear();
    n.data = std::make_shared<NetParams>();
    // Starts from the opposite value, so the check below proves that the failure sets it.
    n.isNoNetData = false;
    n.OnTableResult(ok, ok ? "" : "HTTP/1.1 500 Internal Server Error", body);
    ASSERT_TRUE(n.data);
    EXPECT_TRUE(n.isNoNetData);
    EXPECT_EQ(n.data->isShowInter, 1);
    EXPECT_EQ(n.data->isShowBanner, 1);
    EXPECT_EQ(n.data->isShowVideo, 1);
    EXPECT_EQ(calls, std::vector<bool>{false});
  }
}

// Covers a good answer, a server error and the case without a server, where the shipped copy takes
// over.
TEST_F(NetParamsTest, DownloadsThePlatformsTableFromTheServer) {
  LoopbackHttpServer server;
  // ext is a string that contains JSON. It is handed on as text with the escapes removed, not
  // parsed further.
  server.Serve("/table/Android/Google/NetParams.txt", 200, Table({Row(7, "0", 1, R"(,"ext":"{\"more\":1}")")}));
  server.Serve("/table/Android/XiaoMi/NetParams.txt", 500, "down");
  auto& n = NetParamsExtends::inst();
  n.serverUrl = server.Url("/");

  n.Init(7, P::Google);
  // Until the answer every ad is off.
  ASSERT_TRUE(n.data);
  // A sum of zero means all three switches are off. Init replaces data at once, before any frame
  // is stepped.
  EXPECT_EQ(n.data->isShowInter + n.data->isShowBanner + n.data->isShowVideo, 0);
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(n.isNoNetData);
  EXPECT_EQ(n.data->ext, R"({"more":1})");
  EXPECT_EQ(server.last("/table/Android/Google/NetParams.txt").method, "GET");
  EXPECT_EQ(n.curLoadTimes, 0);

  calls.clear();
  n.Init(P::XiaoMi);
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_TRUE(n.isNoNetData);
  EXPECT_EQ(n.data->isShowBanner, 1);
  // A failed parameter download is reported after a single request, without repeats.
  EXPECT_EQ(server.hits("/table/Android/XiaoMi/NetParams.txt"), 1);

  // No server configured: nothing is sent anywhere; the copy shipped with the game is read through the same
  // handler, and without that copy the defaults apply.
  calls.clear();
  n.serverUrl = "";
  n.Init(7, P::Google);
  EXPECT_EQ(n.TableUrl(), "table/Android/Google/NetParams.txt");
  // No frame has been stepped since Init, so the shipped copy is read and reported before Init
  // returns.
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(n.isNoNetData);
  EXPECT_EQ(n.data->ext, R"({"more":1})");
  const std::string shippedRes = plat::Application::resourcesPath();
  // Points the resources at a folder that does not exist, so the shipped copy cannot be found. The
  // real path can go back right after Init because this route finishes inside the call, and later
  // tests need it.
  plat::Application::resourcesPath((std::filesystem::temp_directory_path() / "no_such_resources").string());
  calls.clear();
  n.Init(7, P::Google);
  plat::Application::resourcesPath(shippedRes);
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_TRUE(n.isNoNetData);
  // Counted over the whole test: one request for Google and one for XiaoMi, so the two runs
  // without a server sent nothing here.
  EXPECT_EQ(server.totalHits(), 2);
}

TEST_F(NetParamsTest, PlatformNamesAreAddressSegments) {
  auto& n = NetParamsExtends::inst();
  n.serverUrl = "https://server.test/";
  // A value without a name, such as 9, appears in the address as its number, so the result is
  // still a well-formed path.
  const std::pair<int, const char*> names[] = {{0, "Google"}, {1, "HuaWei"},  {2, "Vivo"},  {3, "TapTap"}, {4, "C360"},
                                               {5, "XiaoMi"}, {6, "SamSung"}, {7, "MeiZu"}, {9, "9"}};
  for (auto [v, name] : names) {
    n.platformAndroid = static_cast<P>(v);
    EXPECT_EQ(n.TableUrl(), std::string("https://server.test/table/Android/") + name + "/NetParams.txt");
  }
}

TEST_F(NetParamsTest, RequestHelpers) {
  // An empty address answers before Get returns.
  std::optional<std::tuple<bool, std::string, bool>> got;
  UtilsWebRequest::Get("", [&](bool ok, const std::string& err, std::shared_ptr<plat::net::WebRequest> r) {
    got.emplace(ok, err, r != nullptr);
  });
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, std::make_tuple(false, std::string("url == null"), false));

  LoopbackHttpServer server;
  server.Serve("/echo", 200, "fine");
  server.Serve("/gone", 404, "nope");
  std::vector<std::tuple<bool, std::string, std::string>> results;
  auto record = [&](bool ok, const std::string& err, std::shared_ptr<plat::net::WebRequest> r) {
    results.emplace_back(ok, err, r ? r->text() : "<none>");
  };
  bool hookRan = false;
  UtilsWebRequest::Get(server.Url("/echo"), record, [&](plat::net::WebRequest& r) {
    // Becomes true only if the hook was called and the request was still unsent, the last moment
    // at which a header can be added.
    hookRan = !r.isSent();  // before it is sent
    r.SetRequestHeader("X-From", "hook");
  });
  EXPECT_TRUE(hookRan);
  EXPECT_TRUE(results.empty());  // completes on a later frame
  ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
  EXPECT_EQ(results[0], std::make_tuple(true, std::string(), std::string("fine")));
  // Checked on the server's side, so it shows that the header was really transmitted.
  EXPECT_NE(server.last("/echo").headers.find("X-From: hook"), std::string::npos);

  UtilsWebRequest::Get(server.Url("/gone"), record);
  plat::net::WebForm form;
  form.AddField("k", "v w");
  UtilsWebRequest::Post(server.Url("/echo"), "a=1&b=2", record);
  ASSERT_TRUE(StepUntil([&] { return results.size() == 3; }));
  // Completion order between the two is free; find each by its body.
  for (size_t i = 1; i < 3; ++i) {
    // An error status gives false with the status line as the error text, yet the request is still
    // passed on, so its body can be read.
    if (std::get<2>(results[i]) == "nope")
      EXPECT_EQ(results[i], std::make_tuple(false, std::string("HTTP/1.1 404 Not Found"), std::string("nope")));
    else
      EXPECT_EQ(results[i], std::make_tuple(true, std::string(), std::string("fine")));
  }
  // The earlier GET to the same path had finished before this was sent, so the last request
  // recorded is the POST.
  auto post = server.last("/echo");
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.body, "a=1&b=2");
  EXPECT_NE(post.headers.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);

  UtilsWebRequest::PostForm(server.Url("/echo"), form, record);
  ASSERT_TRUE(StepUntil([&] { return results.size() == 4; }));
  // The space in "v w" is sent as %20, not as a plus sign.
  EXPECT_EQ(server.last("/echo").body, "k=v%20w");
}

TEST_F(NetParamsTest, ShippedCopyIsReadableAndHasThisAppsRow) {
  const auto& rows = NetParamsList::inst().list;
  ASSERT_FALSE(rows.empty());
  auto own = std::find_if(rows.begin(), rows.end(), [](const NetParams& r) { return r.id == 7; });
  ASSERT_NE(own, rows.end());
  // Version "0" applies to every app version, so the shipped row keeps matching when the version
  // number changes.
  EXPECT_EQ(own->ver, "0");
  EXPECT_EQ(own->isShowBanner, 1);
  // The shipped copy reads the same through the download parser.
  auto text = plat::Resources::LoadText("table/NetParams");
  ASSERT_TRUE(text);
  auto parsed = NetParamsList::Parse(*text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->list.size(), rows.size());
}
