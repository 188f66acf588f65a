/*
 * Checks a binary string container, the progress file CoreData keeps in it, and the level buttons'
 * reaction to a source being switched on or off. The container tests pin exact bytes; the CoreData
 * tests then use the same codec to plant files and to compare what was written. A second scene
 * over the same data folder plays the part of a restart. The button tests are separate and follow
 * animator states.
 */
#include "progress/core_data.h"

#include <string>

#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "progress/button_listen_event.h"
#include "progress/change_button_level.h"
#include "progress/nrbf_string.h"
#include "progress_test_env.h"

namespace {

// Takes ints so byte values such as 0xFF and character literals can share a list without narrowing
// errors. Zero bytes are kept, which a plain C string literal would cut off.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// These 17 bytes put the record type at offset 17 and its four id bytes at 18 to 21, so the length
// prefix starts at 22, the offset the length test uses.
const std::string kHeader = Bytes({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0});

TEST(NrbfString, WritesThePublishedLayoutForOneString) {
  const std::string expected = kHeader + Bytes({0x06, 0x01, 0, 0, 0, 0x02, 'h', 'i', 0x0B});
  EXPECT_EQ(NrbfString::Encode("hi"), expected);
  EXPECT_EQ(NrbfString::Decode(expected), "hi");
}

TEST(NrbfString, LengthPrefixUsesSevenBitsPerByte) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // Each byte carries seven bits, low ones first, and its top bit says that more follow. For 200
  // the low seven bits are 72, sent as 0x48 + 0x80 = 0xC8, and the rest is 1. The lengths sit on
  // either side of the step from one byte to two, and 16384 (2 to the 14th) is the first to need
  // three.
  const Case cases[] = {
      {0, Bytes({0x00})},
      {127, Bytes({0x7F})},
      {128, Bytes({0x80, 0x01})},
      {200, Bytes({0xC8, 0x01})},
      {16384, Bytes({0x80, 0x80, 0x01})},
  };
  for (const Case& c : cases) {
    const std::string text(c.length, 'x');
    const std::string bytes = NrbfString::Encode(text);
    EXPECT_EQ(bytes.substr(22, c.prefix.size()), c.prefix) << c.length;
    // 22 bytes up to the prefix, the prefix, the text and one end byte: for 200 characters that is
    // 22 + 2 + 200 + 1 = 225.
    EXPECT_EQ(bytes.size(), 22 + c.prefix.size() + c.length + 1) << c.length;
    EXPECT_EQ(NrbfString::Decode(bytes), text) << c.length;
  }
}

