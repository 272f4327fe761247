// Web requests against a loopback server: delivery on the main loop, methods, limits, refusals, pictures.
#include <cstdlib>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/net/WebRequest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace plat;
using namespace plat::net;
using testnet::LoopbackHttpServer;
using testnet::SeenRequest;

namespace {

// Builds a PNG signature and IHDR chunk of the given size. The string pieces are given explicit
// lengths because they contain zero bytes, at which a plain literal would end.
std::string Png(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  s += std::string("\0\0\0\x0dIHDR", 8);
  // Each size is written as four bytes, highest first: 300 becomes 00 00 01 2C.
  for (uint32_t v : {w, h})
    for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
  s += std::string("\x08\x06\0\0\0\0\0\0\0", 9);  // depth, colour type, ..., CRC
  s += "pixel data follows";
  return s;
}

// Two bytes, high one first: 5000 is 0x1388 and gives 13 88. Values above 65535 would lose their
// upper bits.
std::string Be16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }

// SOI, APP0, a DHT whose bytes would read as a huge size if taken for a frame, fill bytes, then the frame.
std::string Jpeg(uint32_t w, uint32_t h, uint8_t sof = 0xC0) {
  std::string s("\xFF\xD8", 2);
  // A JPEG segment length counts its own two bytes but not the marker, so 16 covers 14 bytes of
  // content. Lengths and contents must be changed together, or a reader would land in the wrong
  // place for the next marker.
  s += std::string("\xFF\xE0", 2) + Be16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
  s += std::string("\xFF\xC4", 2) + Be16(8) + std::string("\x08\xFF\xFF\xFF\xFF\x03", 6);
  // The frame stores height before width, the reverse of PNG. Its length of 17 is 2 for itself, 1
  // for the precision, 4 for the sizes and 10 for the rest.
  s += std::string("\xFF\xFF", 2) + static_cast<char>(sof) + Be16(17) + "\x08" + Be16(h) + Be16(w) +
       std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
  s += std::string("\xFF\xDA", 2) + Be16(12) + std::string(10, '\0');
  return s;
}

// Judges a complete buffer with a limit of 4096 pixels a side. A picture cut short is therefore
// expected to be refused, where the growing reader would ask for more.
PictureVerdict Inspect(const std::string& s) {
  return InspectPicture(reinterpret_cast<const uint8_t*>(s.data()), s.size(), 4096);
}

// Gives each test its own loopback server and default limits. Transfers run beside the test
// thread, and their results appear only as frames are stepped, which is what StepUntil is for.
class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Engine::Reset();
    // Proxy settings inherited from the environment could send the requests elsewhere than to the
    // loopback server.
    for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      ::unsetenv(v);
    settings().limits = Limits{};
  }
  void TearDown() override { settings().limits = Limits{}; }

  // Runs frames until the condition holds (or a generous real-time guard passes).
  static bool StepUntil(const std::function<bool()>& done, double guardSeconds = 10) {
    // The guard uses real time because the transfers go over real sockets, whatever frame time the
    // engine is given.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(guardSeconds);
    // The condition is tested before each step, so one that already holds runs no frame, and the
    // frame count on return is that of the frame that fulfilled it.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Engine::inst().Step(1.0f / 60);
      // The pause leaves the worker and the server time to run between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // GoogleTest builds a new fixture for each test, so routes and hit counts start afresh.
  LoopbackHttpServer server;
};

// Notes the frame number on both sides of the co_await, so a test can compare the sending frame
// with the resuming one.
class Fetcher : public Component {
  PLAT_COMPONENT(Fetcher)
 public:
  std::shared_ptr<WebRequest> req;
  // -1 marks a point not reached yet; the test waits for resumedFrame to become 0 or more.
  long sentFrame = -1, resumedFrame = -1;
  Routine Run() {
    sentFrame = Time::frameCount();
    co_await req->Send();
    resumedFrame = Time::frameCount();
  }
};

}  // namespace

