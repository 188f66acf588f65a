/*
 * Runs HTTP requests on a curl multi handle that advances only when Poll is called. Send checks
 * the address, sets up an easy handle and stores its Transfer in transfers_ under that handle.
 * Poll lets curl move data, which arrives through WriteBody, then takes finished transfers out of
 * the map and calls their callbacks. A refused request is answered inside Send itself, before it
 * returns.
 */
#include "engine/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/log.h"

namespace engine {

// Everything curl points to during a request. It lives on the heap, so these addresses stay valid
// while the map around it changes.
struct HttpClient::Transfer {
  HttpRequest request;
  Callback done;
  HttpResponse response;
  curl_slist* headers = nullptr;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  ~Transfer() { curl_slist_free_all(headers); }
};

namespace {

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<HttpClient::Transfer*>(user);
  const std::size_t bytes = size * count;
  // Tested before appending, so the body never grows past the cap.
  if (transfer->response.body.size() + bytes > HttpClient::kMaxResponseBytes) {
    // Remembered because curl itself would report just a write error.
    transfer->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

std::string Lower(std::string text) {
  // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

HttpClient::HttpClient() {
  static std::once_flag once;
  // Global setup is needed once per process, however many clients are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  // A few connections per server, reused: requests beyond them wait their turn inside curl.
  curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
}

HttpClient::~HttpClient() {
  // Easy handles leave the multi handle before either is cleaned up. Requests still under way are
  // dropped without calling their callbacks.
  for (auto& [easy, transfer] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
  }
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::Allowed(const std::string& url) {
  // Schemes and host names ignore case. 32 characters are more than the longest prefix compared
  // below.
  const std::string lower = Lower(url.substr(0, 32));
  if (lower.rfind("https://", 0) == 0) return url.size() > 8;
  for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                               "http://[::1]:", "http://[::1]/"}) {
    if (lower.rfind(loopback, 0) == 0) return true;
  }
  return false;
}

// Cuts the query and fragment, keeping them out of logs and error texts. Without either,
// find_first_of gives npos and the whole address stays.
std::string HttpClient::Redacted(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

void HttpClient::Send(HttpRequest request, Callback done) {
  if (!Allowed(request.url) || multi_ == nullptr) {
    HttpResponse refused;
    refused.error = "refused address (https, or http to 127.0.0.1 only): " + Redacted(request.url);
    Log::Warning("http: ", refused.error);
    if (done) done(refused);
    return;
  }
  CURL* easy = curl_easy_init();
  auto transfer = std::make_unique<Transfer>();
  // Moved into the transfer before any option is set, so the pointers given to curl refer to the
  // stored copy.
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  const HttpRequest& r = transfer->request;

  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed: the caller gets its 3xx status, and the new address never bypasses
  // Allowed.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTotalSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (r.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // curl does not copy this body; it reads it from the transfer while sending. The explicit size
    // lets it contain NUL bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  }
  for (const auto& [name, value] : r.headers) {
    const std::string line = name + ": " + value;
    // The list copies the text, so line may go out of scope.
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());
  }
  // No "Expect: 100-continue" round trip for our small bodies.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_[easy] = std::move(transfer);
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  // In lockstep, Poll blocks until no transfer is running, waiting for activity at most 100 ms at
  // a time.
  while (lockstep && running > 0) {
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    curl_multi_perform(multi, &running);
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const auto it = transfers_.find(easy);
    curl_multi_remove_handle(multi, easy);
    if (it == transfers_.end()) {
      curl_easy_cleanup(easy);
      continue;
    }
    // Taken out of the map before the callback runs, so the callback may call Send, which adds to
    // transfers_.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    HttpResponse& response = transfer->response;
    if (message->data.result == CURLE_OK) {
      // Any completed exchange lands here, so a 404 arrives as a status with an empty error.
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      const char* type = nullptr;
      curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
      // The string belongs to the easy handle and must be copied before the cleanup below.
      if (type != nullptr) response.contentType = type;
    } else {
      response.status = 0;
      // A partly received body is discarded, so callers never see a truncated answer.
      response.body.clear();
      response.error = transfer->tooLarge ? "answer larger than the cap"
                       : transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer
                                                          : curl_easy_strerror(message->data.result);
      Log::Warning("http: ", transfer->request.method, " ", Redacted(transfer->request.url), " failed: ",
                   response.error);
    }
    curl_easy_cleanup(easy);
    // The response is destroyed with the transfer after this call, so a callback must copy what it
    // wants to keep.
    if (transfer->done) transfer->done(response);
  }
}

}  // namespace engine
