/*
 * Keeps players, sessions, statistics, user data and social users in SQLite, one connection per
 * store. Open connects and applies the schema before a store exists, so the methods can count on
 * the tables. A method prepares a short-lived Statement, binds values in the order of the question
 * marks, steps it, and copies rows out before the destructor finalizes it. SQL failures surface
 * from Statement as std::runtime_error, while a missing row is an empty optional, false or an
 * empty result. Sign-in secrets pass through Digest both when stored and when looked up.
 */
#include "backend/backend_store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <ctime>
#include <stdexcept>

namespace backend {
namespace {

// Runs on each Open. IF NOT EXISTS leaves existing tables as they are, so changing a column here
// does not alter a file made earlier. The synchronous setting belongs to the connection, not the
// file, and has to be set again each time.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY, custom_id TEXT UNIQUE, social_id TEXT UNIQUE, display_name TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS sessions (ticket_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS statistics (
  player_id TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY (player_id, name));
CREATE INDEX IF NOT EXISTS statistics_rank ON statistics (name, value DESC, seq ASC);
CREATE TABLE IF NOT EXISTS user_data (
  player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, permission TEXT NOT NULL,
  updated TEXT NOT NULL, PRIMARY KEY (player_id, key));
CREATE TABLE IF NOT EXISTS social_users (id TEXT PRIMARY KEY, name TEXT NOT NULL, token_digest TEXT UNIQUE NOT NULL);
CREATE TABLE IF NOT EXISTS friends (a TEXT NOT NULL, b TEXT NOT NULL, PRIMARY KEY (a, b));
CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)sql";

