// Internal: one transfer as shared between a WebRequest, the worker thread and the delivery queue.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"

namespace plat::net {

struct WebJob {
  // Set on the main thread before the job is submitted; read-only afterwards.
  std::string url, method, body, contentType, logPath, userAgent, caFile;
  std::vector<std::string> headers;
  Limits limits;
  bool picture = false;
  std::atomic<bool> cancel{false};

  // Written by whoever finishes the job, before it is queued for delivery (the queue's lock orders it).
  RequestResult result = RequestResult::InProgress;
  std::string error;      // for the caller
  std::string logReason;  // for the log: never holds the address
  long code = 0;
  std::vector<uint8_t> data;
  PictureInfo pictureInfo;

  // Main thread only.
  bool delivered = false;
  std::weak_ptr<WebRequest> owner;
};

// Hands a job to the worker thread (started on first use).
void SubmitJob(std::shared_ptr<WebJob> job);
// Makes the worker look at cancel flags now.
void WakeWorker();
// Queues a finished job for delivery on the main loop (any thread).
void QueueCompleted(std::shared_ptr<WebJob> job);

}  // namespace plat::net
