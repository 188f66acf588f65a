/*
 * Checks the player's saved record: defaults, writes, level unlocking, damaged saves and where the
 * login token is kept. GameData loads its record from PlayerPrefs when the component is created,
 * so a test plants text under the key first and creates the component after. A property write
 * changes memory, stores the whole record as JSON and then raises the property's event if it has
 * one, which is why getters, stored text and event counters are compared together. Loading can
 * also move the token to AccessTokenStore and put a damaged original aside under a numbered name.
 */
#include "progress/game_data.h"

#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sqlite_preference_store.h"
#include "progress/access_token_store.h"
#include "progress/countdown_manager.h"
#include "progress/local_count_down.h"
#include "progress_test_env.h"

namespace {

using engine::PlayerPrefs;
using Json = nlohmann::ordered_json;

class GameDataTest : public ProgressTest {
 protected:
  // The scene is active, so the record is loaded before this returns. Whatever a test wants loaded
  // has to be in the preferences by then.
  GameData& Create() { return scene.CreateObject("GameData").AddComponent<GameData>(); }
  static std::string Stored() { return PlayerPrefs::GetString(GameData::kPrefsKey); }
  // Throws when the key is missing or holds no JSON, so a test that expects a saved record fails
  // here too. The ordered JSON type keeps members as they stand in the text, which the member
  // order test depends on.
  static Json StoredJson() { return Json::parse(Stored()); }

  engine::Scene scene;
};

// A record with one mistyped member and a member nested far deeper than any record.
std::string DeepRecord() { return R"({"Life":"x","deep":)" + std::string(20000, '[') + std::string(20000, ']') + "}"; }

// Counts raises of a notification for the life of the counter.
struct Counter {
  // The handler holds `this`, so a Counter must stay at one address while subscribed. `count` is
  // declared before `sub` and is therefore ready before the handler can run.
  explicit Counter(engine::Event<>& e) : sub(e.Subscribe([this] { ++count; })) {}
  int count = 0;
  engine::Subscription sub;
};

TEST_F(GameDataTest, FirstStartIsADefaultRecordWithOnlyTheFirstLevelOpen) {
  GameData& data = Create();
  EXPECT_EQ(GameData::Instance(), &data);
  EXPECT_EQ(data.Life(), 5);
  EXPECT_EQ(data.Coin(), 0);
  EXPECT_EQ(data.NumOfAdsSpin(), 1);
  EXPECT_EQ(data.NumOfRowBreaker() + data.NumOfColumnBreaker() + data.NumberOfResetBreaker() +
                data.NumberOfBombBreaker() + data.NumberOfRainBowBreaker() + data.NumberOfSingleBreaker() +
                data.NumberOfBeginRocket() + data.NumberOfHummer(),
            0);
  EXPECT_EQ(data.CurLevelView(), 1);
  // 300 entries, indices 0 to 299. Just index 0 is open, which the view number reports as 1.
  ASSERT_EQ(data.Data.Levels.size(), 300u);
  EXPECT_TRUE(data.IsUnlocked(0));
  for (int i = 1; i < 300; ++i) ASSERT_FALSE(data.IsUnlocked(i)) << i;
  EXPECT_FALSE(PlayerPrefs::HasKey(GameData::kPrefsKey)) << "loading writes nothing";
}

TEST_F(GameDataTest, StoredTextIsCompactAndKeepsMemberOrder) {
  GameData& data = Create();
  // Any change that is saved would do: it writes the whole record, including members still at
  // their defaults.
  data.AddDoneTutorial(TutorialState::Level2);
  const std::string text = Stored();
  EXPECT_EQ(text.find(' '), std::string::npos);
  const Json json = Json::parse(text);
  const std::vector<std::string> expected = {"Life",
                                             "Coin",
                                             "CurLevel",
                                             "MaxLevelPlayed",
                                             "AmountOfAdsSpin",
                                             "CountStars",
                                             "NumFreeSpin",
                                             "OldLevel",
                                             "IsFirstUseSpin",
                                             "NumOfRowBreaker",
                                             "NumOfColumnBreaker",
                                             "NumberOfResetBreaker",
                                             "NumberOfBombBreaker",
                                             "NumberOfRainBowBreaker",
                                             "NumberOfSingleBreaker",
                                             "NumberOfBeginRocket",
                                             "NumberOfHummer",
                                             "TutorialDoneState",
                                             "Levels",
                                             "FacebookUserId",
                                             "IsAvatarLoaded",
                                             "FacebookUserName",
                                             "TokenString",
                                             "PlayerName",
                                             "UnLimitLive"};
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, expected);
  // Tutorial steps are stored as the numbers of their enum values in an array, so renumbering the
  // enum would change what existing saves mean.
  EXPECT_EQ(json["TutorialDoneState"].dump(), "[10]");
  ASSERT_EQ(json["Levels"].size(), 300u);
  EXPECT_EQ(json["Levels"][0].dump(), R"({"IsOpen":true,"Star":0,"Score":0,"IsCompleted":false})");
}

