/*
 * Checks the key-value preference stores, one in memory and one on SQLite, the static front door
 * that forwards to whichever store is installed, and the file helpers of the data folder. One
 * parameterised suite holds both stores to the same behaviour through their common interface. The
 * tests after it go below that interface and use damaged bytes, killed child processes, a file
 * size limit and permission bits to see what survives on disk. Temporary folders keep the files of
 * different tests apart. Some tests change process-wide state, such as the umask, the environment
 * or the fsync listener, so they count on running one at a time within the process.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/player_prefs.h"
#include "engine/preference_store.h"
#include "engine/sqlite_preference_store.h"

// Every fsync of this program comes here instead of the C library's, so a
// test can see which folders were synced; while nothing listens it only syncs.
std::vector<std::string>* g_syncedPaths = nullptr;

extern "C" int fsync(int fd) {
  if (g_syncedPaths != nullptr) {
    char path[4096];
    // The link under /proc/self/fd leads from a bare descriptor back to its path. readlink writes
    // no terminator, so the length has to come from n.
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    if (n > 0) g_syncedPaths->emplace_back(path, static_cast<std::size_t>(n));
  }
  // Goes straight to the kernel, since calling fsync by name would enter this function again. The
  // caller still gets the real result and errno.
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using engine::PreferenceStore;
using engine::SqlitePreferenceStore;

// Owns a fresh folder and removes it with its contents at the end. Copying is off because two
// owners would both delete it.
class TempFolder {
 public:
  TempFolder() {
    // A writable array and not a pointer to a literal, because mkdtemp replaces the X characters
    // in place.
    char name[] = "/tmp/meadow-prefs-XXXXXX";
    path_ = mkdtemp(name) != nullptr ? name : "";
  }
  ~TempFolder() {
    // The error_code form keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// A missing file reads as an empty string, so a caller that cares about the difference has to
// check for the file itself.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Uses EXPECT because ASSERT needs a function returning void. The test goes on after a failure
// here, so callers check for null before using the store.
std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const std::string& path) {
  std::string error;
  auto store = SqlitePreferenceStore::Open(path, &error);
  EXPECT_NE(store, nullptr) << error;
  return store;
}

// --- both stores -----------------------------------------------------------

struct StoreKind {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture and get the folder as an
  // argument.
  std::unique_ptr<PreferenceStore> (*make)(const TempFolder& dir);
};

class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    store_ = GetParam().make(dir_);
    ASSERT_NE(store_, nullptr);
  }
  // Declared before the store so that it is destroyed after it: the database is closed before its
  // folder is removed.
  TempFolder dir_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreTest, RoundTripsStringsAndIntegers) {
  PreferenceStore& store = *store_;
  // The length 10 is spelled out because the constructor would otherwise stop at the null and
  // store just "nul". The 5000-character value is there to outgrow a 4096-byte database page.
  const std::vector<std::string> strings = {"", "player one", "Grüße 🌼", std::string("nul\0inside", 10),
                                            std::string(5000, 'x')};
  for (std::size_t i = 0; i < strings.size(); ++i) {
    ASSERT_TRUE(store.SetString("s" + std::to_string(i), strings[i]));
  }
  const std::vector<std::int32_t> ints = {0, 1, -1, INT32_MIN, INT32_MAX};
  for (std::size_t i = 0; i < ints.size(); ++i) ASSERT_TRUE(store.SetInt("i" + std::to_string(i), ints[i]));
  ASSERT_TRUE(store.Save());

  // The fallbacks "?" and 7 are not among the stored values, so a lost key cannot pass for a found
  // one.
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(store.GetString("s" + std::to_string(i), "?"), strings[i]) << i;
  }
  for (std::size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(store.GetInt("i" + std::to_string(i), 7), ints[i]) << i;

  // Overwrites one key of each kind, to show that a second write replaces the first and does not
  // fail on the existing key.
  ASSERT_TRUE(store.SetInt("i0", 99));
  ASSERT_TRUE(store.SetString("s1", "renamed"));
  EXPECT_EQ(store.GetInt("i0"), 99);
  EXPECT_EQ(store.GetString("s1"), "renamed");
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(store.GetInt("missing", 42), 42);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetInt("missing"), 0);
}

TEST_P(PreferenceStoreTest, AKeyHoldsOneKindAndTheOtherReadsAsDefault) {
  PreferenceStore& store = *store_;
  ASSERT_TRUE(store.SetInt("IsMusicOn", 1));
  EXPECT_TRUE(store.HasKey("IsMusicOn"));
  EXPECT_EQ(store.GetString("IsMusicOn", "none"), "none");

  // Setting the other kind replaces the value rather than adding a second one.
  ASSERT_TRUE(store.SetString("IsMusicOn", "12"));
  EXPECT_EQ(store.GetInt("IsMusicOn", -5), -5) << "a numeric string is not parsed";
  EXPECT_EQ(store.GetString("IsMusicOn"), "12");
  ASSERT_TRUE(store.SetInt("IsMusicOn", 0));
  EXPECT_EQ(store.GetString("IsMusicOn", "none"), "none");
  // The fallback is 1, so getting 0 proves that a stored zero is not mistaken for an absent key.
  EXPECT_EQ(store.GetInt("IsMusicOn", 1), 0);
}

TEST_P(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
  PreferenceStore& store = *store_;
  ASSERT_TRUE(store.SetInt("a", 1));
  ASSERT_TRUE(store.SetString("b", "two"));
  ASSERT_TRUE(store.SetInt("c", 3));

  EXPECT_TRUE(store.DeleteKey("a"));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_TRUE(store.HasKey("b"));
  EXPECT_TRUE(store.DeleteKey("a")) << "deleting an absent key succeeds";

  EXPECT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  ASSERT_TRUE(store.SetInt("c", 4)) << "the store stays usable";
  EXPECT_EQ(store.GetInt("c"), 4);
}

TEST_P(PreferenceStoreTest, SqlLookingKeysAndValuesAreStoredVerbatim) {
  PreferenceStore& store = *store_;
  const std::vector<std::string> texts = {
      "'; DROP TABLE preferences; --",   "a' OR '1'='1", "\"quoted\"", "%", "_", "?1",
      "x'); DELETE FROM preferences; --"};
  for (const auto& text : texts) ASSERT_TRUE(store.SetString(text, text + " value"));
  ASSERT_TRUE(store.SetInt("plain", 5));
  for (const auto& text : texts) EXPECT_EQ(store.GetString(text), text + " value") << text;
  EXPECT_EQ(store.GetInt("plain"), 5);
  EXPECT_FALSE(store.HasKey("a")) << "no pattern matching on keys";
  // "%" and "_" are wildcards in SQL LIKE. If the key were used as a pattern, deleting "%" would
  // empty the store, so "_" and "plain" must both survive.
  ASSERT_TRUE(store.DeleteKey("%"));
  EXPECT_TRUE(store.HasKey("_"));
  EXPECT_EQ(store.GetInt("plain"), 5);
}

TEST_P(PreferenceStoreTest, ABatchWritesEveryKeyOfItsOwnKind) {
  PreferenceStore& store = *store_;
  // Both keys start with the other kind than the batch gives them, so the batch has to replace
  // kinds as well as values.
  ASSERT_TRUE(store.SetString("Timerc", "was text"));
  ASSERT_TRUE(store.SetInt("Name", 4));
  // Kept in a named variable so that the view made from it below stays valid for the whole SetMany
  // call.
  const std::string longText(3000, 'z');
  const PreferenceStore::Write writes[] = {
      {"Timerl", std::string_view("2024-01-01 10:00:00 +0100")},
      {"Timerc", 95},
      {"Name", std::string_view(longText)},
      {"Timerl", std::string_view("later in the batch wins")},
  };
  ASSERT_TRUE(store.SetMany(writes));
  EXPECT_EQ(store.GetString("Timerl"), "later in the batch wins");
  EXPECT_EQ(store.GetInt("Timerc", -1), 95);
  EXPECT_EQ(store.GetString("Timerc", "none"), "none") << "the kind was replaced";
  EXPECT_EQ(store.GetString("Name"), longText);
  EXPECT_TRUE(store.SetMany({})) << "an empty batch changes nothing and succeeds";
  ASSERT_TRUE(store.SetInt("after", 1)) << "the store takes single writes again";
  EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_P(PreferenceStoreTest, GetAnyReadsEitherKindAsBytes) {
  PreferenceStore& store = *store_;
  ASSERT_TRUE(store.SetInt("count", -42));
  ASSERT_TRUE(store.SetString("name", std::string("a\0b", 3)));
  const auto count = store.GetAny("count");
  ASSERT_TRUE(count);
  // Both stores use SQLite's own type names for the kinds. An integer comes back as its decimal
  // text, so -42 is three bytes.
  EXPECT_EQ(count->kind, "integer");
  EXPECT_EQ(count->bytes, "-42");
  const auto name = store.GetAny("name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->kind, "text");
  EXPECT_EQ(name->bytes, std::string("a\0b", 3));
  EXPECT_FALSE(store.GetAny("missing"));
}

// The name at the end becomes part of the test's name, as in DeleteKeyAndDeleteAll/Sqlite, so
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    ::testing::Values(StoreKind{"Memory",
                                [](const TempFolder&) -> std::unique_ptr<PreferenceStore> {
                                  return std::make_unique<engine::MemoryPreferenceStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const TempFolder& dir) -> std::unique_ptr<PreferenceStore> {
                                  return SqlitePreferenceStore::Open(dir / "prefs.db");
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& param) { return std::string(param.param.name); });

// --- on disk ---------------------------------------------------------------

TEST(SqlitePreferenceStore, PersistsAcrossReopenInAFolderItCreates) {
  TempFolder dir;
  const std::string path = dir / "nested/deeper/prefs.db";
  {
    // The inner scope closes this store before the path is opened again, so the values checked
    // afterwards have to come from disk.
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("LastLevel", 12));
    ASSERT_TRUE(store->SetString("Name", "Bea"));
    ASSERT_TRUE(store->SetInt("Gone", 1));
    ASSERT_TRUE(store->DeleteKey("Gone"));
  }
  struct stat info {};
  // Looks at the outermost new folder, since code that creates several levels could easily give
  // the strict mode to the last one alone.
  ASSERT_EQ(stat((dir / "nested").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  auto store = OpenOrFail(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("LastLevel"), 12);
  EXPECT_EQ(store->GetString("Name"), "Bea");
  EXPECT_FALSE(store->HasKey("Gone"));
  EXPECT_EQ(store->path(), path);
}

// Builds junk that is the same on every run, so a test can compare it byte for byte. Lines are
// added until there is enough, then the text is cut to the exact size; the changing number keeps
// the lines from being identical.
std::string Garbage(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; bytes.size() < size; ++i)
    bytes += "not a database " + std::to_string(i * 7919) + "\n";
  bytes.resize(size);
  return bytes;
}

struct Damage {
  const char* name;
  void (*apply)(const std::string& path);
};

class DamagedFileTest : public ::testing::TestWithParam<Damage> {};

// Damages a filled store, then opens it twice with different bad contents. The first bad file must
// end up at ".corrupt" and the second at ".2.corrupt", because the first name is taken by then.
TEST_P(DamagedFileTest, IsLoggedKeptAsideAndAFreshStoreStarts) {
  TempFolder dir;
  const std::string path = dir / "prefs.db";
  {
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    // 300 values of 200 bytes are about 60,000 bytes, so the database covers many pages and the
    // page-level damage has something to hit.
    for (int i = 0; i < 300; ++i)
      ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(200, 'v')));
  }
  GetParam().apply(path);
  const std::string first = ReadBytes(path);
  const std::string second = Garbage(5000);

  for (const auto& [damaged, aside] :
       {std::pair{first, path + ".corrupt"}, std::pair{second, path + ".2.corrupt"}}) {
    // In the first round this writes back what is already there. In the second it overwrites the
    // fresh store, which was closed when the first round's scope ended.
    WriteBytes(path, damaged);
    LogCapture log;
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged")) << aside;
    EXPECT_TRUE(log.Contains(aside));
    EXPECT_EQ(ReadBytes(aside), damaged) << "the player's file is kept byte for byte";
    // Nothing is carried over from the damaged file, even where some of its rows might still be
    // readable.
    EXPECT_FALSE(store->HasKey("key1"));
    ASSERT_TRUE(store->SetInt("fresh", 1));
    EXPECT_EQ(store->GetInt("fresh"), 1);
  }
  EXPECT_EQ(ReadBytes(path + ".corrupt"), first) << "a later damage does not replace an earlier copy";
  auto reopened = OpenOrFail(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("fresh"), 1) << "the fresh store is a real one";
}

INSTANTIATE_TEST_SUITE_P(
    SqlitePreferenceStore, DamagedFileTest,
    ::testing::Values(Damage{"GarbageBytes",
                             [](const std::string& path) { WriteBytes(path, Garbage(20000)); }},
                      Damage{"GarbagePagesBehindAValidHeader",
                             [](const std::string& path) {
                               std::string bytes = ReadBytes(path);
                               // The file must reach past its second page, or there would be
                               // little left to spoil behind the first one.
                               ASSERT_GT(bytes.size(), 8192u);
                               // Leaves the first 4096-byte page whole, with the file header in
                               // it, and replaces everything after it at the same length. The file
                               // still looks like a database until its deeper pages are read.
                               const std::string junk = Garbage(bytes.size() - 4096);
                               bytes.replace(4096, junk.size(), junk);
                               WriteBytes(path, bytes);
                             }},
                      // Every tree readable, only a page no tree reaches: the
                      // quick check's report is the one sign.
                      Damage{"APageNothingReaches",
                             [](const std::string& path) {
                               std::string bytes = ReadBytes(path);
                               ASSERT_EQ(bytes.size() % 4096, 0u);
                               // The header keeps the page count at byte 28 as four bytes, highest
                               // first. Raising it by one to match the appended zero page keeps
                               // header and file size in agreement: 20 pages become 21, stored as
                               // 0, 0, 0, 21. Without this the extra page would not count as part
                               // of the database.
                               const std::uint32_t pages =
                                   static_cast<std::uint32_t>(bytes.size() / 4096) + 1;
                               for (int i = 0; i < 4; ++i)
                                 bytes[28 + i] = static_cast<char>(pages >> (24 - 8 * i));
                               bytes.append(4096, '\0');
                               WriteBytes(path, bytes);
                             }}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST(SqlitePreferenceStore, AFileItCannotOpenIsReportedAndLeftAlone) {
  TempFolder dir;
  const std::string path = dir / "prefs.db";
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);  // a folder where the file should be
  LogCapture log;
  std::string error;
  EXPECT_EQ(SqlitePreferenceStore::Open(path, &error), nullptr);
  // Both the returned error and the log must name the path, so that whichever one is seen says
  // which file is meant.
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(log.Contains(LogLevel::Error, path));
  EXPECT_TRUE(fs::is_directory(path));
  // Being unable to open something is not the same as damage, so nothing may be moved aside.
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

// What the writer in the child puts in slot i % kSlots: long enough for some
// values to spill onto overflow pages, and checkable for tearing.
constexpr int kSlots = 64;
// Keys repeat after 64 rounds, so the writer keeps replacing old values and does not only add new
// rows.
std::string SlotKey(int i) { return "slot" + std::to_string(i % kSlots); }
// The value can be worked out from i alone, so the parent can check what the child wrote. For i =
// 7 it is "v7:" and 3300 times 'h': 300 + (7 % 5) * 1500 letters, the letter being 'a' + 7.
// Lengths cycle through 300, 1800, 3300, 4800 and 6300.
std::string SlotValue(int i) {
  std::string value = "v" + std::to_string(i) + ":";
  value.append(static_cast<std::size_t>(300 + (i % 5) * 1500), static_cast<char>('a' + i % 26));
  return value;
}

TEST(SqlitePreferenceStore, SurvivesAWriterKilledInTheMiddleOfWriting) {
  TempFolder dir;
  const std::string path = dir / "prefs.db";
  int progress[2];
  ASSERT_EQ(pipe(progress), 0);
  // Forked before any store is open, because a SQLite connection must not be carried across a
  // fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(progress[0]);
    auto store = SqlitePreferenceStore::Open(path);
    // _exit skips the exit handlers and buffered output inherited from the test program. The codes
    // 2, 3 and 4 tell a failed open, a failed store write and a failed pipe write apart in the
    // message below.
    if (store == nullptr) _exit(2);
    for (int i = 0;; ++i) {
      if (!store->SetString(SlotKey(i), SlotValue(i)) || !store->SetInt("counter", i)) _exit(3);
      // Sent only after both writes of the round have returned, so each byte the parent reads
      // stands for a finished round.
      const char tick = 1;
      if (write(progress[1], &tick, 1) != 1) _exit(4);
    }
  }
  // The parent has to drop its own write end, or read would never report the end of the pipe if
  // the child stopped early, and the loop below would hang.
  close(progress[1]);
  int seen = 0;
  char ticks[256];
  // 400 rounds pass over the 64 slots more than six times. One read can return several ticks, so
  // seen may end up above 400.
  while (seen < 400) {
    const ssize_t n = read(progress[0], ticks, sizeof ticks);
    if (n <= 0) break;
    seen += static_cast<int>(n);
  }
  // SIGKILL cannot be caught, so no destructor closes the database and the next open has to
  // recover from whatever is on disk.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(progress[0]);
  ASSERT_GE(seen, 400) << "writer stopped early, exit code " << WEXITSTATUS(status);
  // Makes sure the writer was really stopped by the signal and had not ended by itself, which
  // would make the rest prove little.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  LogCapture log;
  auto store = OpenOrFail(path);
  ASSERT_NE(store, nullptr);
  // What a killed writer leaves behind is normal for the journal to sort out and must not be taken
  // for damage.
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
  std::string report;
  EXPECT_TRUE(store->CheckIntegrity(&report)) << report;

  // Each tick followed two complete writes; the kill may have landed between
  // the slot write of the next round and its counter write.
  const int counter = store->GetInt("counter", -1);
  // Rounds count from 0, so after seen ticks the rounds up to seen - 1 are complete. The child may
  // have gone further before the kill.
  EXPECT_GE(counter, seen - 1);
  for (int slot = 0; slot < kSlots; ++slot) {
    // Steps back from counter to the last round that used this slot. With counter 405 and slot 30
    // the difference 375 leaves 55, and 405 - 55 = 350, which is 30 modulo 64. The added kSlots
    // keeps the remainder from going negative if slot is larger than counter.
    const int last = counter - ((counter - slot) % kSlots + kSlots) % kSlots;  // latest i <= counter in slot
    const std::string value = store->GetString(SlotKey(slot), "<absent>");
    // The one slot allowed to be a round ahead: with counter 405, slot 22 may already hold the
    // value of round 406. It must be that whole value or the older whole one, never a mix.
    if (slot == (counter + 1) % kSlots && value == SlotValue(counter + 1)) continue;
    EXPECT_EQ(value, SlotValue(last)) << "slot " << slot << " counter " << counter;
  }
  EXPECT_TRUE(store->SetInt("after", 1));
}

TEST(SqlitePreferenceStore, RowsOfOtherKindsReadAsAbsentButGetAnyKeepsTheirBytes) {
  TempFolder dir;
  auto store = OpenOrFail(dir / "prefs.db");
  ASSERT_NE(store, nullptr);
  sqlite3* raw = nullptr;
  // A second, direct connection puts in rows that the store's own setters cannot write.
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw,
                         "INSERT INTO preferences VALUES ('blob', x'7b00ff'), ('real', 2.5), "
                         "('wide', 5000000000), ('null', NULL)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  struct Case {
    const char* key;
    const char* kind;
    std::string bytes;
  };
  // "wide" has an integer kind but does not fit in 32 bits, so it counts as absent like the
  // others. The blob's length is given because it contains a null byte. The SQL NULL row gives
  // empty bytes, yet GetAny still returns a result for it, unlike for a missing key.
  const Case cases[] = {
      {"blob", "blob", std::string("{\0\xff", 3)},
      {"real", "real", "2.5"},
      {"wide", "integer", "5000000000"},
      {"null", "null", ""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(store->HasKey(c.key)) << c.key;
    EXPECT_EQ(store->GetString(c.key, "?"), "?") << c.key;
    const auto any = store->GetAny(c.key);
    ASSERT_TRUE(any) << c.key;
    EXPECT_EQ(any->kind, c.kind) << c.key;
    EXPECT_EQ(any->bytes, c.bytes) << c.key;
  }
}

// Lowers the limit on file sizes for its life, so writes that grow a file fail
// the way they do on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // a failed write instead of a killed process
    rlimit lower = saved_;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may raise
    // the soft one again without special rights.
    lower.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    // The limit goes back up before the signal handler does; the other way round, a write in
    // between could still kill the process.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(SqlitePreferenceStore, ABatchThatCannotBeWrittenWholeWritesNothing) {
  TempFolder dir;
  const std::string path = dir / "prefs.db";
  auto store = OpenOrFail(path);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetString("Timerl", "old time"));
  ASSERT_TRUE(store->SetInt("Timerc", 100));
  ASSERT_TRUE(store->Save());  // the next writes start the WAL over, so only a big one grows a file
  const std::string big(1 << 20, 'b');
  // The two small writes come before the big one, so they are already part of the transaction when
  // it fails and have to be undone with it.
  const PreferenceStore::Write writes[] = {
      {"Timerl", std::string_view("new time")}, {"Timerc", 40}, {"Big", std::string_view(big)}};
  {
    const auto size = [](const std::string& file) {
      std::error_code ec;
      // A file that does not exist counts as size 0, as the -wal file may.
      const auto bytes = fs::file_size(file, ec);
      return ec ? 0 : bytes;
    };
    // Leaves 64 KiB of growth above the larger of the two files, which is far too little for the 1
    // MiB value wherever SQLite puts it.
    FileSizeLimit limit(std::max(size(path), size(path + "-wal")) + 64 * 1024);
    LogCapture log;
    EXPECT_FALSE(store->SetMany(writes));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Timerl")) << "the batch is named by its first key";
  }
  // The limit ended with the block above. The old values must be readable through the same store,
  // without reopening it.
  EXPECT_EQ(store->GetString("Timerl"), "old time");
  EXPECT_EQ(store->GetInt("Timerc"), 100);
  EXPECT_FALSE(store->HasKey("Big"));
  // Also shows that the failed transaction was really closed, since one left open would get in the
  // way of the next batch.
  ASSERT_TRUE(store->SetMany(writes)) << "room again: the same batch goes through";
  EXPECT_EQ(store->GetString("Timerl"), "new time");
  EXPECT_EQ(store->GetString("Big").size(), big.size());
  std::string report;
  EXPECT_TRUE(store->CheckIntegrity(&report)) << report;
}

TEST(SqlitePreferenceStore, ABatchOutlivesAKilledWriterWholeOrNotAtAll) {
  TempFolder dir;
  const std::string path = dir / "prefs.db";
  int progress[2];
  ASSERT_EQ(pipe(progress), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(progress[0]);
    auto store = SqlitePreferenceStore::Open(path);
    if (store == nullptr) _exit(2);
    for (int i = 0;; ++i) {
      const std::string text = SlotValue(i);
      // The same number goes in first as "a" and last as "b", with a long text between them, so a
      // batch cut off anywhere would leave the three keys in disagreement.
      const PreferenceStore::Write writes[] = {{"a", i}, {"text", std::string_view(text)}, {"b", i}};
      if (!store->SetMany(writes)) _exit(3);
      const char tick = 1;
      if (write(progress[1], &tick, 1) != 1) _exit(4);
    }
  }
  close(progress[1]);
  int seen = 0;
  char ticks[256];
  while (seen < 200) {
    const ssize_t n = read(progress[0], ticks, sizeof ticks);
    if (n <= 0) break;
    seen += static_cast<int>(n);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(progress[0]);
  ASSERT_GE(seen, 200) << "writer stopped early, exit code " << WEXITSTATUS(status);

  auto store = OpenOrFail(path);
  ASSERT_NE(store, nullptr);
  const int a = store->GetInt("a", -1);
  // The child may have finished more batches than were counted, so a is only bounded from below.
  // The text and b are then checked against a itself, not against seen.
  EXPECT_GE(a, seen - 1);
  EXPECT_EQ(store->GetString("text"), SlotValue(a));
  EXPECT_EQ(store->GetInt("b", -1), a);
}

TEST(SqlitePreferenceStore, SyncsEveryCommitToDisk) {
  TempFolder dir;
  const std::string path = dir / "prefs.db";
  // WAL mode is remembered in the database file, but the sync level belongs to the connection, so
  // the store has to set it again on every open.
  for (const char* when : {"created", "reopened"}) {
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->JournalMode(), "wal") << when;
    EXPECT_EQ(store->SyncLevel(), 2) << when << ": FULL, so a power cut loses no returned write";
    ASSERT_TRUE(store->SetInt("k", 1));
  }
}

// Permission bits, or -1 when the file is missing.
int ModeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

TEST(SqlitePreferenceStore, TheFileAndItsJournalsAreOwnerOnly) {
  struct Case {
    const char* name;
    void (*before)(const std::string& path);
  };
  const Case cases[] = {
      {"a first start", [](const std::string&) {}},
      {"a file an older version left readable",
       [](const std::string& path) {
         { OpenOrFail(path)->SetInt("old", 1); }
         // The results of chmod are ignored because SQLite normally deletes the two side files
         // when the last connection closes, so they may not be there.
         for (const char* suffix : {"", "-wal", "-shm"}) chmod((path + suffix).c_str(), 0644);
       }},
      {"a damaged file", [](const std::string& path) { WriteBytes(path, Garbage(8192)); }},
  };
  // A usual mask that lets group and others read. The 0600 found below must therefore come from
  // the store and not from a strict umask in the test's surroundings.
  const mode_t oldMask = umask(022);
  for (const Case& c : cases) {
    TempFolder dir;
    const std::string path = dir / "prefs.db";
    c.before(path);
    LogCapture log;
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr) << c.name;
    ASSERT_TRUE(store->SetString("GameData", "{}"));
    // Checked while the store is open and has been written to, since that is when the side files
    // exist. ModeOf gives -1 for a missing one, which fails the check as well.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(ModeOf(path + suffix), 0600) << c.name << ": prefs.db" << suffix;
    }
  }
  umask(oldMask);
}

// --- folder syncs ------------------------------------------------------------

// Records the paths fsync is called on while it lives.
class SyncRecorder {
 public:
  // There is one global listener, so only one recorder may live at a time: a second would take
  // over the first one's place, and its end would stop the recording for both.
  SyncRecorder() { g_syncedPaths = &paths_; }
  ~SyncRecorder() { g_syncedPaths = nullptr; }
  SyncRecorder(const SyncRecorder&) = delete;
  SyncRecorder& operator=(const SyncRecorder&) = delete;
  bool Synced(const std::string& path) const {
    // Compares text with what /proc reports, so the path must be absolute and have no trailing
    // slash.
    return std::find(paths_.begin(), paths_.end(), path) != paths_.end();
  }

 private:
  std::vector<std::string> paths_;
};

// Syncing a file does not make its name in the folder durable. After a power cut a new, renamed or
// removed entry can be undone unless the folder itself was synced, so each change lists the
// folders whose entries it alters.
TEST(FolderSync, EveryFolderThatGainsOrLosesAFileIsSynced) {
  struct Case {
    const char* name;
    bool (*change)(const std::string& root);
    std::vector<std::string> folders;  // relative to root; "" is root itself
  };
  // In the first case the root gains "data", "data" gains "saves" and "saves" gains the file, so
  // three folders are due. Where the folder already exists, as for the plain overwrite, it is the
  // root alone.
  const Case cases[] = {
      {"an atomic write into new folders",
       [](const std::string& root) { return DataFolder::WriteFileAtomic(root + "/data/saves/slot.bin", "x"); },
       {"", "data", "data/saves"}},
      {"an atomic write over a file",
       [](const std::string& root) { return DataFolder::WriteFileAtomic(root + "/slot.bin", "x"); }, {""}},
      {"a removed file", [](const std::string& root) { return DataFolder::RemoveFile(root + "/old.bin"); }, {""}},
      {"a new store in a new folder",
       [](const std::string& root) { return SqlitePreferenceStore::Open(root + "/data/prefs.db") != nullptr; },
       {"", "data"}},
      {"a damaged store moved aside",
       [](const std::string& root) {
         // Prepares the damage inside the change itself. The expected sync then comes from moving
         // the bad file aside and creating the new one in the same folder.
         WriteBytes(root + "/prefs.db", Garbage(8192));
         return SqlitePreferenceStore::Open(root + "/prefs.db") != nullptr;
       },
       {""}},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    WriteBytes(dir / "old.bin", "old");
    WriteBytes(dir / "slot.bin", "old");
    LogCapture log;
    // Started after the starting files are written, so that only the change under test is
    // recorded.
    SyncRecorder recorder;
    ASSERT_TRUE(c.change(dir.path())) << c.name;
    for (const std::string& folder : c.folders) {
      const std::string path = folder.empty() ? dir.path() : dir / folder;
      EXPECT_TRUE(recorder.Synced(path)) << c.name << ": " << path;
    }
  }
  TempFolder dir;
  LogCapture log;
  EXPECT_TRUE(DataFolder::RemoveFile(dir / "never-there.bin")) << "nothing to remove is no failure";
  EXPECT_TRUE(log.messages().empty());
}

// --- front door --------------------------------------------------------------

TEST(PlayerPrefs, UsesMemoryUntilAStoreIsInstalled) {
  // The front door is static, so an earlier test may have left a store or values behind.
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusicOn", 1), 1);
  ASSERT_TRUE(PlayerPrefs::SetInt("IsMusicOn", 0));
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusicOn", 1), 0);

  // Passed by reference and still owned by the test. By the time it is destroyed, the front door
  // has long been switched to another store.
  engine::MemoryPreferenceStore borrowed;
  PlayerPrefs::Use(borrowed);
  EXPECT_FALSE(PlayerPrefs::HasKey("IsMusicOn")) << "the installed store, not the internal one";
  ASSERT_TRUE(PlayerPrefs::SetString("Name", "Bea"));
  EXPECT_EQ(borrowed.GetString("Name"), "Bea");

  auto owned = std::make_unique<engine::MemoryPreferenceStore>();
  // Taken before the move, which leaves the unique_ptr empty.
  auto* ownedView = owned.get();
  PlayerPrefs::Use(std::move(owned));
  ASSERT_TRUE(PlayerPrefs::SetInt("Level", 3));
  EXPECT_EQ(ownedView->GetInt("Level"), 3);
  EXPECT_EQ(&PlayerPrefs::Store(), ownedView);

  PlayerPrefs::Reset();
  EXPECT_FALSE(PlayerPrefs::HasKey("IsMusicOn")) << "reset starts from nothing";
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  // Reset lets go of a borrowed store without clearing it.
  EXPECT_EQ(borrowed.GetString("Name"), "Bea");
}

// --- data folder -------------------------------------------------------------

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataFolder::Path();
    // The folder "data" does not exist yet, so the first write of a test also has to create it.
    DataFolder::SetPath(dir_.path() + "/data");
  }
  void TearDown() override { DataFolder::SetPath(saved_); }
  TempFolder dir_;
  std::string saved_;
};

// No value means the variable is removed, which is different from setting it to an empty string.
// The cases below need both.
void SetEnv(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

std::optional<std::string> GetEnv(const char* name) {
  const char* value = std::getenv(name);
  // Copied into a string at once, because a later setenv may invalidate the pointer getenv
  // returned.
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

TEST_F(DataFolderTest, DefaultComesFromXdgDataHomeThenHome) {
  const auto xdg = GetEnv("XDG_DATA_HOME");
  const auto home = GetEnv("HOME");
  SetEnv("HOME", "/home/bea");
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  };
  // Only an absolute XDG_DATA_HOME is used. Relative, empty and unset ones all fall back to the
  // folder under HOME.
  for (const Case& c : {Case{"/xdg/data", "/xdg/data/meadow-mayhem"},
                        Case{"relative/data", "/home/bea/.local/share/meadow-mayhem"},
                        Case{"", "/home/bea/.local/share/meadow-mayhem"},
                        Case{std::nullopt, "/home/bea/.local/share/meadow-mayhem"}}) {
    SetEnv("XDG_DATA_HOME", c.xdg);
    // An empty path goes back to the default, which is how each case gets its changed environment
    // looked at.
    DataFolder::SetPath("");
    EXPECT_EQ(DataFolder::Path(), c.expected) << c.xdg.value_or("(unset)");
  }
  SetEnv("XDG_DATA_HOME", xdg);
  SetEnv("HOME", home);

  // Trailing slashes are dropped, so joined names do not get a double one, and a relative path is
  // resolved against the current folder.
  DataFolder::SetPath("/var/games/meadow//");
  EXPECT_EQ(DataFolder::Path(), "/var/games/meadow");
  DataFolder::SetPath("saves");
  EXPECT_EQ(DataFolder::Path(), (fs::current_path() / "saves").string());
}

TEST_F(DataFolderTest, FilePathJoinsNamesAndRefusesOnesThatLeaveTheFolder) {
  const std::string root = DataFolder::Path();
  EXPECT_EQ(DataFolder::FilePath("progress.bin"), root + "/progress.bin");
  EXPECT_EQ(DataFolder::FilePath("saves/slot1.bin"), root + "/saves/slot1.bin");
  // Only a whole ".." part leads out of the folder; a name that merely begins with two dots is an
  // ordinary one.
  EXPECT_EQ(DataFolder::FilePath("..hidden"), root + "/..hidden");

  LogCapture log;
  // Covers an empty name, an absolute one, ".." at the start and in the middle, empty and "."
  // parts, and a trailing slash. The last one holds a null byte, at which a C call would cut the
  // name down to "a".
  const std::vector<std::string> refused = {"",     "/etc/passwd", "..", "../x", "saves/../../x",
                                            "a//b", "./a",         "a/", "a/.",  std::string("a\0b", 3)};
  for (const auto& bad : refused) {
    EXPECT_EQ(DataFolder::FilePath(bad), std::nullopt) << bad;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
  EXPECT_EQ(DataFolder::Resolve("/abs/file"), "/abs/file") << "absolute paths are the caller's";
}

TEST_F(DataFolderTest, WriteFileAtomicReplacesWholeFilesWithTheirMode) {
  // The length 11 is needed because the first byte is null; without it the string would be empty.
  const std::string bytes("\x00\x01progress\xff", 11);
  ASSERT_TRUE(DataFolder::WriteFileAtomic("secret.key", bytes, 0600));
  const std::string file = DataFolder::Path() + "/secret.key";
  struct stat info {};
  ASSERT_EQ(stat(DataFolder::Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u) << "the folder is created owner-only";
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // This mask would turn 0644 into 0600 if the mode were only handed to open, so the write has to
  // set it explicitly.
  const mode_t oldMask = umask(0077);
  ASSERT_TRUE(DataFolder::WriteFileAtomic("secret.key", "second", 0644));
  umask(oldMask);
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u) << "the asked mode, whatever the umask";

  const auto read = DataFolder::ReadFile("secret.key");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(*read.bytes, "second");
  ASSERT_TRUE(DataFolder::WriteFileAtomic(file, bytes)) << "an absolute path works as well";
  EXPECT_EQ(DataFolder::ReadFile(file).bytes, bytes);

  std::vector<std::string> names;
  // One entry is expected although the file was written three times: each write must replace it
  // and clean up whatever it used on the way.
  for (const auto& entry : fs::directory_iterator(DataFolder::Path()))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"secret.key"}) << "no temp file is left behind";
}

TEST_F(DataFolderTest, FailuresComeBackAsValues) {
  LogCapture log;
  const auto missing = DataFolder::ReadFile("never-written.bin");
  EXPECT_FALSE(missing);
  // A file that is not there sets missing and leaves error empty, so callers can tell a first run
  // from a real failure, which does the reverse further down.
  EXPECT_TRUE(missing.missing);
  EXPECT_EQ(missing.error, "");
  EXPECT_TRUE(log.messages().empty()) << "a first run is not an error";

  std::string error;
  EXPECT_FALSE(DataFolder::WriteFileAtomic("../escape.bin", "x", 0600, &error));
  EXPECT_FALSE(error.empty());
  // The data folder lies directly inside dir_, so this is where "../escape.bin" would have landed.
  EXPECT_FALSE(fs::exists(dir_ / "escape.bin"));

  // A file where a folder should be.
  ASSERT_TRUE(DataFolder::WriteFileAtomic("plain", "x"));
  error.clear();
  // "plain" is a file by now, so the folder needed for inner.bin cannot be created.
  EXPECT_FALSE(DataFolder::WriteFileAtomic("plain/inner.bin", "x", 0600, &error));
  EXPECT_NE(error.find("plain"), std::string::npos) << error;
  // A folder exists but cannot be read as a file, which gives a read failure without relying on
  // permissions that root would bypass.
  const auto unreadable = DataFolder::ReadFile(DataFolder::Path());
  EXPECT_FALSE(unreadable);
  EXPECT_FALSE(unreadable.missing);
  EXPECT_FALSE(unreadable.error.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, DataFolder::Path()));
}

}  // namespace
