// The worker thread: drives every transfer through one libcurl multi handle.
// Calls go through a table filled when the first request starts, so libcurl is not loaded before.
#define CURL_DISABLE_TYPECHECK  // the type-checking macros would hide the table's members
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/Application.h"
#include "platform/LazyLibrary.h"
#include "platform/net/WebJob.h"

namespace plat::net {

namespace {

// clang-format off
#define PLAT_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup) X(curl_easy_getinfo) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_strerror) \
  X(curl_global_init) X(curl_multi_add_handle) X(curl_multi_cleanup) X(curl_multi_info_read) X(curl_multi_init) \
  X(curl_multi_perform) X(curl_multi_poll) X(curl_multi_remove_handle) X(curl_multi_wakeup) X(curl_slist_append) \
  X(curl_slist_free_all)
// clang-format on
PLAT_LAZY_API(CurlApi, PUZZLE_CURL_SONAME, PLAT_CURL_FUNCTIONS)

const CurlApi* api = nullptr;  // set once, before the worker thread starts

// Per-transfer state that lives on the worker thread only.
struct Transfer {
  // Shared with the request until End hands it to the outbox.
  std::shared_ptr<WebJob> job;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // libcurl writes here through a raw pointer, so a Transfer must keep its address while its
  // handle exists.
  char errbuf[CURL_ERROR_SIZE] = {};
  size_t headerBytes = 0;
  bool bodyOverflow = false;
  bool headerOverflow = false;
  std::string statusLine;  // the last "HTTP/..." line seen (redirects replace it)
  PictureHeaderReader pictureReader;
  PictureVerdict pictureVerdict;
};

// Returning less than len makes libcurl end the transfer with a write error; Finish tells the real
// reason from the cancel flag, bodyOverflow or the picture verdict. With a cap of 1000 and 900
// bytes held, 100 more are accepted and 101 stop the transfer.
size_t OnBody(char* p, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t len = size * n;
  WebJob& job = *t->job;
  if (job.cancel.load(std::memory_order_relaxed)) return 0;
  // libcurl's own size limit trusts Content-Length; a body of unknown length is only stopped here.
  if (job.data.size() + len > job.limits.maxBodyBytes) {
    t->bodyOverflow = true;
    return 0;
  }
  // Appended before the picture check, because the reader expects everything received so far, from
  // the first byte. Once it answers Ok it is not asked again.
  job.data.insert(job.data.end(), reinterpret_cast<uint8_t*>(p), reinterpret_cast<uint8_t*>(p) + len);
  long code = 0;
  if (job.picture && t->pictureVerdict.check == PictureCheck::NeedMore &&
      (api->curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code), code < 400)) {  // an error page is no picture
    t->pictureVerdict = t->pictureReader.Read(job.data.data(), job.data.size());
    if (t->pictureVerdict.check == PictureCheck::Refused) return 0;  // stop before the rest arrives
  }
  return len;
}

size_t OnHeader(char* p, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t len = size * n;
  // Not reset between responses, so the headers of redirects count towards the same cap.
  t->headerBytes += len;
  if (t->headerBytes > t->job->limits.maxHeaderBytes) {
    t->headerOverflow = true;
    return 0;
  }
  // The data has no terminating NUL, so the length is tested before five bytes are viewed.
  // Trimming spaces as well turns "HTTP/2 404 " into "HTTP/2 404".
  if (len > 5 && std::string_view(p, 5) == "HTTP/") {
    std::string line(p, len);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
    t->statusLine = std::move(line);
  }
  return len;
}

// Runs before the handle joins the multi handle. libcurl copies the string options but not the
// post body or the header list, so job.body and t.headers must stay unchanged until the handle is
// cleaned up.
void Configure(Transfer& t) {
  WebJob& job = *t.job;
  CURL* e = t.easy;
  api->curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
  // Keeps libcurl from using signals for time-outs, which does not work in a program with several
  // threads.
  api->curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500  // 7.85: protocol lists as text
  api->curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // CheckUrl sees only the first address; this holds redirect targets to the same two protocols.
  api->curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  api->curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  api->curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  // With a maximum of 0 a redirect is not followed and its 3xx answer is delivered as a Success;
  // with a higher one, exceeding it is a transfer error.
  api->curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, job.limits.maxRedirects > 0 ? 1L : 0L);
  api->curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(job.limits.maxRedirects));
  api->curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job.limits.connectTimeoutMs);
  api->curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, job.limits.totalTimeoutMs);
  api->curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, job.limits.lowSpeedBytesPerSecond);
  api->curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, job.limits.lowSpeedSeconds);
  // Refuses early when the server announces an oversized body; OnBody covers bodies of unknown length.
  api->curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxBodyBytes));
  api->curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate matches the host name.
  api->curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!job.caFile.empty()) api->curl_easy_setopt(e, CURLOPT_CAINFO, job.caFile.c_str());
  api->curl_easy_setopt(e, CURLOPT_USERAGENT, job.userAgent.c_str());
  api->curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
  api->curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  api->curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  api->curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  api->curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  if (job.method == "POST") {
    api->curl_easy_setopt(e, CURLOPT_POST, 1L);
    api->curl_easy_setopt(e, CURLOPT_POSTFIELDS, job.body.data());
    // The explicit size lets a body contain zero bytes; otherwise libcurl would measure it as a C
    // string.
    api->curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    t.headers = api->curl_slist_append(t.headers, ("Content-Type: " + job.contentType).c_str());
    t.headers = api->curl_slist_append(t.headers, "Expect:");  // no 100-continue round trip
  }
  for (const std::string& h : job.headers) t.headers = api->curl_slist_append(t.headers, h.c_str());
  // The list is only referenced here; End frees it after the handle.
  if (t.headers) api->curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

