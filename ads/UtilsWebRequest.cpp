/*
 * Turns a URL into an asynchronous web request and reports the outcome through one callback. The
 * public helpers differ only in the factory they pass to Start, which rejects an empty URL or
 * hands the work to a coroutine that creates, adjusts, sends and reports.
 */
#include "ads/UtilsWebRequest.h"

#include "framework/core/MyRoutineRunner.h"

using plat::net::WebRequest;

namespace {

// Parameters are taken by value so that they live in the coroutine frame; references would dangle
// once Start has returned while the send is still pending.
plat::Routine Run(std::function<std::shared_ptr<WebRequest>()> create, UtilsWebRequest::ResultCallback callback,
                  UtilsWebRequest::RequestHook hook) {
  std::shared_ptr<WebRequest> request = create();
  if (hook) hook(*request);
  co_await request->Send();
  // Without a callback the request is still sent; only its outcome is dropped.
  if (!callback) co_return;
  if (!request->error().empty()) {
    callback(false, request->error(), request);
    co_return;
  }
  // No error text is not enough for success: an unfinished request is reported as a failure with a
  // fixed message.
  bool done = request->isDone();
  callback(done, done ? "" : "webRequest.isDone == false", request);
}

}  // namespace

void UtilsWebRequest::Start(const std::string& url, std::function<std::shared_ptr<WebRequest>()> create,
                            ResultCallback callback, RequestHook hook) {
  // The callback runs here synchronously, before Start returns, with a null response; neither the
  // factory nor the hook is called.
  if (url.empty()) {
    if (callback) callback(false, "url == null", nullptr);
    return;
  }
  ThreadAsynManager::inst()->StartCoroutine(Run(std::move(create), std::move(callback), std::move(hook)));
}

void UtilsWebRequest::Get(const std::string& url, ResultCallback callback, RequestHook hook) {
  Start(
      url, [url] { return WebRequest::Get(url); }, std::move(callback), std::move(hook));
}

void UtilsWebRequest::Post(const std::string& url, const std::string& body, ResultCallback callback, RequestHook hook) {
  Start(
      url, [url, body] { return WebRequest::Post(url, body, plat::net::WebForm::kContentType); }, std::move(callback),
      std::move(hook));
}

void UtilsWebRequest::PostForm(const std::string& url, const plat::net::WebForm& form, ResultCallback callback,
                               RequestHook hook) {
  Start(
      url, [url, form] { return WebRequest::PostForm(url, form); }, std::move(callback), std::move(hook));
}

void UtilsWebRequest::GetPicture(const std::string& url, ResultCallback callback, RequestHook hook) {
  Start(
      url, [url] { return WebRequest::GetPicture(url); }, std::move(callback), std::move(hook));
}
