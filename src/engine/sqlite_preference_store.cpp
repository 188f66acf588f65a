/*
 * Keeps preferences as rows of a single SQLite table. Open resolves the path, restricts the file
 * to its owner and calls Connect, which sets the journal up and checks the content; a damaged file
 * is moved aside and replaced by a fresh one. Prepare then compiles the statements that the store
 * reuses, so it needs the table to exist already. Reads go through StepFind and single writes
 * through Put or Erase to RunWrite, each under a StatementUse that readies the shared statement
 * for its next use. Failures are logged and reported through the return value.
 */
#include "engine/sqlite_preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/data_folder.h"
#include "engine/log.h"

namespace engine {
namespace {

// No declared type on value, so each row keeps the storage class it was bound
// with: INTEGER for ints, TEXT for strings. That is what keeps the kinds apart.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kFind = "SELECT value FROM preferences WHERE key = ?1";
// Storing under an existing key replaces the value together with its kind, so an integer can
// become a string.
constexpr const char* kStore =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kErase = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM preferences";
constexpr const char* kBegin = "BEGIN IMMEDIATE";  // takes the write lock first, so a batch cannot deadlock midway
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

constexpr mode_t kOwnerOnly = 0600;

bool IsDamaged(int rc) {
  // Extended result codes carry the primary code in their low byte: 779, a corrupt index, is 3 *
  // 256 + 11, and 11 is SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Exists(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so a dangling link still counts as a name in use.
  return lstat(path.c_str(), &info) == 0;
}

// "prefs.db" gives ".", "/prefs.db" gives "/" and "/a/prefs.db" gives "/a".
std::string ParentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Resets the statement when the use ends, so it never holds a read lock or a
// binding to the caller's (SQLITE_STATIC) key bytes past the call.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    // Resetting a statement leaves its bindings in place, so they are dropped separately.
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // The text is not copied: it has to stay alive until the statement has been stepped and its
  // binding cleared.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs a PRAGMA, giving the first column of its first few rows joined by "; ".
int QueryText(sqlite3* db, const char* sql, std::string& out, int maxRows = 1) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  out.clear();
  for (int row = 0; row < maxRows && (rc = sqlite3_step(raw)) == SQLITE_ROW; ++row) {
    if (row > 0) out += "; ";
    if (const auto* text = sqlite3_column_text(raw, 0)) {
      out.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
    }
  }
  // Stopping at maxRows leaves rc at SQLITE_ROW, which is as good as reaching the end.
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
  sqlite3_finalize(raw);
  return rc;
}

// SQLite creates a database as 0644 less the umask and gives each journal the
// database's mode, so the file is made owner-only before SQLite opens it. An
// existing file and its journals lose any group and other bits. created: the
// folder gained an entry (the caller syncs it).
bool MakeOwnerOnly(const std::string& path, bool& created, std::string& message) {
  created = false;
  // O_EXCL makes this succeed only for a file that did not exist, which is how created is known;
  // EEXIST leads to the branch for existing files.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
  if (fd >= 0) {
    created = true;
    const bool moded = fchmod(fd, kOwnerOnly) == 0;  // the umask may have taken the write bit too
    // Saved at once, since close may overwrite errno.
    const int err = errno;
    close(fd);
    if (!moded) message = std::strerror(err);
    return moded;
  }
  if (errno != EEXIST) {
    message = std::strerror(errno);
    return false;
  }
  // The empty suffix stands for the database file itself.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::string file = path + suffix;
    struct stat info {};
    // Missing files, links and anything else that is not a regular file are passed over, as are
    // files with no group or other bits.
    if (lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0) continue;
    // Keeps the owner's bits as they are: 0644 becomes 0600 and 0444 becomes 0400. A failure is
    // only a warning, and the store still opens.
    if (chmod(file.c_str(), info.st_mode & 0700) != 0) {
      Log::Warning("preferences: cannot make ", file, " owner-only: ", std::strerror(errno));
    }
  }
  return true;
}

// "<path>.corrupt", or "<path>.<n>.corrupt" when an earlier one is still there.
std::string AsideName(const std::string& path) {
  std::string name = path + ".corrupt";
  // The WAL name is tested as well, because the caller renames a WAL to it and would overwrite one
  // kept from an earlier rescue.
  for (int n = 2; Exists(name) || Exists(name + "-wal"); ++n) {
    name = path + "." + std::to_string(n) + ".corrupt";
  }
  return name;
}

}  // namespace

