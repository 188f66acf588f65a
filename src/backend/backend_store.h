// The local backend's storage: players, sessions, statistics, user data and
// the social network's users, in one SQLite file (or in memory for tests).
//
// The WAL is synced at checkpoints only (synchronous NORMAL): a power cut may
// lose the last scores, never corrupt the file.
// Every statement binds its values; no outside text is ever pasted into SQL.
// Tokens and session tickets are kept as SHA-256 digests only, so the file
// alone does not let anyone sign in. Leaderboards read the index on
// (statistic, value descending, sequence): ties go to whoever reached the
// value first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

struct SocialUser {
  std::string id;
  std::string name;
};

struct BoardEntry {
  std::string playFabId;
  std::string displayName;
  std::int64_t value = 0;
  int position = 0;
};

struct UserDataValue {
  std::string value;
  std::string permission;  // "Public" or "Private"
  std::string lastUpdated;
};

class BackendStore {
 public:
  // path ":memory:" for a store that lives with the object. Null with the
  // reason when the file cannot be opened.
  static std::unique_ptr<BackendStore> Open(const std::string& path, std::string* error);
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  // Runs f as one transaction (bulk loads: the benchmark's million players).
  void InTransaction(const std::function<void()>& f);

  // Random hex text of 2 * bytes characters from the system's generator.
  static std::string RandomHex(int bytes);
  static std::string Digest(const std::string& secret);

  // Players. A custom id or a social id names at most one player.
  std::optional<std::string> PlayerByCustomId(const std::string& customId);
  std::optional<std::string> PlayerBySocialId(const std::string& socialId);
  std::optional<std::string> SocialIdOfPlayer(const std::string& playFabId);
  std::string CreatePlayer(const std::string& customId, const std::string& socialId);
  bool PlayerExists(const std::string& playFabId);
  void SetDisplayName(const std::string& playFabId, const std::string& name);
  std::string DisplayName(const std::string& playFabId);

  // Sessions: the ticket is handed out once; only its digest is stored.
  std::string CreateSession(const std::string& playFabId);
  std::optional<std::string> PlayerOfTicket(const std::string& ticket);

  // Statistics.
  void SetStatistic(const std::string& playFabId, const std::string& name, std::int64_t value);
  std::vector<std::pair<std::string, std::int64_t>> Statistics(const std::string& playFabId);
  std::vector<BoardEntry> Leaderboard(const std::string& name, int start, int count);
  // Among the players whose social ids are friends of socialId, and the player.
  std::vector<BoardEntry> FriendLeaderboard(const std::string& name, const std::string& playFabId, int start,
                                            int count);

  // User data.
  void SetUserData(const std::string& playFabId, const std::string& key, const std::string& value,
                   const std::string& permission);
  std::vector<std::pair<std::string, UserDataValue>> UserData(const std::string& playFabId);

  // The social network's users.
  struct NewSocialUser {
    std::string id;
    std::string token;
  };
  NewSocialUser AddSocialUser(const std::string& name, const std::vector<std::string>& friends);
  bool SocialUserExists(const std::string& id);
  std::optional<SocialUser> SocialUserOfToken(const std::string& token);
  std::optional<SocialUser> SocialUserById(const std::string& id);
  std::vector<SocialUser> Friends(const std::string& socialId);

 private:
  explicit BackendStore(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace backend
