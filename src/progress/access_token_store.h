// Where the social network's access token is kept: a file of its own in the
// player's data folder that only the player's account can read (mode 0600,
// in a folder created 0700), written atomically. The token never goes into
// the saved record, the preference store or the log.
//
// Load() is empty when no token is stored, when there is no data folder, or
// when the file cannot be read (the reason is logged, the token is not).
// Saving an empty token clears the store.
#pragma once

#include <string>
#include <string_view>

class AccessTokenStore {
 public:
  static constexpr const char* kFileName = "access_token";

  static bool Save(std::string_view token);
  static std::string Load();
  static bool Clear();
  static bool Has() { return !Load().empty(); }
};