TEST_F(GameDataTest, AShorterStoredRecordIsPaddedAndMissingMembersKeepDefaults) {
  Json stored = {{"Life", 2}, {"Coin", 42}, {"Levels", Json::array()}};
  // Each member follows its own pattern so that swapped members would show. Entry 39, for example,
  // is open but not completed, with 3 stars and a score of 390. The 180 entries after these must
  // be filled in closed.
  for (int i = 0; i < 120; ++i) {
    stored["Levels"].push_back({{"IsOpen", i < 40}, {"Star", i % 4}, {"Score", i * 10}, {"IsCompleted", i < 39}});
  }
  PlayerPrefs::SetString(GameData::kPrefsKey, stored.dump());
  GameData& data = Create();
  EXPECT_EQ(data.Life(), 2);
  EXPECT_EQ(data.Coin(), 42);
  EXPECT_EQ(data.NumOfAdsSpin(), 1) << "absent from the text: the default";
  ASSERT_EQ(data.Data.Levels.size(), 300u);
  for (int i = 0; i < 120; ++i) {
    const LevelUnlockInfoItem& e = data.Data.Levels[static_cast<std::size_t>(i)];
    ASSERT_EQ(e.IsOpen, i < 40) << i;
    ASSERT_EQ(e.Star, i % 4) << i;
    ASSERT_EQ(e.Score, i * 10) << i;
    ASSERT_EQ(e.IsCompleted, i < 39) << i;
  }
  for (int i = 120; i < 300; ++i) ASSERT_FALSE(data.IsUnlocked(i)) << i;
}

// A win adds its bonus coins and its stars; a record already at the top (a
// damaged or edited save) stays there instead of overflowing.
TEST_F(GameDataTest, CoinsAndStarsAddedAtTheTopStayThere) {
  PlayerPrefs::SetString(GameData::kPrefsKey, R"({"Coin":2147483640,"CountStars":2147483647})");
  GameData& data = Create();
  Counter coins(GameData::OnCoinChanged);
  // 2147483640 + 10 would pass the largest int by 3, so the coins stop at 2147483647. Taking 47
  // off later gives 2147483600, which shows that the limit is an ordinary value to count on from.
  data.AddCoin(10);
  data.AddCountStars(3);
  EXPECT_EQ(data.Coin(), 2147483647);
  EXPECT_EQ(data.CountStars(), 2147483647);
  EXPECT_EQ(StoredJson()["Coin"], 2147483647);
  // A write that was cut to the limit is still a change and raises its event once.
  EXPECT_EQ(coins.count, 1);
  data.AddCoin(-47);
  EXPECT_EQ(data.Coin(), 2147483600);
  data.SetCoin(-2147483647);
  data.AddCoin(-5);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so the
  // plain negative form would have a wider type.
  EXPECT_EQ(data.Coin(), -2147483647 - 1);
}