// The v2 close waits for statements that are still open, so the database handle may be let go
// before they are finalized.
void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(Token /*from Open*/, std::string path, Database db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// On success db holds a configured connection with the table in place. On failure db is empty and
// the file closed, which lets Open rename it, and message says why.
int SqlitePreferenceStore::Connect(const std::string& path, Database& db, std::string& message) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(raw);  // even a failed open hands back a handle to close
  const auto fail = [&](int code) {
    // The message is copied before the reset, since its text belongs to the handle. Without a
    // handle only the code can be put into words.
    message = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
    db.reset();
    return code;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db.get(), 1);
  // Waits up to a second for another connection's lock before giving up with SQLITE_BUSY.
  sqlite3_busy_timeout(db.get(), 1000);

  std::string mode;
  if ((rc = QueryText(db.get(), "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) return fail(rc);
  // Writes are few and a lost win is not acceptable: every commit is synced.
  const char* sync = "PRAGMA synchronous = FULL";
  if (mode != "wal") {
    // A rollback journal is removed to commit; EXTRA syncs the folder after that.
    Log::Warning("preferences ", path, ": no WAL journal here (", mode, "), writes are still atomic");
    sync = "PRAGMA synchronous = EXTRA";
  }
  if ((rc = sqlite3_exec(db.get(), sync, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
  std::string check;
  // Damage is reported as rows of text with a successful result code, so the text has to be
  // compared. Up to four findings go into the message.
  if ((rc = QueryText(db.get(), "PRAGMA quick_check", check, 4)) != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    message = "quick check: " + check;
    db.reset();
    // Turns the findings into a code that IsDamaged recognises, so Open treats them like damage
    // SQLite reports itself.
    return SQLITE_CORRUPT;
  }
  if ((rc = sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
  return SQLITE_OK;
}

// Returns null on failure, with the reason logged and, if asked for, copied to error.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(std::string_view pathOrName,
                                                                   std::string* error) {
  const auto fail = [&](std::string text) -> std::unique_ptr<SqlitePreferenceStore> {
    Log::Error(text);
    if (error != nullptr) *error = std::move(text);
    return nullptr;
  };
  const auto resolved = DataFolder::Resolve(pathOrName);
  if (!resolved) return fail("preferences: bad file name '" + std::string(pathOrName) + "'");
  const std::string& path = *resolved;
  const std::string folder = ParentOf(path);
  std::string folderError;
  if (!DataFolder::CreateFolders(folder, &folderError)) return fail("preferences: " + folderError);

  std::string message;
  bool created = false;
  if (!MakeOwnerOnly(path, created, message)) return fail("preferences: cannot create " + path + ": " + message);
  // A new file's folder entry must be on disk too, or a power cut could lose the file along with
  // its synced content.
  if (created && !DataFolder::SyncFolder(folder, &folderError)) return fail("preferences: " + folderError);

  Database db;
  int rc = Connect(path, db, message);
  // Only damage leads to a replacement. A locked file or one that cannot be opened is left in
  // place and reported below.
  if (IsDamaged(rc)) {
    // Keep the damaged file (and the WAL that belongs to it) for a later rescue;
    // the shared-memory index is only a cache of the WAL and is dropped.
    const std::string aside = AsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
      return fail("preferences " + path + " is damaged (" + message + ") and cannot be moved aside");
    }
    // A WAL left beside the fresh file would be replayed into it.
    if (Exists(path + "-wal") && std::rename((path + "-wal").c_str(), (aside + "-wal").c_str()) != 0) {
      return fail("preferences " + path + " is damaged (" + message + ") and its WAL cannot be moved aside");
    }
    unlink((path + "-shm").c_str());
    Log::Error("preferences ", path, " is damaged (", message, "); kept it as ", aside,
               " and started a fresh store");
    if (!MakeOwnerOnly(path, created, message)) return fail("preferences: cannot create " + path + ": " + message);
    // The moves and the fresh file, on disk before anything is written to it.
    if (!DataFolder::SyncFolder(folder, &folderError)) return fail("preferences: " + folderError);
    // Tried once more only: a failure on the fresh file ends in the error below.
    rc = Connect(path, db, message);
  }
  if (rc != SQLITE_OK) return fail("preferences: cannot open " + path + ": " + message);

  auto store = std::make_unique<SqlitePreferenceStore>(Token{}, path, std::move(db));
  if (!store->Prepare(message)) return fail("preferences: cannot prepare " + path + ": " + message);
  return store;
}

bool SqlitePreferenceStore::Prepare(std::string& message) {
  const auto prepare = [&](const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) message = sqlite3_errmsg(db_.get());
    return rc == SQLITE_OK;
  };
  // Stops at the first failure, so message describes the statement that caused it.
  return prepare(kFind, find_) && prepare(kStore, store_) && prepare(kErase, erase_) &&
         prepare(kEraseAll, eraseAll_) && prepare(kBegin, begin_) && prepare(kCommit, commit_) &&
         prepare(kRollback, rollback_);
}

// Leaves the statement standing on its row for the caller to read. The caller must hold a
// StatementUse around both the step and the reading. Errors are logged here, so callers need only
// tell SQLITE_ROW from the rest.
int SqlitePreferenceStore::StepFind(std::string_view key) const {
  sqlite3_stmt* statement = find_.get();
  int rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Log::Error("preferences: cannot read '", key, "' from ", path_, ": ", sqlite3_errmsg(db_.get()));
  }
  return rc;
}

std::optional<PreferenceStore::Value> SqlitePreferenceStore::Find(std::string_view key) const {
  sqlite3_stmt* statement = find_.get();
  const StatementUse use(statement);
  if (StepFind(key) != SQLITE_ROW) return std::nullopt;
  switch (sqlite3_column_type(statement, 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(statement, 0);
      // 2147483648 does not fit and is treated as absent; a plain cast would turn it into a
      // negative number.
      if (number < std::numeric_limits<std::int32_t>::min() ||
          number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
      }
      return Value(static_cast<std::int32_t>(number));
    }
    case SQLITE_TEXT: {
      const auto* text = sqlite3_column_text(statement, 0);
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
      // Copies the bytes before the statement is reset, which ends the life of text. Passing the
      // size keeps zero bytes inside the string.
      return Value(std::in_place_type<std::string>, reinterpret_cast<const char*>(text), size);
    }
    // Reals, blobs and nulls are not kinds this store writes, so they count as absent here;
    // FindAny shows them.
    default: return std::nullopt;
  }
}

std::optional<PreferenceStore::AnyValue> SqlitePreferenceStore::FindAny(std::string_view key) const {
  sqlite3_stmt* statement = find_.get();
  const StatementUse use(statement);
  if (StepFind(key) != SQLITE_ROW) return std::nullopt;
  const int type = sqlite3_column_type(statement, 0);
  if (type == SQLITE_NULL) return AnyValue{"null", {}};
  // Gives the full 64-bit number, including those that Find turns away.
  if (type == SQLITE_INTEGER) return AnyValue{"integer", std::to_string(sqlite3_column_int64(statement, 0))};
  // Reals as SQLite's own text of them; text and blobs byte for byte.
  const void* data = type == SQLITE_BLOB ? sqlite3_column_blob(statement, 0) : sqlite3_column_text(statement, 0);
  // Asked for after the text, because reading a real as text converts it and the size must be that
  // of the converted form.
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
  // SQLite gives a null pointer for a blob of length zero, which becomes an empty string.
  std::string bytes = data != nullptr ? std::string(static_cast<const char*>(data), size) : std::string();
  const std::string_view kind = type == SQLITE_BLOB ? "blob" : type == SQLITE_FLOAT ? "real" : "text";
  return AnyValue{kind, std::move(bytes)};
}

// Expects a statement that is already bound and covered by the caller's StatementUse. These
// statements return no rows, so only SQLITE_DONE is success. The message is read at once, before
// another call on the connection replaces it.
bool SqlitePreferenceStore::RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return true;
  Log::Error("preferences: cannot ", what, " '", key, "' in ", path_, ": ", sqlite3_errmsg(db_.get()));
  return false;
}

bool SqlitePreferenceStore::Store(std::string_view key, const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return Put(key, std::string_view(*text));
  return Put(key, std::get<std::int32_t>(value));
}

bool SqlitePreferenceStore::StoreString(std::string_view key, std::string_view value) { return Put(key, value); }

// Stores all of the writes or none. They run in order inside one transaction, so the later of two
// writes to a key wins, and the batch is committed once instead of once per key.
bool SqlitePreferenceStore::StoreMany(std::span<const Write> writes) {
  // Also protects front() below, which needs at least one element.
  if (writes.empty()) return true;
  const std::string_view first = writes.front().key;  // names the batch in messages
  const auto rollback = [&] {
    // Autocommit is on only outside a transaction. Some errors, such as a full disk, can make
    // SQLite end the transaction itself, and a ROLLBACK would then fail and log a misleading
    // second error.
    if (sqlite3_get_autocommit(db_.get()) != 0) return;  // SQLite already rolled back
    const StatementUse use(rollback_.get());
    RunWrite(rollback_.get(), "roll back the batch with", first);
  };
  {
    // The inner block resets BEGIN before the first write runs.
    const StatementUse use(begin_.get());
    if (!RunWrite(begin_.get(), "begin a batch with", first)) return false;
  }
  for (const Write& write : writes) {
    const auto* number = std::get_if<std::int32_t>(&write.value);
    if (number != nullptr ? Put(write.key, *number) : Put(write.key, std::get<std::string_view>(write.value))) {
      continue;
    }
    rollback();
    return false;
  }
  const StatementUse use(commit_.get());
  if (RunWrite(commit_.get(), "commit the batch with", first)) return true;
  // A commit that fails, for instance on a lock, can leave the transaction open; without this the
  // next BEGIN would fail.
  rollback();
  return false;
}

bool SqlitePreferenceStore::Put(std::string_view key, std::int32_t value) {
  sqlite3_stmt* statement = store_.get();
  const StatementUse use(statement);
  int rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, value);
  if (rc != SQLITE_OK) {
    Log::Error("preferences: cannot bind '", key, "' in ", path_, ": ", sqlite3_errmsg(db_.get()));
    return false;
  }
  return RunWrite(statement, "write", key);
}

bool SqlitePreferenceStore::Put(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = store_.get();
  const StatementUse use(statement);
  int rc = BindText(statement, 1, key);
  // The value is bound without a copy as well, so the caller's bytes must last until RunWrite
  // returns.
  if (rc == SQLITE_OK) rc = BindText(statement, 2, value);
  if (rc != SQLITE_OK) {
    Log::Error("preferences: cannot bind '", key, "' in ", path_, ": ", sqlite3_errmsg(db_.get()));
    return false;
  }
  return RunWrite(statement, "write", key);
}

// Deleting a key that is not there also succeeds: the statement finishes having changed no row.
bool SqlitePreferenceStore::Erase(std::string_view key) {
  sqlite3_stmt* statement = erase_.get();
  const StatementUse use(statement);
  if (BindText(statement, 1, key) != SQLITE_OK) {
    Log::Error("preferences: cannot bind '", key, "' in ", path_, ": ", sqlite3_errmsg(db_.get()));
    return false;
  }
  return RunWrite(statement, "delete", key);
}

bool SqlitePreferenceStore::EraseAll() {
  const StatementUse use(eraseAll_.get());
  return RunWrite(eraseAll_.get(), "delete", "every key");
}

bool SqlitePreferenceStore::Flush() {
  // A passive checkpoint copies what it can from the WAL into the database without waiting for
  // readers or writers, so success does not mean the WAL is empty. Without a WAL it does nothing
  // and succeeds.
  const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  Log::Error("preferences: cannot checkpoint ", path_, ": ", sqlite3_errmsg(db_.get()));
  return false;
}

std::string SqlitePreferenceStore::JournalMode() const {
  std::string mode;
  if (QueryText(db_.get(), "PRAGMA journal_mode", mode) != SQLITE_OK) mode.clear();
  return mode;
}

// SQLite answers with a number: 2 for the FULL that Connect sets with a WAL, 3 for the EXTRA it
// sets without one. -1 means the level could not be read.
int SqlitePreferenceStore::SyncLevel() const {
  std::string text;
  int level = -1;
  if (QueryText(db_.get(), "PRAGMA synchronous", text) != SQLITE_OK ||
      std::from_chars(text.data(), text.data() + text.size(), level).ec != std::errc()) {
    return -1;
  }
  return level;
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  std::vector<std::string> keys;
  sqlite3_stmt* raw = nullptr;
  // Keys compare byte by byte, so "B" sorts before "a". Unlike the lookups, this statement is
  // compiled for each call.
  if (sqlite3_prepare_v2(db_.get(), "SELECT key FROM preferences ORDER BY key", -1, &raw, nullptr) != SQLITE_OK) {
    Log::Error("preferences: cannot list the keys of ", path_, ": ", sqlite3_errmsg(db_.get()));
    return keys;
  }
  // Takes ownership, so the statement is finalized on every way out.
  const Statement statement(raw);
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(raw, 0);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(raw, 0));
    if (text != nullptr) keys.emplace_back(reinterpret_cast<const char*>(text), size);
  }
  return keys;
}

// More thorough than the quick check at opening, as it also compares indexes with their tables. A
// sound database gives the single row "ok"; otherwise each row describes a problem, and report
// receives them one to a line.
bool SqlitePreferenceStore::CheckIntegrity(std::string* report) const {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
    if (report != nullptr) *report = sqlite3_errmsg(db_.get());
    return false;
  }
  const Statement statement(raw);
  std::string lines;
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (!lines.empty()) lines += '\n';
    if (const auto* text = sqlite3_column_text(raw, 0)) lines += reinterpret_cast<const char*>(text);
  }
  // If the check itself breaks off, the error replaces the rows gathered so far.
  if (rc != SQLITE_DONE) lines = sqlite3_errmsg(db_.get());
  const bool ok = rc == SQLITE_DONE && lines == "ok";
  if (report != nullptr) *report = std::move(lines);
  return ok;
}

}  // namespace engine
