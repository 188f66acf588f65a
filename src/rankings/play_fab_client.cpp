/*
 * Sends backend requests and sorts each answer into success or failure. Call builds the POST, and
 * the HTTP callback hands the body to ReadAnswer, which fills either data or error. A login's
 * ticket is stored before its success callback runs, so requests made from that callback already
 * carry it. Configure has to come before the first Call.
 */
#include "rankings/play_fab_client.h"

#include "engine/http_client.h"
#include "engine/json_record.h"

std::string PlayFabError::GenerateErrorReport() const {
  if (ErrorMessage.empty()) return "The backend sent no error message";
  std::string report = ErrorMessage;
  // A key Email with the messages bad and taken adds the line "Email => bad | taken"; the map
  // yields its keys in sorted order.
  for (const auto& [key, messages] : ErrorDetails) {
    report += "\n" + key + " => ";
    for (std::size_t i = 0; i < messages.size(); ++i) report += (i > 0 ? " | " : "") + messages[i];
  }
  return report;
}

void PlayFabClient::Configure(engine::HttpClient* http, std::string baseUrl, std::string titleId) {
  http_ = http;
  while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
  baseUrl_ = std::move(baseUrl);
  titleId_ = std::move(titleId);
}

bool PlayFabClient::ReadAnswer(int httpStatus, const std::string& text, Json& data, PlayFabError& error) {
  error = PlayFabError{};
  error.HttpCode = httpStatus;
  Json answer;
  // Parsing with exceptions off yields a discarded value for malformed text, and skipped text
  // leaves null; neither is an object, so one test catches both.
  if (engine::JsonRecord::NestsWithinLimit(text)) answer = Json::parse(text, nullptr, false);
  if (!answer.is_object()) {
    error.Error = "InvalidAnswer";
    error.ErrorMessage = "the backend's answer is not a JSON object (HTTP " + std::to_string(httpStatus) + ")";
    return false;
  }
  const auto string = [&](const char* key) {
    const auto it = answer.find(key);
    return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  // Success needs both a 2xx status and a data object; a 200 without data falls through and ends
  // as InvalidAnswer unless it names its own error.
  if (httpStatus >= 200 && httpStatus < 300 && answer.contains("data") && answer["data"].is_object()) {
    data = std::move(answer["data"]);
    return true;
  }
  error.Error = string("error");
  error.ErrorMessage = string("errorMessage");
  if (const auto it = answer.find("errorCode"); it != answer.end() && it->is_number_integer())
    error.ErrorCode = it->get<int>();
  if (const auto it = answer.find("errorDetails"); it != answer.end() && it->is_object()) {
    for (const auto& [key, list] : it->items()) {
      // The key is kept even when its list is unusable, leaving it without messages.
      auto& messages = error.ErrorDetails[key];
      if (!list.is_array()) continue;
      for (const Json& m : list)
        if (m.is_string()) messages.push_back(m.get<std::string>());
    }
  }
  if (error.Error.empty()) error.Error = "InvalidAnswer";
  return false;
}

void PlayFabClient::Call(const std::string& request, Json body, Success onSuccess, Failure onFailure) {
  // This failure is reported before Call returns, so callers must have their own state ready
  // beforehand.
  if (http_ == nullptr || baseUrl_.empty()) {
    PlayFabError offline;
    offline.Error = "ServiceUnavailable";
    offline.ErrorMessage = "no backend address is set";
    if (onFailure) onFailure(offline);
    return;
  }
  engine::HttpRequest http;
  http.method = "POST";
  http.url = baseUrl_ + "/Client/" + request;
  http.headers.emplace_back("Content-Type", "application/json");
  if (!sessionTicket_.empty()) http.headers.emplace_back("X-Authorization", sessionTicket_);
  // The replace handler substitutes U+FFFD for invalid UTF-8, where the default handler would
  // throw.
  http.body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
  const bool isLogin = request.rfind("LoginWith", 0) == 0;
  http_->Send(std::move(http), [this, isLogin, onSuccess = std::move(onSuccess),
                                onFailure = std::move(onFailure)](const engine::HttpResponse& response) {
    Json data;
    PlayFabError error;
    if (!response.error.empty()) {
      error.Error = "ConnectionError";
      error.ErrorMessage = response.error;
    } else if (ReadAnswer(response.status, response.body, data, error)) {
      if (isLogin) {
        if (const auto it = data.find("SessionTicket"); it != data.end() && it->is_string())
          sessionTicket_ = it->get<std::string>();
      }
      if (onSuccess) onSuccess(data);
      return;
    }
    if (onFailure) onFailure(error);
  });
}