TEST_F(GameDataTest, LifeIsClampedAndItsEventSaysWhetherToRestartTheCountdown) {
  struct Case {
    int before;
    int write;
    bool byCountdown;
    int stored;
    bool fromStart;
  };
  // The flag is true in two situations: lives drop from the full 5, or the countdown itself added
  // a life and the total is still below 5. So 5 to 4 starts a countdown, 4 to 3 leaves the running
  // one alone, and 3 to 4 starts the next interval when the countdown did it. Writes outside 0 to
  // 5 are clamped first, which is why 7 on a full record does not ask for a restart.
  const Case cases[] = {
      {5, 7, false, 5, false}, {5, -2, false, 0, true}, {5, 4, false, 4, true},
      {4, 3, false, 3, false}, {3, 4, true, 4, true},   {4, 5, false, 5, false},
  };
  GameData& data = Create();
  std::vector<bool> raised;
  // The subscription is kept in a variable because it has to last through the loop. The handler
  // looks at the stored text, so it would notice an event raised before the save.
  engine::Subscription sub = GameData::OnLifeChanged.Subscribe([&](bool fromStart) {
    raised.push_back(fromStart);
    EXPECT_EQ(StoredJson()["Life"], GameData::Instance()->Life()) << "saved before the event";
  });
  for (const Case& c : cases) {
    // Set directly in the record, so the starting value is neither saved nor announced and
    // `raised` sees just the write under test.
    data.Data.Life = c.before;
    data.IsCountDownChangedLife = c.byCountdown;
    raised.clear();
    data.SetLife(c.write);
    EXPECT_EQ(data.Life(), c.stored) << c.before << " -> " << c.write;
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], c.fromStart) << c.before << " -> " << c.write;
    EXPECT_FALSE(data.IsCountDownChangedLife) << "the countdown's flag is consumed";
  }
}

TEST_F(GameDataTest, EachPropertyWriteSavesAndRaisesItsOwnEvent) {
  struct Case {
    const char* member;
    void (GameData::*set)(int);
    int (GameData::*get)() const;
    engine::Event<>* event;  // null: no event
  };
  const Case cases[] = {
      {"Coin", &GameData::SetCoin, &GameData::Coin, &GameData::OnCoinChanged},
      {"NumFreeSpin", &GameData::SetNumFreeSpin, &GameData::NumFreeSpin, &GameData::OnNumFreeSpinChanged},
      {"AmountOfAdsSpin", &GameData::SetNumOfAdsSpin, &GameData::NumOfAdsSpin, &GameData::OnNumAdsSpinChanged},
      {"CountStars", &GameData::SetCountStars, &GameData::CountStars, nullptr},
      {"IsFirstUseSpin", &GameData::SetIsFirstUseSpin, &GameData::IsFirstUseSpin, nullptr},
      {"NumOfRowBreaker", &GameData::SetNumOfRowBreaker, &GameData::NumOfRowBreaker,
       &GameData::OnNumOfRowBreakerChanged},
      {"NumOfColumnBreaker", &GameData::SetNumOfColumnBreaker, &GameData::NumOfColumnBreaker,
       &GameData::OnNumOfColumnBreakerChanged},
      {"NumberOfResetBreaker", &GameData::SetNumberOfResetBreaker, &GameData::NumberOfResetBreaker,
       &GameData::OnNumberOfResetBreakerChanged},
      {"NumberOfBombBreaker", &GameData::SetNumberOfBombBreaker, &GameData::NumberOfBombBreaker,
       &GameData::OnNumberOfBombBreakerChanged},
      {"NumberOfRainBowBreaker", &GameData::SetNumberOfRainBowBreaker, &GameData::NumberOfRainBowBreaker,
       &GameData::OnNumberOfRainBowBreakerChanged},
      {"NumberOfSingleBreaker", &GameData::SetNumberOfSingleBreaker, &GameData::NumberOfSingleBreaker,
       &GameData::OnNumberOfSingleBreakerChanged},
      {"NumberOfBeginRocket", &GameData::SetNumberOfBeginRocket, &GameData::NumberOfBeginRocket,
       &GameData::OnNumberOfBeginRocketChanged},
      {"NumberOfHummer", &GameData::SetNumberOfHummer, &GameData::NumberOfHummer, &GameData::OnNumberOfHummerChanged},
      {"CurLevel", &GameData::SetCurLevelIndex, &GameData::CurLevelIndex, nullptr},
      {"MaxLevelPlayed", &GameData::SetMaxLevelPlayed, &GameData::MaxLevelPlayed, nullptr},
      {"OldLevel", &GameData::SetOldLevel, &GameData::OldLevel, nullptr},
  };
  GameData& data = Create();
  // Counters are held by pointer so that growing the vector does not move them: their handlers
  // keep the address they were created at.
  std::vector<std::unique_ptr<Counter>> counters;
  for (const Case& c : cases) {
    if (c.event != nullptr) counters.push_back(std::make_unique<Counter>(*c.event));
  }
  // Each property gets a number of its own, beginning with 12, so a setter or getter wired to the
  // wrong member returns a value that does not match.
  int value = 11;
  for (const Case& c : cases) {
    (data.*c.set)(++value);
    EXPECT_EQ((data.*c.get)(), value) << c.member;
    EXPECT_EQ(StoredJson()[c.member], value) << c.member;
  }
  // Checked after the last write, so an event raised by another property's setter would count as a
  // second one here.
  for (const auto& counter : counters) EXPECT_EQ(counter->count, 1) << "every event once, from its own property";

  data.SetPlayerName("Ada");
  EXPECT_EQ(StoredJson()["PlayerName"], "Ada");
  // Levels are indexed from 0 but shown from 1.
  EXPECT_EQ(data.CurLevelView(), data.CurLevelIndex() + 1);
}

