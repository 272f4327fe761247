/*
 * Carries a request to the worker and its result back to the main thread. Send copies the
 * request's fields into a WebJob, then submits it or, when CheckUrl refuses the address, queues it
 * as already failed. Both ways end in the outbox, which DeliverCompleted empties. The job's
 * `delivered` flag is the gate: until it is set, the accessors return empty values and do not
 * touch fields the worker may still be writing. The request owns its job, while the job points
 * back weakly.
 */
#include "platform/net/WebRequest.h"

#include <mutex>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/net/WebJob.h"

namespace plat::net {

namespace {

constexpr size_t kMaxUrlLength = 8192;

struct Outbox {
  std::mutex mu;
  std::vector<std::shared_ptr<WebJob>> done;
};
Outbox& outbox() {
  static Outbox* o = new Outbox();  // reachable from the worker until exit
  return *o;
}

int g_pending = 0;  // main thread

// The engine drops its hooks on Reset; the hook owns `alive`, so an expired handle means it is gone.
void EnsureFrameHook() {
  static std::weak_ptr<int> alive;
  if (!alive.expired()) return;
  auto token = std::make_shared<int>(0);
  alive = token;
  Engine::inst().AddFrameStartHook([token] { DeliverCompleted(); });
}

// The accessors return references, so their "not done" values need storage that outlives the call.
const std::vector<uint8_t> kNoBytes;
const std::string kNoText;
const PictureInfo kNoPicture;

// A CR or LF would end the header line and start another; a NUL would cut the text short once it
// is passed on as a C string.
bool HasBadHeaderChar(const std::string& s) {
  for (char c : s)
    if (c == '\r' || c == '\n' || c == '\0') return true;
  return false;
}

// Only s is folded to lower case, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= s.size()) return false;
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void QueueCompleted(std::shared_ptr<WebJob> job) {
  std::lock_guard lk(outbox().mu);
  outbox().done.push_back(std::move(job));
}

void DeliverCompleted() {
  std::vector<std::shared_ptr<WebJob>> jobs;
  {
    std::lock_guard lk(outbox().mu);
    // Swapping keeps the lock short and leaves it free while callbacks run: a callback that sends
    // a refused address re-enters QueueCompleted, which takes the same mutex. Jobs queued
    // meanwhile wait for the next call.
    jobs.swap(outbox().done);
  }
  for (auto& job : jobs) {
    // Set before the callback runs, so the accessors already show the result inside it.
    job->delivered = true;
    --g_pending;
    if (job->result == RequestResult::Success)
      Debug::Log("web " + job->method + " " + job->logPath + " " + std::to_string(job->code) + " (" +
                 std::to_string(job->data.size()) + " bytes)");
    else
      Debug::LogWarning("web " + job->method + " " + job->logPath + " failed (" +
                        (job->code ? "status " + std::to_string(job->code) + ", " : std::string()) + job->logReason +
                        ")");
    // Null when the request was destroyed in flight; the job is then only counted and logged.
    // Otherwise `req` keeps the request alive through its own callback.
    if (auto req = job->owner.lock()) {
      if (req->completed) {
        auto cb = req->completed;  // the callback may replace itself
        cb(*req);
      }
    }
  }
}

int PendingCount() { return g_pending; }

bool SendOperation::isDone() const { return request && request->isDone(); }

// The condition holds its own shared pointer, so the request lives as long as the routine waits on
// it, even if the caller dropped theirs.
void SendOperation::await_suspend(detail::RoutineCo h) const {
  auto r = request;
  h.promise().until = [r] { return !r || r->isDone(); };
}

WebRequest::WebRequest(std::string url, std::string method)
    : limits(settings().limits), url_(std::move(url)), method_(std::move(method)) {}

// The worker shares ownership of the job, so it can still finish it after the request is gone; the
// flag only tells it to stop early.
WebRequest::~WebRequest() {
  if (job_ && !job_->delivered) {
    job_->cancel = true;
    WakeWorker();
  }
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  return std::shared_ptr<WebRequest>(new WebRequest(url, "GET"));
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body, std::string contentType) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest(url, "POST"));
  r->body_ = std::move(body);
  r->contentType_ = HasBadHeaderChar(contentType) ? "application/octet-stream" : std::move(contentType);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const WebForm& form) {
  return Post(url, form.Encode(), WebForm::kContentType);
}

