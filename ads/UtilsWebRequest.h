// Shared GET and POST helpers: each request runs as a routine on the asynchronous-task runner and reports
// (success, error text, response) to its callback on the main loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/WebRequest.h"

class UtilsWebRequest {
 public:
  // The response gives the body as text() or bytes(); absent when no request was made.
  using ResultCallback =
      std::function<void(bool success, const std::string& error, std::shared_ptr<plat::net::WebRequest> response)>;
  // Sees the created request before it is sent (headers, limits).
  using RequestHook = std::function<void(plat::net::WebRequest& request)>;

  static void Get(const std::string& url, ResultCallback callback, RequestHook hook = nullptr);
  // POST with the text as a form-encoded body.
  static void Post(const std::string& url, const std::string& body, ResultCallback callback,
                   RequestHook hook = nullptr);
  static void PostForm(const std::string& url, const plat::net::WebForm& form, ResultCallback callback,
                       RequestHook hook = nullptr);
  // GET of a PNG or JPEG picture, checked from its header before it is handed on (promotion pictures).
  static void GetPicture(const std::string& url, ResultCallback callback, RequestHook hook = nullptr);

 private:
  static void Start(const std::string& url, std::function<std::shared_ptr<plat::net::WebRequest>()> create,
                    ResultCallback callback, RequestHook hook);
};