TEST_F(GameDataTest, UnlockLevelRaisesProgressAndOpensEveryExistingEntry) {
  struct Case {
    int won;  // level index won for the first time
    int maxLevelPlayed;
    int characterIndex;
    bool opensNext;
  };
  // Winning index n sets the highest level played to n + 2, the shown number of the level after
  // it. The character index changes when the shown number of the won level is a multiple of 20:
  // index 19 is level 20 and gives 1, index 299 is level 300 and gives 15, while index 20 leaves
  // it at 0. There is no entry after index 299, so that win raises progress but opens nothing.
  const Case cases[] = {
      {19, 21, 1, true},
      {20, 22, 0, true},
      {298, 300, 0, true},  // opens the last entry, index 299
      {299, 301, 15, false},
  };
  for (const Case& c : cases) {
    // The preferences are not reset between cases, so each scene loads the record the previous
    // case saved. The won indices rise, which keeps every win a first one and the highest level
    // played increasing.
    engine::Scene local;
    GameData& data = local.CreateObject("GameData").AddComponent<GameData>();
    // These two are static and keep their values from the case before, so they are cleared to show
    // what this win sets.
    MainMenu::CharacterUnlockedIndex = 0;
    StoryMenu::IsUnlockNewLevel = false;
    Counter unlocks(GameData::OnUnlockLevel);
    bool openAtEvent = false;
    engine::Subscription sub = GameData::OnUnlockLevel.Subscribe([&] {
      const auto& levels = GameData::Instance()->Data.Levels;
      // Compared with the size before use, because the entry after index 299 does not exist.
      const auto next = static_cast<std::size_t>(c.won + 1);
      openAtEvent = next < levels.size() && levels[next].IsOpen;
    });
    // Opened by hand, since in most cases the level before it was not won in this test.
    data.Data.Levels[static_cast<std::size_t>(c.won)].IsOpen = true;
    data.SetCurLevelIndex(c.won);
    // True means the level was won for the first time; the replay test expects false for the
    // second win.
    EXPECT_TRUE(data.RecordWin(3, 500)) << c.won;
    EXPECT_EQ(data.MaxLevelPlayed(), c.maxLevelPlayed) << c.won;
    EXPECT_EQ(MainMenu::CharacterUnlockedIndex, c.characterIndex) << c.won;
    EXPECT_EQ(unlocks.count, c.opensNext ? 1 : 0) << c.won;
    EXPECT_EQ(StoryMenu::IsUnlockNewLevel, c.opensNext) << c.won;
    EXPECT_FALSE(openAtEvent) << "raised before the entry opens";
    if (c.opensNext) {
      EXPECT_TRUE(data.IsUnlocked(c.won + 1));
      EXPECT_TRUE(StoredJson()["Levels"][c.won + 1]["IsOpen"]) << "saved";
    }
    EXPECT_EQ(StoredJson()["MaxLevelPlayed"], c.maxLevelPlayed);
    EXPECT_TRUE(data.IsCompleted(c.won));
  }
}