std::shared_ptr<WebRequest> WebRequest::GetPicture(const std::string& url) {
  auto r = Get(url);
  r->picture_ = true;
  return r;
}

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // After Send the job has its own copy of the headers, so a late addition would have no effect
  // and is refused.
  if (job_ || name.empty() || HasBadHeaderChar(name) || HasBadHeaderChar(value) || name.find(':') != std::string::npos)
    return false;
  headers_.push_back(name + ": " + value);
  return true;
}

// "host/a/b?x=1" has its slash at 4 and its stop at 8, giving "/a/b". In "host?next=/a" the first
// slash lies behind the '?', so the result is "/" and no part of the query leaks into the log.
std::string WebRequest::LogPath(const std::string& url) {
  size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  size_t slash = url.find('/', start);
  size_t stop = url.find_first_of("?#", start);
  if (slash == std::string::npos || (stop != std::string::npos && stop < slash)) return "/";
  return url.substr(slash, stop == std::string::npos ? std::string::npos : stop - slash);
}

std::string WebRequest::CheckUrl(const std::string& url) {
  if (url.empty()) return "address is empty";
  if (url.size() > kMaxUrlLength) return "address is longer than " + std::to_string(kMaxUrlLength) + " bytes";
  // Unsigned, so that bytes from 0x80 up pass; as negative chars they would compare below 0x20.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return "address holds spaces or control characters";
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://"))
    return "only http and https addresses are allowed";
  return "";
}

SendOperation WebRequest::Send() {
  EnsureFrameHook();
  if (job_) return {shared_from_this()};
  auto job = std::make_shared<WebJob>();
  job->url = url_;
  job->method = method_;
  job->body = body_;
  job->contentType = contentType_;
  job->headers = headers_;
  // The worker reads only these copies, so changing the request after Send cannot race with it.
  job->limits = limits;
  job->picture = picture_;
  job->logPath = LogPath(url_);
  job->userAgent = settings().userAgent.empty() ? Application::productName() : settings().userAgent;
  job->caFile = settings().caFile;
  // Weak, because job_ already points the other way; two shared pointers would keep both alive
  // forever.
  job->owner = weak_from_this();
  job_ = job;
  ++g_pending;
  if (std::string why = CheckUrl(url_); !why.empty()) {
    job->result = RequestResult::ConnectionError;
    job->error = job->logReason = why;
    QueueCompleted(std::move(job));
  } else {
    SubmitJob(std::move(job));
  }
  return {shared_from_this()};
}

void WebRequest::Abort() {
  if (job_ && !job_->delivered) {
    job_->cancel = true;
    WakeWorker();
  }
}

bool WebRequest::isDone() const {
  if (job_ && !job_->delivered) EnsureFrameHook();  // survives an engine reset while in flight
  return job_ && job_->delivered;
}

RequestResult WebRequest::result() const { return isDone() ? job_->result : RequestResult::InProgress; }
const std::string& WebRequest::error() const { return isDone() ? job_->error : kNoText; }
long WebRequest::responseCode() const { return isDone() ? job_->code : 0; }
const std::vector<uint8_t>& WebRequest::bytes() const { return isDone() ? job_->data : kNoBytes; }
std::string WebRequest::text() const {
  const auto& b = bytes();
  return std::string(b.begin(), b.end());
}
const PictureInfo& WebRequest::picture() const { return isDone() ? job_->pictureInfo : kNoPicture; }

}  // namespace plat::net