// One prepared statement with its values bound by position.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // On failure SQLite leaves stmt_ null, so nothing leaks although the destructor does not run
    // for a constructor that throws.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("sql: ") + sqlite3_errmsg(db));
  }
  // sqlite3_close refuses a connection that still has unfinalized statements, so a Statement must
  // not outlive the store.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(const std::string& text) {
    // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
    // SQLite copy the text; callers pass temporaries such as Digest(token) that are gone before
    // Step runs.
    sqlite3_bind_text(stmt_, ++bound_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // Empty text becomes NULL. A UNIQUE column accepts many NULLs but only one empty string, so
  // without this a second player lacking a social id would be refused.
  Statement& BindNullable(const std::string& text) {
    if (text.empty()) {
      sqlite3_bind_null(stmt_, ++bound_);
      return *this;
    }
    return Bind(text);
  }
  Statement& Bind(std::int64_t value) {
    sqlite3_bind_int64(stmt_, ++bound_, value);
    return *this;
  }
  // True while a row is there.
  bool Step() {
    // A write without RETURNING ends in SQLITE_DONE and gives false, which is success. Any other
    // code, such as a broken UNIQUE constraint, throws.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sql: ") + sqlite3_errmsg(db_));
  }
  std::string Text(int column) const {
    // The text is fetched before its byte count, the order SQLite asks for, and copied because the
    // next step or finalize invalidates the pointer. NULL reads as empty text.
    const auto* text = sqlite3_column_text(stmt_, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                           : std::string();
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int bound_ = 0;
};

// UTC in a fixed-width form, such as 1970-01-01T00:00:00Z, so stored times also sort correctly as
// text.
std::string NowIso() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

std::unique_ptr<BackendStore> BackendStore::Open(const std::string& path, std::string* error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails; it holds the message, so it
    // is read first and closed after.
    if (error != nullptr) *error = std::string("cannot open ") + path + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to 2000 ms for another connection's lock instead of failing at once. Set before the
  // schema runs so that setup waits too.
  sqlite3_busy_timeout(db, 2000);
  char* message = nullptr;
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    if (error != nullptr) *error = std::string("cannot set up ") + path + ": " + (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it. From here the store owns
  // the connection.
  return std::unique_ptr<BackendStore>(new BackendStore(db));
}

BackendStore::~BackendStore() { sqlite3_close(db_); }

// The writes made by f share one commit, and an exception from f undoes them and reaches the
// caller. SQLite does not nest BEGIN, so f must not call InTransaction itself.
void BackendStore::InTransaction(const std::function<void()>& f) {
  sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
  try {
    f();
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

std::string BackendStore::RandomHex(int bytes) {
  std::string raw(static_cast<std::size_t>(bytes), '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), bytes) != 1)
    throw std::runtime_error("no random bytes from the system");
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : raw) {
    // High half of the byte first: 0x3F gives "3F".
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

// SHA-256 as 64 lowercase hex characters. Stored digests are matched by equality, so changing the
// case or algorithm would orphan existing sessions and tokens.
std::string BackendStore::Digest(const std::string& secret) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::optional<std::string> BackendStore::PlayerByCustomId(const std::string& customId) {
  Statement s(db_, "SELECT id FROM players WHERE custom_id = ?");
  s.Bind(customId);
  if (s.Step()) return s.Text(0);
  return std::nullopt;
}

std::optional<std::string> BackendStore::PlayerBySocialId(const std::string& socialId) {
  Statement s(db_, "SELECT id FROM players WHERE social_id = ?");
  s.Bind(socialId);
  if (s.Step()) return s.Text(0);
  return std::nullopt;
}

std::optional<std::string> BackendStore::SocialIdOfPlayer(const std::string& playFabId) {
  // The NULL test makes a player without a social id come back as nullopt; otherwise Text would
  // turn it into an empty id.
  Statement s(db_, "SELECT social_id FROM players WHERE id = ? AND social_id IS NOT NULL");
  s.Bind(playFabId);
  if (s.Step()) return s.Text(0);
  return std::nullopt;
}

// The id is 16 hex characters. Either argument may be empty, but one already taken by another
// player makes Step throw.
std::string BackendStore::CreatePlayer(const std::string& customId, const std::string& socialId) {
  const std::string id = RandomHex(8);
  Statement s(db_, "INSERT INTO players (id, custom_id, social_id) VALUES (?, ?, ?)");
  s.Bind(id).BindNullable(customId).BindNullable(socialId).Step();
  return id;
}

bool BackendStore::PlayerExists(const std::string& playFabId) {
  Statement s(db_, "SELECT 1 FROM players WHERE id = ?");
  s.Bind(playFabId);
  return s.Step();
}

// An unknown id matches no row and passes silently; PlayerExists tells the difference.
void BackendStore::SetDisplayName(const std::string& playFabId, const std::string& name) {
  Statement s(db_, "UPDATE players SET display_name = ? WHERE id = ?");
  s.Bind(name).Bind(playFabId).Step();
}

std::string BackendStore::DisplayName(const std::string& playFabId) {
  Statement s(db_, "SELECT display_name FROM players WHERE id = ?");
  s.Bind(playFabId);
  return s.Step() ? s.Text(0) : std::string();
}

// The ticket is the player id, a dash and 48 hex characters. The whole string is digested, so
// PlayerOfTicket needs it unchanged. Earlier sessions of the player are left in place.
std::string BackendStore::CreateSession(const std::string& playFabId) {
  const std::string ticket = playFabId + "-" + RandomHex(24);
  Statement s(db_, "INSERT INTO sessions (ticket_digest, player_id) VALUES (?, ?)");
  s.Bind(Digest(ticket)).Bind(playFabId).Step();
  return ticket;
}

std::optional<std::string> BackendStore::PlayerOfTicket(const std::string& ticket) {
  Statement s(db_, "SELECT player_id FROM sessions WHERE ticket_digest = ?");
  s.Bind(Digest(ticket));
  if (s.Step()) return s.Text(0);
  return std::nullopt;
}

void BackendStore::SetStatistic(const std::string& playFabId, const std::string& name, std::int64_t value) {
  // The sequence only moves when the value changes, so an equal upload keeps a player's place among ties.
  std::int64_t seq = 0;
  {
    // Creates the counter at 1 or advances it, returning the new number. One counter serves all
    // statistics. The block finalizes this statement before the next write begins.
    Statement s(db_, "INSERT INTO counters (name, value) VALUES ('seq', 1) "
                     "ON CONFLICT(name) DO UPDATE SET value = value + 1 RETURNING value");
    if (s.Step()) seq = s.Int(0);
  }
  // Both right-hand sides see the old row, so seq compares against the previous value. If A
  // uploads 50 (seq 1), B 50 (seq 2) and A 50 again, the counter reaches 3 but A keeps 1 and stays
  // ahead of B.
  Statement s(db_, "INSERT INTO statistics (player_id, name, value, seq) VALUES (?, ?, ?, ?) "
                   "ON CONFLICT(player_id, name) DO UPDATE SET seq = CASE WHEN value = excluded.value "
                   "THEN seq ELSE excluded.seq END, value = excluded.value");
  s.Bind(playFabId).Bind(name).Bind(value).Bind(seq).Step();
}

std::vector<std::pair<std::string, std::int64_t>> BackendStore::Statistics(const std::string& playFabId) {
  Statement s(db_, "SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name");
  s.Bind(playFabId);
  std::vector<std::pair<std::string, std::int64_t>> out;
  while (s.Step()) out.emplace_back(s.Text(0), s.Int(1));
  return out;
}

std::vector<BoardEntry> BackendStore::Leaderboard(const std::string& name, int start, int count) {
  // The join drops statistics whose player has no row in players.
  Statement s(db_, "SELECT s.player_id, p.display_name, s.value FROM statistics s "
                   "JOIN players p ON p.id = s.player_id WHERE s.name = ? "
                   "ORDER BY s.value DESC, s.seq ASC LIMIT ? OFFSET ?");
  // LIMIT comes before OFFSET in the SQL, so count is bound before start.
  s.Bind(name).Bind(static_cast<std::int64_t>(count)).Bind(static_cast<std::int64_t>(start));
  // Positions count from zero across the whole board, using the size before each push: with start
  // 10, the first two rows get 10 and 11.
  std::vector<BoardEntry> out;
  while (s.Step()) out.push_back({s.Text(0), s.Text(1), s.Int(2), start + static_cast<int>(out.size())});
  return out;
}

std::vector<BoardEntry> BackendStore::FriendLeaderboard(const std::string& name, const std::string& playFabId,
                                                        int start, int count) {
  // The inner query finds the player's social id and then that user's friends. A player without a
  // social id matches none and sees only their own row. Positions are ranks within this filtered
  // list, not the full board.
  Statement s(db_, "SELECT s.player_id, p.display_name, s.value FROM statistics s "
                   "JOIN players p ON p.id = s.player_id WHERE s.name = ? AND (s.player_id = ? OR p.social_id IN "
                   "(SELECT f.b FROM friends f JOIN players me ON me.social_id = f.a WHERE me.id = ?)) "
                   "ORDER BY s.value DESC, s.seq ASC LIMIT ? OFFSET ?");
  // The player id is bound twice: once for their own row, once to look up their friends.
  s.Bind(name).Bind(playFabId).Bind(playFabId);
  s.Bind(static_cast<std::int64_t>(count)).Bind(static_cast<std::int64_t>(start));
  std::vector<BoardEntry> out;
  while (s.Step()) out.push_back({s.Text(0), s.Text(1), s.Int(2), start + static_cast<int>(out.size())});
  return out;
}

void BackendStore::SetUserData(const std::string& playFabId, const std::string& key, const std::string& value,
                               const std::string& permission) {
  // Writing an existing key replaces value, permission and time together.
  Statement s(db_, "INSERT INTO user_data (player_id, key, value, permission, updated) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, "
                   "permission = excluded.permission, updated = excluded.updated");
  s.Bind(playFabId).Bind(key).Bind(value).Bind(permission).Bind(NowIso()).Step();
}

// Returns private keys as well; the permission travels with each value so that the caller can
// filter.
std::vector<std::pair<std::string, UserDataValue>> BackendStore::UserData(const std::string& playFabId) {
  Statement s(db_, "SELECT key, value, permission, updated FROM user_data WHERE player_id = ? ORDER BY key");
  s.Bind(playFabId);
  std::vector<std::pair<std::string, UserDataValue>> out;
  while (s.Step()) out.push_back({s.Text(0), {s.Text(1), s.Text(2), s.Text(3)}});
  return out;
}

// Each insert commits on its own unless the caller wraps the call in InTransaction. The plain
// token exists only in the returned value.
BackendStore::NewSocialUser BackendStore::AddSocialUser(const std::string& name,
                                                        const std::vector<std::string>& friends) {
  NewSocialUser user;
  // Social ids are long decimal numbers, as the social network's are.
  const std::string hex = RandomHex(6);
  // Twelve hex digits are at most 48 bits, which fits stoull. For example, "0000000000FF" becomes
  // 255 and the id "10255".
  user.id = "10" + std::to_string(std::stoull(hex, nullptr, 16));
  user.token = RandomHex(32);
  {
    Statement s(db_, "INSERT INTO social_users (id, name, token_digest) VALUES (?, ?, ?)");
    s.Bind(user.id).Bind(name).Bind(Digest(user.token)).Step();
  }
  for (const std::string& other : friends) {
    // Friendship is stored in both directions because the queries search by column a only. OR
    // IGNORE makes a friend listed twice harmless.
    for (const auto& [a, b] : {std::pair{user.id, other}, std::pair{other, user.id}}) {
      Statement s(db_, "INSERT OR IGNORE INTO friends (a, b) VALUES (?, ?)");
      s.Bind(a).Bind(b).Step();
    }
  }
  return user;
}

bool BackendStore::SocialUserExists(const std::string& id) { return SocialUserById(id).has_value(); }

std::optional<SocialUser> BackendStore::SocialUserOfToken(const std::string& token) {
  Statement s(db_, "SELECT id, name FROM social_users WHERE token_digest = ?");
  s.Bind(Digest(token));
  if (s.Step()) return SocialUser{s.Text(0), s.Text(1)};
  return std::nullopt;
}

std::optional<SocialUser> BackendStore::SocialUserById(const std::string& id) {
  Statement s(db_, "SELECT id, name FROM social_users WHERE id = ?");
  s.Bind(id);
  if (s.Step()) return SocialUser{s.Text(0), s.Text(1)};
  return std::nullopt;
}

std::vector<SocialUser> BackendStore::Friends(const std::string& socialId) {
  // Friend ids are not checked when added; the join leaves out those with no social user.
  Statement s(db_, "SELECT u.id, u.name FROM friends f JOIN social_users u ON u.id = f.b WHERE f.a = ? ORDER BY u.id");
  s.Bind(socialId);
  std::vector<SocialUser> out;
  while (s.Step()) out.push_back({s.Text(0), s.Text(1)});
  return out;
}

}  // namespace backend
