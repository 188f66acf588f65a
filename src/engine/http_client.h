// The game's one HTTP client: a component that runs requests on libcurl's
// multi interface and polls it once per frame (Update), so no request blocks
// a frame and every callback runs on the main thread, in the frame its answer
// is complete.
//
// Safety: https is verified (peer and host name) against the system's
// certificates; plain http is refused except to the loopback address (the
// local backend). Redirects are not followed. Each request has a connect
// timeout (kConnectSeconds) and a total one (kTotalSeconds); an answer above
// kMaxResponseBytes is cut off and fails. Failures are logged with the
// address without its query (which may carry a token) and never with headers
// or bodies.
//
// A request's callback runs exactly once: with the answer, with the error
// (status 0, error set), or never when the component is destroyed first.
// Send refuses an address it will not fetch and then calls back at once
// with the error.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpResponse {
  int status = 0;           // the HTTP status; 0 when no answer came
  std::string body;
  std::string contentType;
  std::string error;        // why there is no answer; empty when one came
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient final : public Component {
 public:
  static constexpr std::size_t kMaxResponseBytes = 2 * 1024 * 1024;
  static constexpr long kConnectSeconds = 5;
  static constexpr long kTotalSeconds = 15;

  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient() override;

  void Send(HttpRequest request, Callback done);
  int pendingCount() const { return static_cast<int>(transfers_.size()); }

  // Whether Send would fetch url: https anywhere, http only to loopback.
  static bool Allowed(const std::string& url);
  // scheme://host/path of url, without query or fragment, for the log.
  static std::string Redacted(const std::string& url);

  // Hands finished transfers to their callbacks; Update calls it every frame.
  // In lockstep every transfer in flight is finished first (bounded by its
  // timeouts), so an answer always arrives in the frame after its request:
  // the headless runner's output then does not depend on the network's speed.
  void Poll();
  // Lockstep for clients made from now on (off by default).
  static void SetLockstep(bool value) { lockstepDefault_ = value; }
  bool lockstep = lockstepDefault_;

  struct Transfer;  // one request in flight (defined with the client)

 protected:
  void Update() override { Poll(); }

 private:
  static inline bool lockstepDefault_ = false;
  void* multi_ = nullptr;  // CURLM
  std::map<void*, std::unique_ptr<Transfer>> transfers_;  // by easy handle
};

}  // namespace engine