TEST_F(GameDataTest, ReplayingAWonLevelKeepsTheBestResultAndUnlocksNothingAgain) {
  GameData& data = Create();
  data.SetCurLevelIndex(4);
  data.Data.Levels[4].IsOpen = true;
  ASSERT_TRUE(data.RecordWin(3, 800));
  data.Data.Levels[5].IsOpen = false;  // so a second unlock would show
  Counter unlocks(GameData::OnUnlockLevel);
  StoryMenu::IsUnlockNewLevel = false;

  EXPECT_FALSE(data.RecordWin(2, 900));
  EXPECT_EQ(unlocks.count, 0);
  EXPECT_FALSE(data.IsUnlocked(5));
  // Still 4 + 2 from the first win; a replay does not move it.
  EXPECT_EQ(data.MaxLevelPlayed(), 6);
  EXPECT_EQ(data.Data.Levels[4].Star, 3) << "stars stay at their best";
  EXPECT_EQ(data.Data.Levels[4].Score, 900) << "the score improves on its own";
  EXPECT_FALSE(StoryMenu::IsUnlockNewLevel);

  // Both values are below the stored ones, so neither may change. This calls SetStar directly,
  // showing that the best result is kept there as well as through RecordWin.
  data.SetStar(4, 1, 100);
  EXPECT_EQ(StoredJson()["Levels"][4]["Star"], 3);
  EXPECT_EQ(StoredJson()["Levels"][4]["Score"], 900);
}

TEST_F(GameDataTest, UpdateStarWorksUpToTheLastEntryAndIgnoresIndicesPastIt) {
  GameData& data = Create();
  data.UpdateStar(299, 2);
  EXPECT_EQ(data.Data.Levels[299].Star, 2);
  EXPECT_TRUE(StoryMenu::IsUnlockNewLevel);
  // Cleared so that the last check covers both calls below: neither the lower star count nor the
  // index past the end may set it again.
  StoryMenu::IsUnlockNewLevel = false;
  data.UpdateStar(299, 1);
  EXPECT_EQ(data.Data.Levels[299].Star, 2) << "never lowers";
  data.UpdateStar(300, 3);
  EXPECT_FALSE(StoryMenu::IsUnlockNewLevel);
}

TEST_F(GameDataTest, ATutorialStepIsRecordedOnce) {
  GameData& data = Create();
  data.AddDoneTutorial(TutorialState::Live);
  data.AddDoneTutorial(TutorialState::Coins);
  // Removes the stored text while memory keeps the steps. If repeating a finished step saved
  // anything, the key would be back, so its absence proves that nothing was written.
  data.ResetGameData();
  data.AddDoneTutorial(TutorialState::Live);
  EXPECT_FALSE(PlayerPrefs::HasKey(GameData::kPrefsKey)) << "a step already done writes nothing";
  // Steps are kept in the order they were finished, and the repeated one has not been added a
  // second time.
  EXPECT_EQ(data.Data.TutorialDoneState, (std::vector<TutorialState>{TutorialState::Live, TutorialState::Coins}));
  EXPECT_TRUE(data.IsDoneTutorialState(TutorialState::Coins));
  EXPECT_FALSE(data.IsDoneTutorialState(TutorialState::Level1));
}

TEST_F(GameDataTest, ResetDeletesTheStoredRecordUntilTheNextChange) {
  GameData& data = Create();
  data.SetCoin(70);
  data.ResetGameData();
  EXPECT_FALSE(PlayerPrefs::HasKey(GameData::kPrefsKey));
  EXPECT_EQ(data.Coin(), 70) << "memory is untouched";
  data.SetCoin(71);
  // The change stores everything still in memory, not just the coins, so all 300 levels return
  // with it.
  EXPECT_EQ(StoredJson()["Coin"], 71);
  EXPECT_EQ(StoredJson()["Levels"].size(), 300u);
}

