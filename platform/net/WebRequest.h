// Web requests (GET, POST, form POST, picture download) run by a worker thread and completed on the main loop.
//
//   auto req = plat::net::WebRequest::Get(url);
//   co_await req->Send();                 // inside a routine: resumes on a frame after completion
//   if (req->error().empty()) Use(req->text());
//
// Transfers run on one worker thread (libcurl multi). A finished transfer is handed back through a locked
// queue that the engine drains at the start of every frame (DeliverCompleted); only then does the request
// read as done, its `completed` callback run and awaiting routines resume, all on the main thread. So a
// request never completes within the frame that sent it. Every transfer runs under the Limits of
// NetSettings.h. Logs name the address's path and the status only, never the host or the query.
//
// Main thread only, except where noted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/net/NetSettings.h"
#include "platform/net/PictureHeader.h"
#include "platform/net/WebForm.h"

namespace plat::net {

enum class RequestResult {
  InProgress,           // not sent, or not yet completed
  Success,              // a response with a status below 400
  ConnectionError,      // refused address, no connection, time-out, too many redirects, aborted
  ProtocolError,        // the server answered with a status of 400 or above
  DataProcessingError,  // the body broke a cap, or a picture was refused
};

struct WebJob;
class WebRequest;

// Awaitable returned by Send: `co_await req->Send();` resumes the routine once the request is done.
struct SendOperation {
  std::shared_ptr<WebRequest> request;
  bool isDone() const;
  bool await_ready() const { return isDone(); }
  void await_suspend(detail::RoutineCo h) const;
  void await_resume() const noexcept {}
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Get(const std::string& url);
  // POST of a raw body with its content type.
  static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body, std::string contentType);
  static std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebForm& form);
  // GET of a PNG or JPEG picture: the body is kept only when its magic bytes name one of the two formats and
  // its header gives a size within limits.maxPictureSide; otherwise the transfer is stopped as soon as the
  // header shows it.
  static std::shared_ptr<WebRequest> GetPicture(const std::string& url);

  // An unfinished transfer is aborted.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Adjustable until Send: the limits (copied from settings()), headers and the completion callback.
  Limits limits;
  // Header lines with a CR, LF or NUL in the name or value are refused (false).
  bool SetRequestHeader(const std::string& name, const std::string& value);
  // Runs on the main loop when the request is done (after isDone turns true).
  std::function<void(WebRequest&)> completed;

  // Starts the transfer (once; later calls only return the awaitable). An address that is empty, not http
  // or https, longer than 8 KB or holding spaces or control characters is refused without any traffic; the
  // refusal is delivered like any other result, on a later frame.
  SendOperation Send();
  // Stops an unfinished transfer; it completes as a ConnectionError "Request aborted".
  void Abort();

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  bool isPicture() const { return picture_; }
  bool isSent() const { return job_ != nullptr; }
  bool isDone() const;
  RequestResult result() const;
  // "" on success; the reason otherwise ("HTTP/1.1 404 Not Found", a transfer error, a cap).
  const std::string& error() const;
  // The final HTTP status (after redirects); 0 when no response arrived.
  long responseCode() const;
  // The response body; empty until done. Pictures that were refused have no body.
  const std::vector<uint8_t>& bytes() const;
  std::string text() const;
  // Format and size read from a picture's header (pictures only).
  const PictureInfo& picture() const;

  // The address's path without host, query or fragment, as logged.
  static std::string LogPath(const std::string& url);
  // Why an address is refused before sending, or "" when it may be sent.
  static std::string CheckUrl(const std::string& url);

 private:
  WebRequest(std::string url, std::string method);
  std::string url_, method_;
  std::string body_, contentType_;
  std::vector<std::string> headers_;
  bool picture_ = false;
  std::shared_ptr<WebJob> job_;
};

// Hands finished transfers to their requests and runs their callbacks. The engine's frame-start hook calls
// it once per frame; call it directly only where no engine frames run.
void DeliverCompleted();
// Transfers sent and not yet delivered.
int PendingCount();

}  // namespace plat::net
