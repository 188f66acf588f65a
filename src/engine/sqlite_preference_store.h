// Preferences in an SQLite database file, one row per key.
//
// Durability: every Set*/Delete* and every SetMany batch is one transaction,
// synced before it returns, so a write that returned true survives the
// process being killed and a power cut alike. The journal is a WAL with
// synchronous=FULL; where the file system refuses a WAL, SQLite's rollback
// journal with synchronous=EXTRA (FULL, plus a folder sync after each journal
// is removed, without which a power cut can undo the last commit). Save()
// checkpoints the WAL into the database file.
//
// Open(path): an absolute path as given, a relative name inside the data
// folder (see DataFolder). Creates the file and its folder if missing. The
// file is made owner-only (0600) before SQLite opens it and its journals take
// its mode; an existing file and journals lose any group and other access.
// The folder is synced whenever the store creates or moves a file in it. A
// file that is not a database or fails SQLite's quick check is logged,
// renamed to "<path>.corrupt" ("<path>.<n>.corrupt" if that is taken; its WAL
// moves along as "...corrupt-wal") and a fresh store starts in its place:
// player data is never deleted. Other failures (no permission, a full disk, a
// file another process holds locked) return null with the reason, and the
// caller falls back to memory.
//
// A failed read or write is logged with SQLite's message (keys only, never
// values); reads then yield the default. Rows this store did not write (other
// SQLite types, integers beyond 32 bits) read as absent; GetAny still reads
// them. Keys and values are arbitrary bytes, NULs included.
#pragma once

#include <memory>
#include <string>

#include "engine/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
  // Only Open can name it, so every store in use went through Open's checks.
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::unique_ptr<SqlitePreferenceStore> Open(std::string_view pathOrName,
                                                     std::string* error = nullptr);

  SqlitePreferenceStore(Token, std::string path, Database db);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::string& path() const { return path_; }
  bool IsPersistent() const override { return true; }
  // SQLite's full integrity check; false, with its report, on any problem.
  bool CheckIntegrity(std::string* report = nullptr) const;
  // What the connection runs with: "wal" or the fallback, and SQLite's
  // synchronous level (2 FULL, 3 EXTRA); empty and -1 when they cannot be read.
  std::string JournalMode() const;
  int SyncLevel() const;
  std::vector<std::string> Keys() const override;

 protected:
  std::optional<Value> Find(std::string_view key) const override;
  bool Store(std::string_view key, const Value& value) override;
  bool StoreString(std::string_view key, std::string_view value) override;
  bool StoreMany(std::span<const Write> writes) override;
  std::optional<AnyValue> FindAny(std::string_view key) const override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;
  bool Flush() override;

 private:
  // Opens and checks the file; returns the SQLite result code of the first failure.
  static int Connect(const std::string& path, Database& db, std::string& message);
  bool Prepare(std::string& message);
  // Binds and steps the find statement; the caller holds its use.
  int StepFind(std::string_view key) const;
  bool RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  bool Put(std::string_view key, std::int32_t value);
  bool Put(std::string_view key, std::string_view value);

  std::string path_;
  Database db_;  // declared before the statements so they are finalized before it closes
  Statement find_;
  Statement store_;
  Statement erase_;
  Statement eraseAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
};

}  // namespace engine