TEST_F(GameDataTest, SetUnLimitLiveKeepsTheLongerPeriod) {
  struct Case {
    int remaining;
    int duration;
    int after;
  };
  // The result is the larger of the time left and the new duration. Buying 3600 s with 7200 s left
  // therefore keeps 7200 and does not add up to 10800.
  const Case cases[] = {{7200, 3600, 7200}, {600, 3600, 3600}};
  for (const Case& c : cases) {
    engine::Scene local;
    GameData& data = local.CreateObject("GameData").AddComponent<GameData>();
    engine::GameObject& holder = local.CreateObject("Countdowns");
    holder.SetActive(false);
    auto& manager = holder.AddComponent<CountdownManager>();
    manager.LiveCountdown = &local.CreateObject("Live", &holder).AddComponent<LocalCountDown>(1800);
    manager.SpinCountdown = &local.CreateObject("Spin", &holder).AddComponent<LocalCountDown>(600);
    manager.UnLimitLive = &local.CreateObject("UnLimit", &holder).AddComponent<LocalCountDown>(86400);
    holder.SetActive(true);
    // Set after activation, so it is the time SetUnLimitLive finds. No frame is stepped in
    // between, so no tick lowers it.
    manager.UnLimitLive->timeCount = std::chrono::seconds(c.remaining);
    Counter changed(GameData::OnUnLimitLiveChanged);
    data.SetUnLimitLive(c.duration);
    EXPECT_EQ(manager.UnLimitLive->timeCount.count(), c.after) << c.remaining;
    EXPECT_TRUE(data.IsUnLimitLive());
    EXPECT_EQ(StoredJson()["UnLimitLive"], true);
    EXPECT_EQ(changed.count, 1);
  }
}

TEST_F(GameDataTest, ADamagedRecordKeepsWhatFitsAndEveryCopyGoesAsideWithoutTheToken) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture. That is why the mistyped
    // record is written out again inside its lambda instead of using the variable above.
    void (*damage)();
    const char* copy;  // the name it is kept under: a key of the store, or a file in the data folder
    bool inFile;
    std::string copied;
    const char* logged;  // part of the error line
    int coin;            // as read from the damaged record
  };
  const std::string mistyped =
      R"({"Life":"three","Coin":42,"TokenString":"s3cret-2",)"
      R"("Levels":[{"IsOpen":true,"Star":2},{"IsOpen":true,"Star":"x"}]})";
  // Where a copy goes depends on whether the token can be blanked. Text that does not parse, or is
  // nested too deep to write out again, goes unchanged into a file with mode 0600. What can be
  // rewritten stays in the preferences with TokenString emptied. Names are numbered across both
  // places: the first copy has no number and the next ones get 2, 3, 4 and 5, so the order of the
  // cases matters.
  const Case cases[] = {
      {"cut off in the token",
       [] { PlayerPrefs::SetString(GameData::kPrefsKey, R"({"Coin":8,"TokenString":"s3cret-tok)"); },
       "GameData.corrupt", true, R"({"Coin":8,"TokenString":"s3cret-tok)", "not JSON", 0},
      {"mistyped members",
       [] {
         PlayerPrefs::SetString(GameData::kPrefsKey,
                                R"({"Life":"three","Coin":42,"TokenString":"s3cret-2",)"
                                R"("Levels":[{"IsOpen":true,"Star":2},{"IsOpen":true,"Star":"x"}]})");
       },
       "GameData.2.corrupt", false,
       R"({"Life":"three","Coin":42,"TokenString":"",)"
       R"("Levels":[{"IsOpen":true,"Star":2},{"IsOpen":true,"Star":"x"}]})",
       "Levels[1].Star", 42},
      {"not a record", [] { PlayerPrefs::SetString(GameData::kPrefsKey, "[1,2,3]"); }, "GameData.3.corrupt", false,
       "[1,2,3]", "expected object", 0},
      {"an integer", [] { PlayerPrefs::SetInt(GameData::kPrefsKey, 7); }, "GameData.4.corrupt", false, "7",
       "stored as integer", 0},
      {"nested too deep to copy back out", [] { PlayerPrefs::SetString(GameData::kPrefsKey, DeepRecord()); },
       "GameData.5.corrupt", true, DeepRecord(), "nested deeper", 0},
  };
  for (const Case& c : cases) {
    // Replaces the repaired record of the previous case but leaves the earlier copies, so each
    // case has to find the next free name.
    c.damage();
    engine::LogCapture log;
    engine::Scene local;
    GameData& data = local.CreateObject("GameData").AddComponent<GameData>();
    // Text that is not JSON gives nothing, so its 8 coins are lost and the default 0 is read. The
    // mistyped record keeps its 42 coins, and just the member that does not fit falls back,
    // leaving Life at 5.
    EXPECT_EQ(data.Coin(), c.coin) << c.name;
    EXPECT_EQ(data.Life(), 5) << c.name;
    EXPECT_EQ(data.Data.Levels.size(), 300u) << c.name;
    if (c.inFile) {
      EXPECT_EQ(engine::DataFolder::ReadFile(c.copy).bytes, c.copied) << c.name;
      EXPECT_EQ(FileMode(c.copy), 0600) << c.name;
      // A copy that went to a file must not be in the preferences as well, where the text with its
      // token would be readable.
      EXPECT_FALSE(PlayerPrefs::HasKey(c.copy)) << c.name;
    } else {
      EXPECT_EQ(PlayerPrefs::GetString(c.copy), c.copied) << c.name;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.copy)) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
    // Checks every captured line, not just the error, because a parser message that quotes its
    // input could carry the token into the log.
    for (const auto& m : log.messages()) EXPECT_EQ(m.text.find("s3cret"), std::string::npos) << m.text;
    // After loading, the key holds valid text for the record in memory, so the next start does not
    // meet the same damage and make another copy.
    EXPECT_EQ(Stored(), engine::JsonRecord::ToJson(data.Data)) << c.name << ": rewritten from what was read";
    for (const char* key : {"GameData.corrupt", "GameData.2.corrupt", "GameData.3.corrupt", "GameData.4.corrupt"}) {
      EXPECT_EQ(PlayerPrefs::GetString(key).find("s3cret"), std::string::npos) << c.name << ": " << key;
    }
  }
  // The members that fit, at any depth, and the token, which went to its own store.
  PlayerPrefs::SetString(GameData::kPrefsKey, mistyped);
  // A sixth load, of text that has already been damaged and copied once.
  engine::Scene local;
  GameData& data = local.CreateObject("GameData").AddComponent<GameData>();
  EXPECT_EQ(data.Data.Levels[0].Star, 2);
  EXPECT_TRUE(data.Data.Levels[1].IsOpen);
  // The mistyped star count falls back to 0 while IsOpen beside it is kept, so the damage costs
  // one member and not the whole entry.
  EXPECT_EQ(data.Data.Levels[1].Star, 0);
  EXPECT_EQ(AccessTokenStore::Load(), "s3cret-2");
  // The same content is not matched with its earlier copy. Five names are taken, so this one gets
  // number 6.
  EXPECT_EQ(PlayerPrefs::GetString("GameData.6.corrupt"), cases[1].copied) << "a copy for every damage";
  EXPECT_EQ(engine::DataFolder::ReadFile("GameData.corrupt").bytes, cases[0].copied) << "earlier copies stay";
  EXPECT_EQ(PlayerPrefs::GetString("GameData.2.corrupt"), cases[1].copied);
}

