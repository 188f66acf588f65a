// What the social network's client library hands back from a login or a
// graph request. The result dictionary never holds the access token.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/texture_2d.h"

struct SocialResult {
  std::string type = "GraphResult";  // "LoginResult" or "GraphResult", for the log
  bool Cancelled = false;
  std::string Error;                  // empty when the request succeeded
  nlohmann::ordered_json ResultDictionary = nlohmann::ordered_json::object();
  std::string RawResult;              // the answer's bytes (a picture's PNG)
  std::shared_ptr<engine::Texture2D> Texture;  // set by picture requests that decoded
};