TEST(NrbfString, RejectsAnythingButOneWholeStringRecord) {
  const std::string good = NrbfString::Encode("abc");
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Apart from the empty input, the cases depart from the encoding of "abc" at one point each. A
  // substr(17) drops the header, and substr(18) the record type as well. The claimed length of 9
  // has just four bytes after it, and the six-byte prefix is one longer than a 32-bit length can
  // need at seven bits a byte.
  const Case cases[] = {
      {"empty", ""},
      {"truncated header", good.substr(0, 9)},
      {"version 2.0",
       Bytes({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0, 0, 0, 0}) + good.substr(17)},
      {"not a string record", kHeader + Bytes({0x07}) + good.substr(18)},
      {"string is not the root", kHeader + Bytes({0x06, 0x02, 0, 0, 0, 0x03, 'a', 'b', 'c', 0x0B})},
      {"length past the end", kHeader + Bytes({0x06, 0x01, 0, 0, 0, 0x09, 'a', 'b', 'c', 0x0B})},
      {"six length bytes", kHeader + Bytes({0x06, 0x01, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x0B})},
      {"no message end", good.substr(0, good.size() - 1)},
      {"bytes after the end", good + "x"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(NrbfString::Decode(c.bytes, &error).has_value()) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

class CoreDataTest : public ProgressTest {
 protected:
  // The component as the scene sets it up: fields first, then creation.
  CoreData& Create(engine::Scene& scene, int playerCoin, int openedLevel) {
    engine::GameObject& holder = scene.CreateObject("CoreData");
    // Kept inactive so both fields are set before activation loads the file. They are the values
    // that stay when the file is absent, unreadable or lacks the member.
    holder.SetActive(false);
    auto& core = holder.AddComponent<CoreData>();
    core.playerCoin = playerCoin;
    core.openedLevel = openedLevel;
    holder.SetActive(true);
    return core;
  }
  // A missing file reads as an empty string, so a comparison fails with a message instead of
  // throwing on an empty optional.
  std::string ReadFile() const { return engine::DataFolder::ReadFile(CoreData::kFileName).bytes.value_or(""); }
};

TEST_F(CoreDataTest, FirstStartWritesTheFileAtOnceAndReadsItBackByteForByte) {
  std::string written;
  {
    engine::Scene scene;
    // With no file, -1 coins become 100 and level 0 becomes 1. Other starting values are kept: a
    // later test begins with 10 coins and ends with 15 after adding 5.
    CoreData& core = Create(scene, -1, 0);
    EXPECT_EQ(CoreData::Instance(), &core);
    EXPECT_EQ(core.GetPlayerCoin(), 100);
    written = ReadFile();
    const std::string text =
        R"({"player_coin":100,"opened_level":1,"single_breaker":0,"row_breaker":0,"column_breaker":0,)"
        R"("reset_breaker":0,"begin_rocket":0,"begin_rainbow":0,"begin_bomb_breaker":0,"level_statistics":[]})";
    EXPECT_EQ(written, NrbfString::Encode(text));
    EXPECT_EQ(FileMode(CoreData::kFileName), 0600);
  }
  engine::Scene scene;
  // Started from zeros, so the 100 and 1 checked next can come just from the file.
  CoreData& again = Create(scene, 0, 0);
  EXPECT_EQ(again.GetPlayerCoin(), 100);
  EXPECT_EQ(again.GetOpendedLevel(), 1);
  ASSERT_TRUE(again.SaveFile());
  EXPECT_EQ(ReadFile(), written);
}

TEST_F(CoreDataTest, AnExistingFileIsReadFromNumbersOrTheirText) {
  const std::string text =
      R"({"player_coin":"250","opened_level":0,"single_breaker":3,"row_breaker":"4","begin_bomb_breaker":5,)"
      R"("level_statistics":[{"level_number":2,"level_score":"900","level_star":2}]})";
  ASSERT_TRUE(engine::DataFolder::WriteFileAtomic(CoreData::kFileName, NrbfString::Encode(text)));
  engine::Scene scene;
  engine::GameObject& holder = scene.CreateObject("CoreData");
  holder.SetActive(false);
  auto& core = holder.AddComponent<CoreData>();
  core.columnBreaker = 7;  // absent from the file: kept
  // Level 1 is in memory and level 2 in the file. Finding both afterwards shows that loading adds
  // to the list and does not replace it.
  core.levelStatistics.push_back({1, 100, 1});
  holder.SetActive(true);

  EXPECT_EQ(core.GetPlayerCoin(), 250);
  EXPECT_EQ(core.GetOpendedLevel(), 1) << "an opened level below 2 reads as 1";
  EXPECT_EQ(core.GetSingleBreaker(), 3);
  EXPECT_EQ(core.GetRowBreaker(), 4);
  EXPECT_EQ(core.GetColumnBreaker(), 7);
  EXPECT_EQ(core.GetBeginBombBreaker(), 5);
  ASSERT_EQ(core.levelStatistics.size(), 2u) << "the file's entries are appended";
  EXPECT_EQ(core.GetLevelScore(2), 900);
  EXPECT_EQ(core.GetLevelStar(1), 1);
}

TEST_F(CoreDataTest, OperationsWriteTheWholeFileAndLevelResultsKeepTheBest) {
  engine::Scene scene;
  CoreData& core = Create(scene, 10, 3);
  core.AddCoin(5);
  core.SaveBeginRocket(2);
  core.SaveLevelStatistics(4, 800, 3);
  // Score and stars are kept at their best separately: 800 with 3 stars, then 900 with 1, leaves
  // 900 with 3. Level 5 is never saved and reads as zeros.
  core.SaveLevelStatistics(4, 900, 1);
  core.SaveLevelStatistics(6, 50, 1);
  EXPECT_EQ(core.GetLevelScore(4), 900);
  EXPECT_EQ(core.GetLevelStar(4), 3);
  EXPECT_EQ(core.GetLevelScore(5), 0);
  EXPECT_EQ(core.GetLevelStar(5), 0);

  // The first scene is still alive here, so what this one reads must have been written by the
  // operations themselves, not by a save at shutdown.
  engine::Scene later;
  CoreData& read = Create(later, 0, 0);
  EXPECT_EQ(read.GetPlayerCoin(), 15);
  EXPECT_EQ(read.GetOpendedLevel(), 3);
  EXPECT_EQ(read.GetBeginRocket(), 2);
  EXPECT_EQ(read.GetLevelScore(4), 900);
  EXPECT_EQ(read.GetLevelStar(6), 1);
}

TEST_F(CoreDataTest, CoinsAddedAtTheTopStayThere) {
  ASSERT_TRUE(engine::DataFolder::WriteFileAtomic(CoreData::kFileName,
                                                  NrbfString::Encode(R"({"player_coin":2147483647})")));
  engine::Scene scene;
  CoreData& core = Create(scene, 0, 0);
  // 2147483647 is the largest int, so adding 25 must stop there instead of wrapping to a negative
  // number. Taking 7 off afterwards works from that limit.
  core.AddCoin(25);
  EXPECT_EQ(core.GetPlayerCoin(), 2147483647);
  core.AddCoin(-7);
  EXPECT_EQ(core.GetPlayerCoin(), 2147483640);
}

TEST_F(CoreDataTest, AnUnreadableFileIsKeptAsideAndTheFieldsStay) {
  // The cases fail at successive layers: the container, the JSON syntax, a text that is no number,
  // a number out of range, and nesting too deep. The fourth is the largest unsigned 64-bit value,
  // which a careless conversion to a signed type would turn into -1.
  const std::string cases[] = {"not a container", NrbfString::Encode("{broken"),
                               NrbfString::Encode(R"({"player_coin":"lots"})"),
                               NrbfString::Encode(R"({"player_coin":18446744073709551615})"),  // not -1
                               NrbfString::Encode("{\"deep\":" + std::string(5000, '[') + std::string(5000, ']') + "}")};
  for (const std::string& bytes : cases) {
    ASSERT_TRUE(engine::DataFolder::WriteFileAtomic(CoreData::kFileName, bytes));
    // A new capture for each case, so an error logged for an earlier one cannot satisfy the check
    // below.
    engine::LogCapture log;
    engine::Scene scene;
    CoreData& core = Create(scene, 33, 2);
    EXPECT_EQ(core.GetPlayerCoin(), 33);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, CoreData::kCorruptFileName));
    EXPECT_EQ(engine::DataFolder::ReadFile(CoreData::kCorruptFileName).bytes, bytes);
    EXPECT_EQ(ReadFile(), bytes) << "left as it was until the next save";
  }
}

class LevelButtonTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // Registered before the buttons are made, since Button refers to this controller by name.
    // Pressed has no trigger, so the test enters it with Play.
    engine::AnimatorControllerRegistry::Register("LevelButton",
                                                 {.states = {{"Idle", 1.0f, true, {}},
                                                             {"Freeze", 0.5f, false, {}},
                                                             {"Bound", 0.5f, false, {}},
                                                             {"Pressed", 0.5f, false, {}}},
                                                  .triggers = {{"Freeze", "Freeze"}, {"Bound", "Bound"}}});
  }
  void TearDown() override {
    engine::AnimatorControllerRegistry::Unregister("LevelButton");
    ProgressTest::TearDown();
  }

  engine::Animator& Button(const char* name) {
    engine::GameObject& o = scene.CreateObject(name);
    auto& animator = o.AddComponent<engine::Animator>("LevelButton");
    o.AddComponent<ButtonListenEvent>();
    return animator;
  }

  engine::Scene scene;
};

TEST_F(LevelButtonTest, EnablingOrDisablingTheSourceFreezesIdleButtonsAndBouncesTheOthers) {
  engine::Animator& idle = Button("idle");
  engine::Animator& pressed = Button("pressed");
  engine::Animator& away = Button("away");
  pressed.Play("Pressed");
  away.GetComponent<ButtonListenEvent>()->SetEnabled(false);

  // Adding the component to an active object enables it at once, so the buttons react without a
  // frame being stepped.
  auto& source = scene.CreateObject("panel").AddComponent<changeButtonLevel>();
  EXPECT_EQ(idle.currentStateName(), "Freeze");
  EXPECT_EQ(pressed.currentStateName(), "Bound");
  EXPECT_EQ(away.currentStateName(), "Idle") << "a disabled button does not listen";

  // Only the idle button is put back, because the first reaction left it in Freeze. The other one
  // is still in Bound, which is not Idle either, so it must bounce again.
  idle.Play("Idle");
  source.SetEnabled(false);
  EXPECT_EQ(idle.currentStateName(), "Freeze");
  EXPECT_EQ(pressed.currentStateName(), "Bound");
}

}  // namespace
