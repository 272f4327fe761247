// Settings of the web request layer: the maker's server address and the limits every transfer runs under.
//
// The limits are our own hardening: a hung, endless or hostile response must neither stall the game nor
// exhaust its memory, so every transfer has a connect time-out, a total time-out, a low-speed abort and a
// body cap, follows few redirects, and speaks only http and https.
#pragma once

#include <cstddef>
#include <string>

namespace plat::net {

struct Limits {
  long connectTimeoutMs = 10000;             // to establish the connection (and TLS)
  long totalTimeoutMs = 30000;               // the whole transfer, redirects included
  long lowSpeedBytesPerSecond = 100;         // abort when the transfer runs slower than this...
  long lowSpeedSeconds = 10;                 // ...for this many seconds (0 disables)
  size_t maxBodyBytes = size_t{8} << 20;     // response body cap, enforced while receiving
  size_t maxHeaderBytes = size_t{64} << 10;  // all response header lines together, redirects included
  int maxRedirects = 5;
  int maxPictureSide = 4096;  // pictures wider or taller than this are refused from their header
};

struct Settings {
  // Base address of the maker's web server, ending with "/". Empty means none is configured, and requests
  // built on it fail at once (no traffic goes anywhere by default).
  std::string serverUrl;
  Limits limits;
  int maxConcurrentTransfers = 6;
  std::string userAgent;  // empty: the product name
  std::string caFile;     // extra CA bundle; empty uses the system's store
};

// The process-wide settings (main thread). The first call applies the environment.
Settings& settings();
// Applies PUZZLE_SERVER_URL from the environment, when set.
void LoadSettingsFromEnvironment();
// The address with a "/" appended when it lacks one ("" stays "").
std::string NormalizeBaseUrl(const std::string& url);

}  // namespace plat::net