std::string LimitText(size_t bytes) { return std::to_string(bytes) + " bytes"; }

// Turns libcurl's outcome into the job's result. The order of the tests matters: stops made by the
// callbacks arrive as a plain write error, so their own flags must be looked at before rc. It
// needs the easy handle still open, to read the status from it.
void Finish(Transfer& t, CURLcode rc) {
  WebJob& job = *t.job;
  long code = 0;
  api->curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
  job.code = code;
  auto fail = [&](RequestResult r, std::string error, std::string logReason) {
    job.result = r;
    job.error = std::move(error);
    job.logReason = std::move(logReason);
  };
  // Tested first, so a cancel set after the last byte arrived still turns a complete response into
  // an abort.
  if (job.cancel.load()) {
    fail(RequestResult::ConnectionError, "Request aborted", "aborted");
  } else if (t.bodyOverflow || rc == CURLE_FILESIZE_EXCEEDED) {
    fail(RequestResult::DataProcessingError, "response body larger than " + LimitText(job.limits.maxBodyBytes),
         "body over the cap");
  } else if (t.headerOverflow) {
    fail(RequestResult::DataProcessingError, "response headers larger than " + LimitText(job.limits.maxHeaderBytes),
         "headers over the cap");
  } else if (job.picture && t.pictureVerdict.check == PictureCheck::Refused) {
    fail(RequestResult::DataProcessingError, t.pictureVerdict.reason, t.pictureVerdict.reason);
  } else if (rc != CURLE_OK) {
    // The error buffer may quote the address; only the generic text goes to the log.
    std::string generic = api->curl_easy_strerror(rc);
    // The buffer stays empty when libcurl has no details; the generic text then serves the caller
    // too.
    fail(RequestResult::ConnectionError, t.errbuf[0] ? std::string(t.errbuf) : generic, generic);
  } else if (code >= 400) {
    fail(RequestResult::ProtocolError, t.statusLine.empty() ? "HTTP " + std::to_string(code) : t.statusLine,
         "status " + std::to_string(code));
  } else if (job.picture) {
    // NeedMore at this point means that the body ended inside the header, or was empty; the
    // one-shot check turns that into a refusal with a reason.
    PictureVerdict v = t.pictureVerdict.check == PictureCheck::Ok
                           ? t.pictureVerdict
                           : InspectPicture(job.data.data(), job.data.size(), job.limits.maxPictureSide);
    if (v.check == PictureCheck::Ok) {
      job.result = RequestResult::Success;
      job.pictureInfo = v.info;
    } else {
      fail(RequestResult::DataProcessingError, v.reason, v.reason);
    }
  } else {
    job.result = RequestResult::Success;
  }
  // A body that broke a rule is not handed on half-read; an error page stays readable.
  if (job.result == RequestResult::DataProcessingError || job.result == RequestResult::ConnectionError) {
    job.data.clear();
    job.data.shrink_to_fit();
  }
}

class Worker {
 public:
  // Null when libcurl cannot be loaded; requests then fail with a connection error.
  static Worker* inst() {
    // The initialiser runs once and its answer is kept, null included. The api table must be set
    // before the constructor, which already calls through it.
    static Worker* w = []() -> Worker* {
      api = CurlApi::Get();
      if (!api) return nullptr;
      api->curl_global_init(CURL_GLOBAL_DEFAULT);
      auto* p = new Worker();  // lives for the process; the thread is joined at exit
      started.store(true);
      // inst() returns the stored pointer here, as this handler is registered only after the
      // worker was built.
      std::atexit([] { Worker::inst()->Stop(); });
      return p;
    }();
    return w;
  }
  static inline std::atomic<bool> started{false};

  void Submit(std::shared_ptr<WebJob> job) {
    {
      std::lock_guard lk(mu_);
      incoming_.push_back(std::move(job));
    }
    Wake();
  }
  void Wake() {
    // Holding the lock keeps Stop from cleaning up the multi handle during the wake-up; afterwards
    // the pointer is null and the call does nothing.
    std::lock_guard lk(mu_);
    if (multi_) api->curl_multi_wakeup(multi_);
  }

