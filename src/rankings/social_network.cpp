/*
 * Turns graph requests into one SocialResult per callback, for logins and plain reads alike. Both
 * go through Get, which adds the token, sends the request and sorts the answer into picture, JSON
 * or error. The current token comes from Init or from a login the graph has confirmed. Configure
 * must run first, or requests end with an error.
 */
#include "rankings/social_network.h"

#include <cctype>

#include "engine/http_client.h"
#include "engine/json_record.h"
#include "engine/png_codec.h"
#include "progress/access_token_store.h"

namespace {

std::string UrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 from becoming negative, which isalnum and the kHex
  // index could not take. For example '|' is 0x7C and becomes "%7C".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

// Trailing slashes go because Get adds its own; an address of slashes alone ends up empty and
// counts as not set.
void SocialNetwork::Configure(engine::HttpClient* http, std::string graphUrl) {
  http_ = http;
  while (!graphUrl.empty() && graphUrl.back() == '/') graphUrl.pop_back();
  graphUrl_ = std::move(graphUrl);
}

void SocialNetwork::Init(const std::function<void()>& done) {
  accessToken_ = AccessTokenStore::Load();
  initialized_ = true;
  if (done) done();
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, Callback done) {
  std::string token = std::move(offeredToken_());
  // An offer serves one login attempt, and a moved-from string is not guaranteed to be empty.
  offeredToken_().clear();
  if (token.empty()) {
    SocialResult cancelled;
    cancelled.type = "LoginResult";
    cancelled.Cancelled = true;
    if (done) done(cancelled);
    return;
  }
  // The offered token is passed on its own, so a failed login leaves the current one in place.
  Get("me", token, [this, token, done = std::move(done)](const SocialResult& me) {
    SocialResult result = me;
    result.type = "LoginResult";
    if (result.Error.empty()) {
      const auto& dict = me.ResultDictionary;
      const auto id = dict.find("id");
      if (id == dict.end() || !id->is_string()) {
        result.Error = "the graph named no user";
      } else {
        result.ResultDictionary = {{"user_id", id->get<std::string>()}};
        // Set before done runs, so the callback already sees IsLoggedIn as true.
        accessToken_ = token;
      }
    }
    if (done) done(result);
  });
}

void SocialNetwork::Api(const std::string& path, Callback done) { Get(path, accessToken_, std::move(done)); }

void SocialNetwork::Get(const std::string& path, const std::string& token, Callback done) {
  SocialResult failed;
  if (http_ == nullptr || graphUrl_.empty()) {
    failed.Error = "no social graph address is set";
    if (done) done(failed);
    return;
  }
  engine::HttpRequest request;
  // "123" gets "?access_token=", while "123/picture?type=square" gets "&access_token=".
  request.url = graphUrl_ + "/" + path + (path.find('?') == std::string::npos ? "?" : "&") +
                "access_token=" + UrlEncode(token);
  http_->Send(std::move(request), [done = std::move(done)](const engine::HttpResponse& response) {
    SocialResult result;
    if (!response.error.empty()) {
      result.Error = response.error;
    } else if (response.contentType.rfind("image/png", 0) == 0) {
      result.RawResult = response.body;
      std::string why;
      result.Texture = engine::PngCodec::Decode(response.body, &why);
      if (!result.Texture) result.Error = "picture: " + why;
    } else {
      nlohmann::ordered_json json;
      // Text nested too deeply is not parsed and json stays null; malformed text gives a discarded
      // value instead of an exception. The object check below catches both.
      if (engine::JsonRecord::NestsWithinLimit(response.body))
        json = nlohmann::ordered_json::parse(response.body, nullptr, false);
      if (!json.is_object()) {
        result.Error = "the graph's answer is not a JSON object";
      } else if (!response.ok()) {
        // Without a readable message the status stands in, such as "HTTP 404".
        const auto error = json.find("error");
        result.Error = error != json.end() && error->is_object() && error->contains("message") &&
                               (*error)["message"].is_string()
                           ? (*error)["message"].get<std::string>()
                           : "HTTP " + std::to_string(response.status);
      } else {
        result.ResultDictionary = std::move(json);
      }
    }
    if (done) done(result);
  });
}