TEST_F(GameDataTest, ABlobUnderTheRecordsKeyIsKeptAsideToo) {
  struct Case {
    const char* name;
    std::string blob;
    bool inFile;  // else in the store, the token blanked
  };
  // The length is passed because the bytes include a zero, at which a plain C string would end.
  // The nine are two unprintable bytes, a space and six letters and digits.
  const Case cases[] = {
      {"bytes that are not JSON", std::string("\xff\x00 s3cret", 9), true},
      {"JSON in a blob", R"({"Coin":5,"TokenString":"s3cret-b"})", false},
  };
  for (const Case& c : cases) {
    // Each case has a database of its own, so the insert meets no earlier row. The data folder is
    // shared, which is why the second copy gets number 2.
    const std::string path = FilePath(c.inFile ? "bytes/prefs.db" : "json/prefs.db");
    // The store is opened first so that the preferences table exists before the separate
    // connection inserts into it.
    PlayerPrefs::Use(engine::SqlitePreferenceStore::Open(path));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    // Written through SQLite itself because the value must have the blob type, which the string
    // and integer setters used in the other tests do not give it.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "INSERT INTO preferences VALUES ('GameData', ?1)", -1, &insert, nullptr),
              SQLITE_OK);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
    sqlite3_bind_blob(insert, 1, c.blob.data(), static_cast<int>(c.blob.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    // The statement is finalized before the connection closes, since sqlite3_close refuses while
    // one is still open. GameData is created after that, with the raw connection gone.
    sqlite3_finalize(insert);
    sqlite3_close(raw);

    engine::LogCapture log;
    engine::Scene local;
    GameData& data = local.CreateObject("GameData").AddComponent<GameData>();
    // Holds for the second case too: its bytes are valid JSON with 5 coins, yet the type of the
    // stored value decides and the defaults are used.
    EXPECT_EQ(data.Coin(), 0) << c.name << ": a blob is not read as the record";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stored as blob")) << c.name;
    for (const auto& m : log.messages()) EXPECT_EQ(m.text.find("s3cret"), std::string::npos) << m.text;
    if (c.inFile) {
      EXPECT_EQ(engine::DataFolder::ReadFile("GameData.corrupt").bytes, c.blob) << c.name;
      EXPECT_FALSE(PlayerPrefs::HasKey("GameData.corrupt")) << c.name;
    } else {
      // The first name is taken by the first case's file: the numbers run across both places.
      EXPECT_EQ(PlayerPrefs::GetString("GameData.2.corrupt"), R"({"Coin":5,"TokenString":""})") << c.name;
    }
    // Parses as JSON with the default 0 coins, so the blob has been replaced by a stored default
    // record.
    EXPECT_EQ(StoredJson()["Coin"], 0) << c.name << ": the key holds a record again";
    PlayerPrefs::Reset();
  }
}

TEST_F(GameDataTest, TheAccessTokenLivesInAnOwnerOnlyFileNeverInTheRecord) {
  engine::LogCapture log;
  // A save that still has the token inside the record. Loading has to move it to its own file and
  // rewrite the record without it, while the coins stay.
  PlayerPrefs::SetString(GameData::kPrefsKey, R"({"Coin":9,"TokenString":"EAAB-old-token"})");
  GameData& data = Create();
  EXPECT_EQ(AccessTokenStore::Load(), "EAAB-old-token");
  EXPECT_EQ(data.Data.TokenString, "");
  EXPECT_EQ(Stored().find("EAAB"), std::string::npos) << "the record was rewritten without it";
  EXPECT_EQ(StoredJson()["TokenString"], "");
  EXPECT_EQ(StoredJson()["Coin"], 9);
  EXPECT_EQ(FileMode(AccessTokenStore::kFileName), 0600);

  data.Data.TokenString = "EAAB-new-token";  // as a login might leave it
  // The coin write triggers the save. A token found in memory at that moment goes to its own store
  // and is left out of the stored text, so a login needs no separate step to keep it out of the
  // record.
  data.SetCoin(10);
  EXPECT_EQ(Stored().find("EAAB"), std::string::npos);
  EXPECT_EQ(AccessTokenStore::Load(), "EAAB-new-token");
  EXPECT_EQ(FileMode(AccessTokenStore::kFileName), 0600);
  // The capture began before the first load, so this covers both the move out of the old record
  // and the later save.
  for (const auto& m : log.messages()) EXPECT_EQ(m.text.find("EAAB"), std::string::npos) << m.text;

  EXPECT_TRUE(AccessTokenStore::Clear());
  // -1 stands for a file that is not there: clearing removes the file instead of emptying it, and
  // loading afterwards gives an empty token.
  EXPECT_EQ(FileMode(AccessTokenStore::kFileName), -1);
  EXPECT_EQ(AccessTokenStore::Load(), "");
}

TEST_F(GameDataTest, TheItemPaletteIsLoadedWhenCreated) {
  const std::string oldRoot = engine::Resources::Root();
  const std::string root = FilePath("assets");
  std::filesystem::create_directories(root + "/Data");
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before GameData reads it.
  std::ofstream(root + "/Data/BlockConfigInfo.json") << R"({"Items":[{"Id":7,"Name":"Blue"}]})";
  // Must come before Create, because the palette is looked up under the resource root while the
  // component is being created.
  engine::Resources::SetRoot(root);
  GameData& data = Create();
  ASSERT_NE(data.BlockConfigInfo, nullptr);
  const BlockConfigInfoItem* row = data.BlockConfigInfo->FindItemById(7);
  // The null check is part of the expectation, so a missing row fails the test instead of crashing
  // it.
  EXPECT_TRUE(row != nullptr && row->Name == "Blue");
  data.BlockConfigInfo = nullptr;  // the cache it points into goes with the old root
  // The root is shared by the whole process, so it is put back for the tests that run after this
  // one.
  engine::Resources::SetRoot(oldRoot);
}

}  // namespace
