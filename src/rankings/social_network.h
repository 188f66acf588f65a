// The social network's client library: sign-in state, login and graph reads
// (GET <graph>/<path>?...&access_token=...) over the game's HTTP client.
//
// On a desktop there is no login dialog: the platform offers the token of a
// finished sign-in with OfferLogin (the runner reads it from a file), and
// Login checks it against the graph ("me") before it becomes the current
// token. Without an offered token a login is cancelled. Init takes the token
// a previous run kept in the token store, so a linked player stays signed in.
// The token is never logged and never put into a result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rankings/social_result.h"

namespace engine {
class HttpClient;
}

class SocialNetwork {
 public:
  using Callback = std::function<void(const SocialResult&)>;

  void Configure(engine::HttpClient* http, std::string graphUrl);
  // Reads the stored token; done runs at once (the library is ready).
  void Init(const std::function<void()>& done);
  bool IsInitialized() const { return initialized_; }
  bool IsLoggedIn() const { return !accessToken_.empty(); }
  const std::string& CurrentAccessToken() const { return accessToken_; }
  void ActivateApp() { ++activations_; }
  int activations() const { return activations_; }

  static void OfferLogin(std::string token) { offeredToken_() = std::move(token); }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback done);

  // path relative to the graph ("123", "123/picture?type=square&height=140&width=140").
  void Api(const std::string& path, Callback done);

 private:
  static std::string& offeredToken_() {
    static std::string token;
    return token;
  }
  void Get(const std::string& path, const std::string& token, Callback done);

  engine::HttpClient* http_ = nullptr;
  std::string graphUrl_;
  std::string accessToken_;
  bool initialized_ = false;
  int activations_ = 0;
};
