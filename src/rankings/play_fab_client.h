// The game backend's client requests over HTTP: POST <base>/Client/<Request>
// with a JSON body, the session ticket of the last login in X-Authorization.
// Answers are {"code", "status", "data"} or the backend's error shape;
// anything else (no answer, not JSON, nested too deep, no data object) comes
// back as an error with a message of its own. Callbacks run on the main
// thread from the HTTP client's frame poll; the ticket is never logged.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "rankings/play_fab_error.h"

namespace engine {
class HttpClient;
}

class PlayFabClient {
 public:
  using Json = nlohmann::ordered_json;
  using Success = std::function<void(const Json& data)>;
  using Failure = std::function<void(const PlayFabError& error)>;

  // Without an HTTP client or a base address every request fails at once.
  void Configure(engine::HttpClient* http, std::string baseUrl, std::string titleId);
  const std::string& titleId() const { return titleId_; }
  bool HasTicket() const { return !sessionTicket_.empty(); }

  // Logins keep the answer's SessionTicket for the requests after them.
  void Call(const std::string& request, Json body, Success onSuccess, Failure onFailure);

  // Reads an answer body; true with data set, or false with error set.
  static bool ReadAnswer(int httpStatus, const std::string& text, Json& data, PlayFabError& error);

 private:
  engine::HttpClient* http_ = nullptr;
  std::string baseUrl_;
  std::string titleId_;
  std::string sessionTicket_;
};