TEST(PictureHeaderTest, FormatsAndSizesFromTheHeader) {
  struct Case {
    const char* name;
    std::string bytes;
    PictureCheck check;
    PictureFormat format;
    int w, h;
  };
  // The size rows sit on both sides of the 4096 limit, and 0xFFFFFFFF would turn negative in a
  // signed int and seem small. The PNG cut at 20 bytes still has its width but not its height. The
  // JPEG cut at 30 bytes ends after APP0 and DHT, just before the frame marker: 2 + 18 + 10.
  const Case cases[] = {
      {"png 1x1", Png(1, 1), PictureCheck::Ok, PictureFormat::Png, 1, 1},
      {"png at the limit", Png(4096, 4096), PictureCheck::Ok, PictureFormat::Png, 4096, 4096},
      {"png too wide", Png(4097, 1), PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"png too tall", Png(1, 4097), PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"png beyond int", Png(0xFFFFFFFF, 1), PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"png empty size", Png(0, 10), PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"png cut short", Png(10, 10).substr(0, 20), PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"png without IHDR", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIDAT", 16) + std::string(12, '\1'),
       PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"jpeg baseline", Jpeg(300, 200), PictureCheck::Ok, PictureFormat::Jpeg, 300, 200},
      {"jpeg progressive", Jpeg(640, 480, 0xC2), PictureCheck::Ok, PictureFormat::Jpeg, 640, 480},
      {"jpeg too wide", Jpeg(5000, 10), PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"jpeg scan before frame", std::string("\xFF\xD8\xFF\xDA\0\x04\0\0", 8), PictureCheck::Refused,
       PictureFormat::Unknown, 0, 0},
      {"jpeg cut short", Jpeg(300, 200).substr(0, 30), PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"gif", "GIF89a\x01\0\x01\0", PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"html", "<html>oops</html>", PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
      {"empty", "", PictureCheck::Refused, PictureFormat::Unknown, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureVerdict v = Inspect(c.bytes);
    EXPECT_EQ(v.check, c.check) << v.reason;
    EXPECT_EQ(v.info.format, c.format);
    EXPECT_EQ(v.info.width, c.w);
    EXPECT_EQ(v.info.height, c.h);
    // A reason is given exactly when the picture is refused.
    EXPECT_EQ(v.reason.empty(), c.check == PictureCheck::Ok);
  }
}

// Feeds one reader ever longer prefixes of the same JPEG, as a download would. Each call passes
// the buffer from its start, not just the new byte.
TEST(PictureHeaderTest, GrowingBufferWaitsForTheFrameHeader) {
  std::string j = Jpeg(300, 200);
  PictureHeaderReader reader(4096);
  size_t decidedAt = 0;
  for (size_t n = 1; n <= j.size(); ++n) {
    PictureVerdict v = reader.Read(reinterpret_cast<const uint8_t*>(j.data()), n);
    // The first answer other than NeedMore is final, and decidedAt keeps the number of bytes it
    // took.
    if (v.check != PictureCheck::NeedMore) {
      EXPECT_EQ(v.check, PictureCheck::Ok) << v.reason;
      EXPECT_EQ(v.info.width, 300);
      decidedAt = n;
      break;
    }
  }
  EXPECT_GT(decidedAt, 0u);
  // The scan marker is at offset 50 and the width field ends at byte 40, so the decision can come
  // no earlier than 40 bytes and must come before 50.
  EXPECT_LT(decidedAt, j.find(std::string("\xFF\xDA", 2)));  // decided from the frame header, before the scan
}

TEST_F(NetTest, CompletesOnlyAtAFrameStartOnTheMainThread) {
  server.Serve("/table/x.txt", 200, R"({"list":[]})", "text/plain");
  auto req = WebRequest::Get(server.Url("/table/x.txt?v=1"));
  long callbackFrame = -1;
  std::thread::id callbackThread;
  req->completed = [&](WebRequest& r) {
    callbackFrame = Time::frameCount();
    callbackThread = std::this_thread::get_id();
  };
  req->Send();
  // The transfer finishes on the worker, but nothing changes until a frame drains the queue.
  for (int i = 0; i < 500 && server.hits("/table/x.txt") == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A hit only shows that the request arrived. The extra wait lets the response finish too, so
  // that "not done" below means not delivered, not still in transfer.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(req->isDone());
  EXPECT_EQ(req->result(), RequestResult::InProgress);
  EXPECT_TRUE(req->text().empty());
  EXPECT_EQ(callbackFrame, -1);
  ASSERT_TRUE(StepUntil([&] { return req->isDone(); }));
  ASSERT_TRUE(req->isDone());
  EXPECT_EQ(req->result(), RequestResult::Success);
  EXPECT_EQ(req->responseCode(), 200);
  EXPECT_EQ(req->error(), "");
  EXPECT_EQ(req->text(), R"({"list":[]})");
  // StepUntil stops after the frame that completed the request, so the callback must have run in
  // that same frame.
  EXPECT_EQ(callbackFrame, Time::frameCount());
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(PendingCount(), 0);

  // A routine awaiting a request resumes in the frame that delivers it, never in the frame that sent it.
  GameObject* go = GameObject::Create("fetch");
  auto* f = go->AddComponent<Fetcher>();
  f->req = WebRequest::Get(server.Url("/table/x.txt"));
  long delivered = -1;
  f->req->completed = [&](WebRequest&) { delivered = Time::frameCount(); };
  Engine::inst().Step(1.0f / 60);
  f->StartCoroutine(f->Run());
  ASSERT_TRUE(StepUntil([&] { return f->resumedFrame >= 0; }));
  EXPECT_GT(f->resumedFrame, f->sentFrame);
  // The callback and the resumed routine see the same frame, so code can use either without a
  // frame's difference.
  EXPECT_EQ(f->resumedFrame, delivered);
  EXPECT_EQ(f->req->text(), R"({"list":[]})");
}

TEST_F(NetTest, PostBodiesFormsAndHeaders) {
  server.Serve("/post", 200, "ok");
  auto raw = WebRequest::Post(server.Url("/post"), R"({"a":1})", "application/json");
  EXPECT_TRUE(raw->SetRequestHeader("X-Game", "sudoku"));
  // A line break in a value would end this header and start another one, so the call is refused.
  // The request itself stays usable, and the header must be missing from what the server saw.
  EXPECT_FALSE(raw->SetRequestHeader("X-Evil", "a\r\nHost: elsewhere"));
  raw->Send();
  ASSERT_TRUE(StepUntil([&] { return raw->isDone(); }));
  EXPECT_EQ(raw->result(), RequestResult::Success);
  SeenRequest seen = server.last("/post");
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, R"({"a":1})");
  EXPECT_NE(seen.headers.find("Content-Type: application/json"), std::string::npos);
  EXPECT_NE(seen.headers.find("X-Game: sudoku"), std::string::npos);
  EXPECT_EQ(seen.headers.find("X-Evil"), std::string::npos);

  WebForm form;
  form.AddField("name", "a b&c=d");
  form.AddField("n", 5);
  form.AddField("zh", "数独");
  auto posted = WebRequest::PostForm(server.Url("/post"), form);
  posted->Send();
  ASSERT_TRUE(StepUntil([&] { return posted->isDone(); }));
  seen = server.last("/post");
  // Spaces, & and = inside a value are percent-encoded, otherwise "a b&c=d" would split into two
  // fields. Text beyond ASCII goes out as its UTF-8 bytes.
  EXPECT_EQ(seen.body, "name=a%20b%26c%3Dd&n=5&zh=%E6%95%B0%E7%8B%AC");
  EXPECT_NE(seen.headers.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
}

// Every rule a hostile or broken server could break, sent together so the suite stays quick.
TEST_F(NetTest, LimitsStopBrokenResponses) {
  using Stop = const std::atomic<bool>&;
  server.Serve("/missing", 404, "nope");
  server.Serve("/table", 200, "rows");
  // Stays silent for up to 5 s, well past the 1500 ms total time-out set below.
  server.Route("/hang", [](int fd, const SeenRequest&, Stop s) { LoopbackHttpServer::Pause(fd, 5000, s); });
  // One byte every 300 ms is about 3 bytes a second, far under the limit of 1000, yet the
  // connection never falls silent for long.
  server.Route("/slow", [](int fd, const SeenRequest&, Stop s) {
    if (!LoopbackHttpServer::SendAll(fd, LoopbackHttpServer::Head(200, "text/plain"))) return;
    while (LoopbackHttpServer::SendAll(fd, "x") && LoopbackHttpServer::Pause(fd, 300, s)) {
    }
  });
  // Four chunks of 16384 bytes make exactly 65536, so the fifth goes over the body limit.
  server.Route("/endless", [](int fd, const SeenRequest&, Stop s) {
    std::string chunk(16384, 'z');
    if (!LoopbackHttpServer::SendAll(fd, LoopbackHttpServer::Head(200, "text/plain"))) return;
    while (!s && LoopbackHttpServer::SendAll(fd, chunk)) {
    }
  });
  // Only five bytes are sent after the announced length, so the size error has to come from the
  // Content-Length header.
  server.Route("/announced-huge", [](int fd, const SeenRequest&, Stop) {
    LoopbackHttpServer::SendAll(fd,
                                LoopbackHttpServer::Head(200, "text/plain", "Content-Length: 900000000\r\n") + "start");
  });
  // Each line is 1009 bytes, so the 17th takes the headers past 16384. The blank line that would
  // end them is never sent.
  server.Route("/header-flood", [](int fd, const SeenRequest&, Stop s) {
    if (!LoopbackHttpServer::SendAll(fd, "HTTP/1.1 200 OK\r\n")) return;
    while (!s && LoopbackHttpServer::SendAll(fd, "X-Pad: " + std::string(1000, 'p') + "\r\n")) {
    }
  });
  server.Redirect("/loop", "/loop");
  server.Redirect("/to-file", "file:///etc/passwd");
  server.Redirect("/to-ftp", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x");
  server.Redirect("/hop", "/table");

  struct Case {
    const char* path;
    RequestResult result;
    const char* errorHas;
    long code;
    const char* body;
  };
  // The code column holds the last status received: 302 when a redirect could not be followed, 200
  // when the body was stopped, 0 when no response came. The body column shows that data from a
  // stopped transfer is not handed out.
  const Case cases[] = {
      {"/missing", RequestResult::ProtocolError, "404 Not Found", 404, "nope"},  // error page stays readable
      {"/hop", RequestResult::Success, "", 200, "rows"},
      {"/hang", RequestResult::ConnectionError, "timed out", 0, ""},
      {"/slow", RequestResult::ConnectionError, "too slow", 200, ""},
      {"/endless", RequestResult::DataProcessingError, "larger than 65536 bytes", 200, ""},
      {"/announced-huge", RequestResult::DataProcessingError, "larger than 65536 bytes", 200, ""},
      {"/header-flood", RequestResult::DataProcessingError, "headers larger than", 200, ""},
      {"/loop", RequestResult::ConnectionError, "redirect", 302, ""},
      {"/to-file", RequestResult::ConnectionError, "not supported", 302, ""},
      {"/to-ftp", RequestResult::ConnectionError, "not supported", 302, ""},
  };
  settings().limits.totalTimeoutMs = 1500;
  settings().limits.lowSpeedBytesPerSecond = 1000;
  // One second of low speed is shorter than the total time-out, so /slow fails as too slow before
  // it could time out.
  settings().limits.lowSpeedSeconds = 1;
  settings().limits.maxBodyBytes = 65536;
  settings().limits.maxHeaderBytes = 16384;
  std::vector<std::shared_ptr<WebRequest>> reqs;
  for (const Case& c : cases) {
    reqs.push_back(WebRequest::Get(server.Url(c.path)));
    // Limits can be changed for one request alone. With the shared value, /hang could fail on low
    // speed first and report another error.
    if (c.path == std::string("/hang")) reqs.back()->limits.lowSpeedSeconds = 0;  // leave it to the total time-out
    reqs.back()->Send();
  }
  // The requests are in flight together, so the wait is about as long as the slowest one, not the
  // sum of all.
  ASSERT_TRUE(StepUntil([&] {
    for (auto& r : reqs)
      if (!r->isDone()) return false;
    return true;
  }));
  for (size_t i = 0; i < reqs.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.path);
    EXPECT_EQ(reqs[i]->result(), c.result) << reqs[i]->error();
    // An empty errorHas is found in any string, so for the success row it is the next check that
    // proves there was no error.
    EXPECT_NE(reqs[i]->error().find(c.errorHas), std::string::npos) << reqs[i]->error();
    EXPECT_EQ(reqs[i]->error().empty(), c.result == RequestResult::Success);
    EXPECT_EQ(reqs[i]->responseCode(), c.code);
    EXPECT_EQ(reqs[i]->text(), c.body);
  }
  EXPECT_EQ(server.hits("/loop"), 6);  // the first request and 5 redirects
  EXPECT_EQ(server.hits("/x"), 0);     // the ftp redirect went nowhere
}

TEST_F(NetTest, OnlyHttpAndHttpsAddressesAreSent) {
  server.Serve("/table", 200, "rows");
  const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
  // Covers an empty address, other schemes, no scheme, and http addresses with a space, a line
  // break or more than 9000 characters. Most point at the live server, so one sent by mistake
  // could show up in its hit count.
  const std::string refused[] = {
      "",
      "file:///etc/passwd",
      "ftp://" + hostPort + "/table",
      "gopher://" + hostPort + "/table",
      "dict://" + hostPort + "/table",
      hostPort + "/table",
      "//" + hostPort + "/table",
      "http://" + hostPort + "/ta ble",
      "http://" + hostPort + "/table\r\nX: y",
      "http://" + hostPort + "/" + std::string(9000, 'a'),
  };
  std::vector<std::shared_ptr<WebRequest>> reqs;
  for (const std::string& url : refused) {
    reqs.push_back(WebRequest::Get(url));
    reqs.back()->Send();
    EXPECT_FALSE(reqs.back()->isDone());  // refusals are delivered on a later frame like any result
  }
  // The scheme is accepted in capitals as well.
  auto upper = WebRequest::Get("HTTP://" + hostPort + "/table");
  upper->Send();
  // Only the valid request, sent last, is waited for; the loop then requires the refusals to have
  // been delivered by that time.
  ASSERT_TRUE(StepUntil([&] { return upper->isDone(); }));
  for (size_t i = 0; i < reqs.size(); ++i) {
    // Cuts the address of over 9000 characters down to a readable trace.
    SCOPED_TRACE(refused[i].substr(0, 60));
    ASSERT_TRUE(reqs[i]->isDone());
    EXPECT_EQ(reqs[i]->result(), RequestResult::ConnectionError);
    EXPECT_FALSE(reqs[i]->error().empty());
  }
  EXPECT_EQ(upper->text(), "rows");
  // The single hit belongs to the capitalised address.
  EXPECT_EQ(server.totalHits(), 1);
}

TEST_F(NetTest, PicturesAreCheckedBeforeAnyoneDecodesThem) {
  server.Serve("/icon.png", 200, Png(120, 90), "image/png");
  server.Serve("/photo.jpg", 200, Jpeg(300, 200), "image/jpeg");
  server.Serve("/huge.png", 200, Png(5000, 5000), "image/png");
  // The content type claims a JPEG, but the verdict comes from the bytes.
  server.Serve("/page.jpg", 200, "<html>captive portal</html>", "image/jpeg");
  server.Serve("/missing.jpg", 404, "nope");
  // An oversized picture that never ends: refused from its header, long before any cap or time-out.
  server.Route("/stream.png", [](int fd, const SeenRequest&, const std::atomic<bool>& s) {
    if (!LoopbackHttpServer::SendAll(fd, LoopbackHttpServer::Head(200, "image/png") + Png(8000, 8000))) return;
    std::string chunk(16384, '\0');
    while (!s && LoopbackHttpServer::SendAll(fd, chunk)) {
    }
  });
  struct Case {
    const char* path;
    RequestResult result;
    PictureFormat format;
    int w, h;
  };
  // The 404 row stays a ProtocolError: the failed status is reported, not a complaint about the
  // picture.
  const Case cases[] = {
      {"/icon.png", RequestResult::Success, PictureFormat::Png, 120, 90},
      {"/photo.jpg", RequestResult::Success, PictureFormat::Jpeg, 300, 200},
      {"/huge.png", RequestResult::DataProcessingError, PictureFormat::Unknown, 0, 0},
      {"/page.jpg", RequestResult::DataProcessingError, PictureFormat::Unknown, 0, 0},
      {"/missing.jpg", RequestResult::ProtocolError, PictureFormat::Unknown, 0, 0},
      {"/stream.png", RequestResult::DataProcessingError, PictureFormat::Unknown, 0, 0},
  };
  settings().limits.totalTimeoutMs = 5000;
  std::vector<std::shared_ptr<WebRequest>> reqs;
  for (const Case& c : cases) {
    reqs.push_back(WebRequest::GetPicture(server.Url(c.path)));
    reqs.back()->Send();
  }
  ASSERT_TRUE(StepUntil([&] {
    for (auto& r : reqs)
      if (!r->isDone()) return false;
    return true;
  }));
  for (size_t i = 0; i < reqs.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.path);
    EXPECT_EQ(reqs[i]->result(), c.result) << reqs[i]->error();
    EXPECT_EQ(reqs[i]->picture().format, c.format);
    EXPECT_EQ(reqs[i]->picture().width, c.w);
    EXPECT_EQ(reqs[i]->picture().height, c.h);
    // A refused picture leaves no bytes behind, so a caller cannot decode it by accident.
    if (c.result == RequestResult::DataProcessingError) {
      EXPECT_TRUE(reqs[i]->bytes().empty());
    }
  }
  EXPECT_EQ(reqs[0]->text(), Png(120, 90));
  // Entry 5 is /stream.png. Naming its size shows that the header check stopped it, not the body
  // limit or a time-out.
  EXPECT_NE(reqs[5]->error().find("8000 x 8000"), std::string::npos) << reqs[5]->error();
}

TEST_F(NetTest, AbortDestroyAndEngineReset) {
  server.Route("/hang",
               [](int fd, const SeenRequest&, const std::atomic<bool>& s) { LoopbackHttpServer::Pause(fd, 5000, s); });
  server.Serve("/table", 200, "rows");
  auto aborted = WebRequest::Get(server.Url("/hang"));
  auto dropped = WebRequest::Get(server.Url("/hang"));
  bool droppedCalledBack = false;
  dropped->completed = [&](WebRequest&) { droppedCalledBack = true; };
  aborted->Send();
  dropped->Send();
  // Both requests must have reached the server first, so that the abort and the drop hit transfers
  // in progress.
  ASSERT_TRUE(StepUntil([&] { return server.hits("/hang") == 2; }));
  aborted->Abort();
  dropped.reset();  // a request dropped in flight stops its transfer and calls nobody back
  // The 3 s guard is shorter than the server's 5 s pause, so finishing in time shows that the
  // abort ended the transfer, not the server.
  ASSERT_TRUE(StepUntil([&] { return aborted->isDone(); }, 3));
  EXPECT_EQ(aborted->error(), "Request aborted");
  EXPECT_EQ(aborted->result(), RequestResult::ConnectionError);
  // The dropped request has no handle left to ask, so the pending count is what shows that its
  // transfer has ended.
  ASSERT_TRUE(StepUntil([&] { return PendingCount() == 0; }, 3));
  EXPECT_FALSE(droppedCalledBack);

  // An engine reset drops the frame hook; requests in flight still complete on later frames.
  auto req = WebRequest::Get(server.Url("/table"));
  req->Send();
  // The reset falls between sending and the first frame, so delivery has to work on the new
  // engine.
  Engine::Reset();
  ASSERT_TRUE(StepUntil([&] { return req->isDone(); }));
  EXPECT_EQ(req->text(), "rows");
}

TEST_F(NetTest, LogsNameThePathAndStatusOnly) {
  server.Serve("/table/Android/Google/NetParams.txt", 200, "rows");
  LogCapture log;
  auto ok = WebRequest::Get(server.Url("/table/Android/Google/NetParams.txt?token=secret123#frag"));
  // Port 1 is expected to have no listener, so this request fails and its error path gets logged
  // too. The shorter connect time-out keeps the wait brief if the connection is not refused at
  // once.
  auto bad = WebRequest::Get("http://user:pw@127.0.0.1:1/private/path?key=secret456");
  bad->limits.connectTimeoutMs = 1000;
  ok->Send();
  bad->Send();
  ASSERT_TRUE(StepUntil([&] { return ok->isDone() && bad->isDone(); }));
  // Joining all captured lines lets each forbidden text be searched for once, whichever message or
  // log type might hold it.
  std::string all;
  for (const auto& [type, line] : log.Lines()) all += line + "\n";
  EXPECT_NE(all.find("web GET /table/Android/Google/NetParams.txt 200"), std::string::npos) << all;
  EXPECT_NE(all.find("web GET /private/path failed"), std::string::npos) << all;
  // Covers the query values, the host, the user and password, and the fragment.
  for (const char* secret : {"secret123", "secret456", "127.0.0.1", "user:pw", "frag"})
    EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
}
