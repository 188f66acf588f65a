/*
 * Tests turning plain structs into JSON text and back, with member lists declared through a macro.
 * Three ways of reading are compared: one builds a fresh record, one overwrites an existing record
 * entirely or not at all, and a lenient one keeps what fits and names what it skipped. Most tests
 * start from the same filled record, so a member wrongly changed or reset shows up in a plain
 * comparison. The nesting cap is checked here for records and again for asset files loaded from
 * disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace {

using engine::JsonRecord;

// Written as its number. The 8-bit underlying type sets the range accepted on reading, which is
// why 300 and -1 are refused below.
enum class Mode : std::uint8_t { Easy, Hard = 7 };

// The initialisers are part of the behaviour under test: {"stars":9} read as a new Level keeps
// best at 0.5 and locked at true.
struct Level {
  int stars = 0;
  float best = 0.5f;
  bool locked = true;
  bool operator==(const Level&) const = default;
};
MEADOW_JSON_RECORD(Level, stars, best, locked)

// Members deliberately out of alphabetical order.
struct Progress {
  std::string name = "player";
  int zeta = 1;
  int alpha = 2;
  Mode mode = Mode::Easy;
  Level current;
  std::vector<Level> levels;
  std::vector<int> scores;
  std::vector<std::string> tags;
  bool operator==(const Progress&) const = default;
};
MEADOW_JSON_RECORD(Progress, name, zeta, alpha, mode, current, levels, scores, tags)

struct Empty {};
// An empty member list is allowed and is written as {}.
MEADOW_JSON_RECORD(Empty)

Progress Filled() {
  // Every member differs from its default, so one that is dropped or reset cannot go unnoticed.
  // The values also reach for edges: quotes inside text, the largest int, a tiny negative float, a
  // default element and an empty string.
  Progress p;
  p.name = "Bea \"the\" Bee";
  p.zeta = -3;
  p.alpha = 2147483647;
  p.mode = Mode::Hard;
  p.current = {4, 0.1f, false};
  p.levels = {{1, 2.25f, false}, {}, {3, -1e-7f, true}};
  p.scores = {0, -1, 99};
  p.tags = {"", "daily"};
  return p;
}

TEST(JsonRecord, WritesCompactTextInDeclarationOrder) {
  EXPECT_EQ(JsonRecord::ToJson(Progress{}),
            R"({"name":"player","zeta":1,"alpha":2,"mode":0,"current":{"stars":0,"best":0.5,"locked":true},)"
            R"("levels":[],"scores":[],"tags":[]})");
  Level level;
  level.best = 0.1f;
  EXPECT_EQ(JsonRecord::ToJson(level), R"({"stars":0,"best":0.1,"locked":true})")
      << "floats in shortest form";
  level.best = NAN;
  // JSON has no NaN, so null is written in its place.
  EXPECT_EQ(JsonRecord::ToJson(level), R"({"stars":0,"best":null,"locked":true})");
  EXPECT_EQ(JsonRecord::ToJson(Empty{}), "{}");

  Progress bad;
  // Neither byte can occur in valid UTF-8; writing must replace them and not throw.
  bad.name = "\xff\xfe";
  std::string text;
  EXPECT_NO_THROW(text = JsonRecord::ToJson(bad));
  EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos) << "invalid UTF-8 becomes U+FFFD";
}

TEST(JsonRecord, AppendingWritesTheTreesTextByteForByte) {
  // Escapes, control characters and valid multi-byte text, followed by several kinds of malformed
  // UTF-8 that both writers must replace in exactly the same way.
  const char* const names[] = {
      "plain", "tab\tnew\nline\r\b\f", "quote \" and \\", "\x01\x1f\x7f", "caf\xc3\xa9 \xf0\x9f\x90\x9d",
      "overlong \xc0\x80", "surrogate \xed\xa0\x80", "cut \xe2\x82", "past U+10FFFF \xf4\x90\x80\x80",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    Progress p = Filled();
    p.name = name;
    p.tags = {name, ""};
    nlohmann::ordered_json tree;
    // The reference text: the record is written into a JSON tree and dumped by the library, with
    // invalid UTF-8 replaced. AppendJson has to match it.
    engine::json_record_detail::Write(tree, p);
    // Text already in the buffer must survive, since AppendJson adds to the end.
    std::string text = "kept:";
    JsonRecord::AppendJson(p, text);
    EXPECT_EQ(text, "kept:" + tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  }
  // A buffer that already holds the text's size is written into, not regrown.
  std::string buffer;
  JsonRecord::AppendJson(Filled(), buffer);
  const char* storage = buffer.data();
  buffer.clear();
  JsonRecord::AppendJson(Filled(), buffer);
  // The second text is as long as the first and clear() leaves the capacity alone, so an unchanged
  // data pointer shows that nothing was reallocated.
  EXPECT_EQ(buffer.data(), storage);
}

TEST(JsonRecord, NestedRecordsAndVectorsRoundTrip) {
  const Progress original = Filled();
  std::string error;
  const auto back = JsonRecord::FromJson<Progress>(JsonRecord::ToJson(original), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, original);

  // The same functions serve nlohmann's own conversions, for both json kinds.
  const nlohmann::ordered_json ordered = original;
  EXPECT_EQ(ordered.get<Progress>(), original);
  // ordered_json keeps the order of insertion, so the first key is the first member written.
  EXPECT_EQ(ordered.begin().key(), "name");
  const nlohmann::json sorted = original;
  EXPECT_EQ(sorted.get<Progress>(), original);
  EXPECT_EQ(sorted.begin().key(), "alpha") << "plain json sorts its keys";
}

TEST(JsonRecord, MissingMembersKeepTheirValues) {
  std::string error;
  // 3.0 is accepted for an int because it has no fraction, unlike the 1.5 refused in a later test.
  // The unknown key is ignored, and the nested object changes only stars.
  const auto fresh =
      JsonRecord::FromJson<Progress>(R"({"alpha":3.0,"unknown":[1],"current":{"stars":5}})", &error);
  ASSERT_TRUE(fresh) << error;
  Progress expected;
  expected.alpha = 3;
  expected.current.stars = 5;
  EXPECT_EQ(*fresh, expected);

  // Overwrite leaves whatever the text does not mention, nested members too,
  // but a vector in the text replaces the whole vector.
  Progress record = Filled();
  ASSERT_TRUE(JsonRecord::FromJsonOverwrite(R"({"zeta":8,"current":{"locked":true},"levels":[{"stars":9}]})",
                                            record, &error))
      << error;
  Progress want = Filled();
  want.zeta = 8;
  want.current.locked = true;
  // The new element is built from Level's defaults, not from the element it replaces, whose best
  // was 2.25 and whose locked was false.
  want.levels = {Level{9, 0.5f, true}};
  EXPECT_EQ(record, want);
}

TEST(JsonRecord, BadTextIsReportedAndLeavesTheRecordAsItWas) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Messages start with the path to the member, made of names and indexes, such as
  // levels[1].stars. The two integers of 3000000000 in size lie outside the range of int, which
  // ends at 2147483647.
  const Case cases[] = {
      {R"({"alpha":"9"})", "alpha: expected integer, got string"},
      {R"({"current":{"locked":1}})", "current.locked: expected boolean, got number"},
      {R"({"levels":[{},{"stars":1.5}]})", "levels[1].stars: expected integer, got 1.5"},
      {R"({"scores":[1,2,"x"]})", "scores[2]: expected integer, got string"},
      {R"({"tags":"daily"})", "tags: expected array, got string"},
      {R"({"current":[]})", "current: expected object, got array"},
      {R"({"zeta":3000000000})", "zeta: integer out of range: 3000000000"},
      {R"({"zeta":-3000000000})", "zeta: integer out of range: -3000000000"},
      {R"({"mode":300})", "mode: integer out of range: 300"},
      {R"({"mode":-1})", "mode: integer out of range: -1"},
      {R"({"alpha":1e10})", "alpha: integer out of range"},
      {R"({"current":{"best":1e300}})", "current.best: number out of range"},
      {R"({"name":null})", "name: expected string, got null"},
      {R"([1,2])", "expected object, got array"},
      {R"({"alpha":)", "not JSON"},
      {"", "not JSON"},
      // The first members are good: a failure after them must not leave them applied.
      {R"({"name":"new","zeta":5,"alpha":true})", "alpha: expected integer, got boolean"},
  };
  for (const Case& c : cases) {
    Progress record = Filled();
    std::string error;
    bool ok = true;
    EXPECT_NO_THROW(ok = JsonRecord::FromJsonOverwrite(c.text, record, &error)) << c.text;
    EXPECT_FALSE(ok) << c.text;
    // Looks for the expected text anywhere in the message, so some rows give only the part that
    // matters.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(record, Filled()) << c.text;
    EXPECT_FALSE(JsonRecord::FromJson<Progress>(c.text)) << c.text;
  }

  // nlohmann's callers (asset loading) get a type_error naming the member.
  const auto json = nlohmann::ordered_json::parse(R"({"levels":[{"locked":"no"}]})");
  // Here a failure arrives as an exception instead of a false return, so getting past get() is
  // itself the error.
  try {
    static_cast<void>(json.get<Progress>());
    ADD_FAILURE() << "no exception";
  } catch (const nlohmann::json::type_error& e) {
    EXPECT_NE(std::string(e.what()).find("levels[0].locked"), std::string::npos) << e.what();
  }
}

// A member the record ignores, holding arrays that bring the text to depth.
std::string NestedTo(int depth) {
  // The surrounding object is one level, so a depth of 3 gives {"unknown":[[]]}. The depth must be
  // at least 1, as a negative count would turn into a huge string length.
  const auto inner = static_cast<std::size_t>(depth - 1);
  return R"({"unknown":)" + std::string(inner, '[') + std::string(inner, ']') + "}";
}

TEST(JsonRecord, TextNestedPastTheCapIsRefusedBeforeParsing) {
  std::string error;
  EXPECT_TRUE(JsonRecord::FromJson<Progress>(NestedTo(JsonRecord::kMaxDepth), &error)) << error;
  // Far past the cap: text like this used to reach the parser whole.
  for (const int depth : {JsonRecord::kMaxDepth + 1, 100'000}) {
    Progress record = Filled();
    EXPECT_FALSE(JsonRecord::FromJsonOverwrite(NestedTo(depth), record, &error)) << depth;
    // The number is spelled out in the text, so changing kMaxDepth means changing the messages
    // expected here and in the asset test.
    EXPECT_EQ(error, "not JSON: nested deeper than 64 levels") << depth;
    EXPECT_EQ(record, Filled()) << depth;
  }
  // Brackets in strings are text; an escaped quote does not end a string, an
  // escaped backslash before a quote does.
  const std::string brackets = std::string(100, '[') + "{";
  // The string opens with an escaped quote and then holds 101 opening brackets. A scan that took
  // that quote for the end of the string would count them and refuse the text.
  const auto named = JsonRecord::FromJson<Progress>(R"({"name":"\")" + brackets + R"("})", &error);
  ASSERT_TRUE(named) << error;
  EXPECT_EQ(named->name, "\"" + brackets);
  // substr(1) drops the opening brace so that the deep member joins this object. If the quote
  // after the two backslashes were taken as escaped, the scan would lose track of its strings and
  // read the brackets as text.
  const std::string afterBackslash = R"({"name":"\\",)" + NestedTo(JsonRecord::kMaxDepth + 1).substr(1);
  EXPECT_FALSE(JsonRecord::FromJson<Progress>(afterBackslash, &error)) << afterBackslash.substr(0, 30);
  EXPECT_EQ(error, "not JSON: nested deeper than 64 levels");
}

// Data assets go through the same cap, and only regular files of a bounded size are read.
TEST(Resources, RefusesAssetsTooDeepTooBigOrNotFiles) {
  // The root is shared by the whole process, so it is remembered here and put back at the end.
  const std::string previousRoot = engine::Resources::Root();
  const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "resources_limits";
  // An earlier run that broke off may have left files behind.
  std::filesystem::remove_all(root);
  // A directory carrying a data file's name, for the case that is not a regular file.
  std::filesystem::create_directories(root / "Folder.json");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(root / "Deep.json") << NestedTo(100'000);
  std::ofstream(root / "AtTheCap.json") << NestedTo(JsonRecord::kMaxDepth);
  // Valid JSON, padded past the limit with white space.
  std::ofstream(root / "Big.json") << std::string(engine::Resources::kMaxFileBytes, ' ') << "{}";
  // The two characters of {} bring this file to exactly the limit, while the one before it is two
  // bytes over.
  std::ofstream(root / "AtTheLimit.json") << std::string(engine::Resources::kMaxFileBytes - 2, ' ') << "{}";
  engine::Resources::SetRoot(root.string());

  const struct {
    const char* path;
    const char* logged;  // nullptr: loads
  } cases[] = {
      {"Deep", "nested deeper than 64 levels"},
      {"Big", "larger than 4 MiB, the limit of a data file"},
      {"Folder", "not a regular file"},
      {"AtTheCap", nullptr},
      {"AtTheLimit", nullptr},
  };
  for (const auto& c : cases) {
    // A new capture for each row, so a message from an earlier row cannot satisfy this one.
    const engine::LogCapture log;
    const nlohmann::ordered_json* json = engine::Resources::LoadJson(c.path);
    if (c.logged == nullptr) {
      EXPECT_NE(json, nullptr) << c.path;
      EXPECT_TRUE(log.messages().empty()) << c.path;
    } else {
      EXPECT_EQ(json, nullptr) << c.path;
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.path;
      EXPECT_TRUE(log.Contains(c.path)) << "the message names the file";
    }
  }
  engine::Resources::SetRoot(previousRoot);
  std::filesystem::remove_all(root);
}

TEST(JsonRecord, LenientReadingKeepsWhatFitsAndNamesWhatItSkipped) {
  struct Case {
    const char* text;
    std::vector<std::string> skipped;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each starts
    // from Filled() and applies only the members that should have been read.
    Progress (*expected)();
  };
  const Case cases[] = {
      {R"({"name":"new","zeta":"five","alpha":4})",
       {"zeta: expected integer, got string"},
       [] {
         Progress p = Filled();
         p.name = "new";
         p.alpha = 4;
         return p;
       }},
      // Inside a nested record and inside each element: only the bad member goes.
      {R"({"current":{"stars":"x","locked":true},"levels":[{"stars":1},{"stars":2,"best":"far"}]})",
       {"current.stars: expected integer, got string", "levels[1].best: expected number, got string"},
       [] {
         Progress p = Filled();
         p.current.locked = true;
         p.levels = {Level{1, 0.5f, true}, Level{2, 0.5f, true}};
         return p;
       }},
      // An element that is not a record, or a bad scalar element: the whole array keeps its value.
      {R"({"levels":[{"stars":1},7],"scores":[1,"two"],"tags":["a"]})",
       {"levels[1]: expected object, got number", "scores[1]: expected integer, got string"},
       [] {
         Progress p = Filled();
         p.tags = {"a"};
         return p;
       }},
      // Named in the record's member order.
      {R"({"mode":300,"current":[],"name":null,"zeta":2})",
       {"name: expected string, got null", "mode: integer out of range: 300", "current: expected object, got array"},
       [] {
         Progress p = Filled();
         p.zeta = 2;
         return p;
       }},
      {R"({"zeta":9})", {}, [] {
         Progress p = Filled();
         p.zeta = 9;
         return p;
       }},
  };
  for (const Case& c : cases) {
    Progress record = Filled();
    std::vector<std::string> skipped;
    std::string error;
    // Skipped members do not make the call fail, in contrast to FromJsonOverwrite, which refuses
    // the whole text for a single bad one.
    ASSERT_TRUE(JsonRecord::FromJsonLenient(c.text, record, skipped, &error)) << c.text << ": " << error;
    // Compares whole messages in order, so an extra, missing or misplaced one fails as well.
    EXPECT_EQ(skipped, c.skipped) << c.text;
    EXPECT_EQ(record, c.expected()) << c.text;
  }

  // Only text that is not a record at all fails, and then nothing changes.
  for (const char* text : {R"([1,2])", R"({"alpha":)", "", "12"}) {
    Progress record = Filled();
    std::vector<std::string> skipped;
    std::string error;
    EXPECT_FALSE(JsonRecord::FromJsonLenient(text, record, skipped, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    // The reason for refusing the whole text goes to error; the list is only for members passed
    // over in a text that was accepted.
    EXPECT_TRUE(skipped.empty()) << text;
    EXPECT_EQ(record, Filled()) << text;
  }
}

}  // namespace