  // Joins the thread without holding mu_, since Run locks it every round and could otherwise never
  // see stop_. The multi handle goes last, when the thread has removed its transfers from it.
  void Stop() {
    {
      std::lock_guard lk(mu_);
      if (stop_) return;
      stop_ = true;
    }
    Wake();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lk(mu_);
    api->curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

 private:
  // At least 1, because with 0 the loop in Run would never take a job.
  Worker() : maxActive_(std::max(1, settings().maxConcurrentTransfers)), multi_(api->curl_multi_init()) {
    // Started in the constructor's body, when all members that Run uses are initialised.
    thread_ = std::thread([this] { Run(); });
  }

  void Start(std::shared_ptr<WebJob> job) {
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    t->pictureReader = PictureHeaderReader(t->job->limits.maxPictureSide);
    t->easy = api->curl_easy_init();
    // No handle exists, so the job skips active_ and End, and goes straight to delivery as failed.
    if (!t->easy) {
      t->job->result = RequestResult::ConnectionError;
      t->job->error = t->job->logReason = "could not create a transfer";
      QueueCompleted(std::move(t->job));
      return;
    }
    Configure(*t);
    api->curl_multi_add_handle(multi_, t->easy);
    CURL* key = t->easy;
    // The map holds the Transfer by pointer, so the address given to libcurl in Configure stays
    // valid as entries come and go.
    active_.emplace(key, std::move(t));
  }

  // The one way out for a started transfer, whether finished or cancelled. Finish comes before the
  // cleanup because it queries the handle, the header list is freed after the handle that refers
  // to it, and queueing is last because the main thread may read the job from then on.
  void End(CURL* easy, CURLcode rc) {
    auto it = active_.find(easy);
    if (it == active_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    active_.erase(it);
    api->curl_multi_remove_handle(multi_, easy);
    Finish(*t, rc);
    api->curl_easy_cleanup(easy);
    api->curl_slist_free_all(t->headers);
    QueueCompleted(std::move(t->job));
  }

  // Each round takes new jobs, ends cancelled ones, lets libcurl move data, collects finished
  // transfers and then sleeps in poll.
  void Run() {
    for (;;) {
      std::vector<std::shared_ptr<WebJob>> starting;
      {
        std::lock_guard lk(mu_);
        if (stop_) break;
        // Jobs picked this round count too: with a limit of 4 and 3 active, one is taken and the
        // rest wait in order.
        while (!incoming_.empty() && static_cast<int>(active_.size() + starting.size()) < maxActive_) {
          starting.push_back(std::move(incoming_.front()));
          incoming_.pop_front();
        }
      }
      for (auto& job : starting) {
        // Cancelled while still waiting, so it is reported without any traffic.
        if (job->cancel.load()) {
          job->result = RequestResult::ConnectionError;
          job->error = "Request aborted";
          job->logReason = "aborted";
          QueueCompleted(std::move(job));
        } else {
          Start(std::move(job));
        }
      }
      // Collected first, because End erases from active_ and would invalidate the loop's iterator.
      std::vector<CURL*> cancelled;
      for (auto& [easy, t] : active_)
        if (t->job->cancel.load()) cancelled.push_back(easy);
      // The code passed is a formality, as Finish tests the cancel flag before it.
      for (CURL* e : cancelled) End(e, CURLE_ABORTED_BY_CALLBACK);

      int running = 0;
      api->curl_multi_perform(multi_, &running);
      int left = 0;
      // End receives the handle and result by value; the message itself does not survive removing
      // the handle.
      while (CURLMsg* msg = api->curl_multi_info_read(multi_, &left))
        if (msg->msg == CURLMSG_DONE) End(msg->easy_handle, msg->data.result);
      // Woken by new jobs, cancels and stop; the time-out bounds how late a cancel flag is seen.
      api->curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
    }
    // Reached only on Stop. Open transfers are closed without Finish or queueing, so their
    // requests are never delivered.
    std::vector<CURL*> all;
    for (auto& [easy, t] : active_) all.push_back(easy);
    for (CURL* e : all) {
      api->curl_multi_remove_handle(multi_, e);
      api->curl_easy_cleanup(e);
      api->curl_slist_free_all(active_[e]->headers);
    }
    active_.clear();
  }

  // Guards incoming_, stop_ and the wake-up use of multi_.
  std::mutex mu_;
  std::deque<std::shared_ptr<WebJob>> incoming_;
  bool stop_ = false;
  const int maxActive_;
  CURLM* multi_;                                       // used by the worker; woken from other threads under mu_
  std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
  std::thread thread_;
};

}  // namespace

void SubmitJob(std::shared_ptr<WebJob> job) {
  if (Worker* w = Worker::inst()) {
    w->Submit(std::move(job));
    return;
  }
  // Still goes through the outbox, so a missing library shows up on a later frame like any other
  // failure.
  job->result = RequestResult::ConnectionError;
  job->error = job->logReason = "the network library (libcurl) is not installed";
  QueueCompleted(std::move(job));
}

void WakeWorker() {
  // Without this test, cancelling a request whose address was refused could load libcurl and start
  // the thread for nothing.
  if (Worker::started.load()) Worker::inst()->Wake();
}

}  // namespace plat::net
