/*
 * Performs one GET per call on a fresh libcurl handle and turns the outcome into a SheetAnswer.
 * While curl_easy_perform runs, libcurl hands each received chunk to Append, which gathers it in a
 * Body up to the byte limit. Any HTTP status counts as ok once the transfer completes, so a caller
 * must look at status as well.
 */
#include "config_tables/curl_sheet_downloader.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace {

struct Body {
  std::string text;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const std::size_t bytes = size * count;
  if (body->text.size() + bytes > body->maxBytes) {
    // Lets Get tell this abort from a real write error, since libcurl reports both with the same
    // code.
    body->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  body->text.append(data, bytes);
  return bytes;
}

struct CurlFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

bool GlobalInit() {
  // The static makes the global start run once, on first use; a failure is remembered and not
  // tried again.
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

}  // namespace

CurlSheetDownloader::CurlSheetDownloader(std::size_t maxBytes, long connectSeconds, long totalSeconds)
    : maxBytes_(maxBytes), connectSeconds_(connectSeconds), totalSeconds_(totalSeconds) {}

SheetAnswer CurlSheetDownloader::Get(const std::string& address) {
  SheetAnswer answer;
  if (!GlobalInit()) {
    answer.error = "the download library did not start";
    return answer;
  }
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) {
    answer.error = "the download library did not start";
    return answer;
  }
  Body body;
  body.maxBytes = maxBytes_;
  char message[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connectSeconds_);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, totalSeconds_);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Stops early when the server announces too great a length; Append counts what really arrives,
  // so it also covers answers that announce none.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "meadow-sim import-sheet");
  const CURLcode result = curl_easy_perform(c);
  if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    answer.error = "the answer is larger than " + std::to_string(maxBytes_) + " bytes";
    return answer;
  }
  if (result != CURLE_OK) {
    answer.error = message[0] != '\0' ? message : curl_easy_strerror(result);
    return answer;
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
  char* type = nullptr;
  // The string belongs to the curl handle, so it is copied before the handle is freed; it is null
  // when the answer had no such header.
  if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr) answer.contentType = type;
  answer.body = std::move(body.text);
  answer.ok = true;
  return answer;
}
