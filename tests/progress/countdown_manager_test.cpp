/*
 * Runs CountdownManager together with GameData and three countdowns and checks that lives, spins
 * and the unlimited period follow time. Lowering a value in GameData starts its countdown, and a
 * finished countdown writes back to GameData. Scene stepping passes time inside the game, while
 * clock.Advance passes time it was closed or paused. Destroying a Game saves its countdowns to the
 * preferences and building another one restores them, so the order destroy, advance, build stands
 * for a restart.
 */
#include "progress/countdown_manager.h"

#include <memory>

#include "engine/scene.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "progress_test_env.h"

namespace {

using std::chrono::seconds;

// The progress objects of the game scene, started (one frame run).
struct Game {
  explicit Game(int lifeInterval, int spinInterval = 20, int unlimitedInterval = 3600) {
    data = &scene.CreateObject("GameData").AddComponent<GameData>();
    engine::GameObject& holder = scene.CreateObject("CountdownManager");
    // Inactive until the three countdown pointers are set, so the manager does not wake with a
    // null one. The countdowns are children of this object and become active along with it.
    holder.SetActive(false);
    manager = &holder.AddComponent<CountdownManager>();
    const auto countdown = [&](const char* name, int interval) {
      return &scene.CreateObject(name, &holder).AddComponent<LocalCountDown>(interval);
    };
    manager->LiveCountdown = live = countdown("LiveCountdown", lifeInterval);
    manager->SpinCountdown = spin = countdown("SpinCountdown", spinInterval);
    manager->UnLimitLive = unlimited = countdown("UnLimitLive", unlimitedInterval);
    holder.SetActive(true);
    scene.Step();
  }

  engine::Scene scene;
  GameData* data = nullptr;
  CountdownManager* manager = nullptr;
  LocalCountDown* live = nullptr;
  LocalCountDown* spin = nullptr;
  LocalCountDown* unlimited = nullptr;
};

class CountdownManagerTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // The event is static and outlives each Game, so this one subscription counts across restarts
    // within a test.
    fullLives = GameData::OnFullLive.Subscribe([this] { ++fullLiveCount; });
  }

  engine::Subscription fullLives;
  int fullLiveCount = 0;
};

TEST_F(CountdownManagerTest, ALostLifeStartsAFullIntervalThatALaterLossDoesNotRestart) {
  Game game(30);
  EXPECT_TRUE(game.live->Done()) << "full lives: stopped at start";
  game.data->SetLife(4);
  EXPECT_TRUE(game.live->IsTicking());
  // Starting a countdown ticks once immediately, so a 30 s interval already reads 29. Ten more
  // ticks in the next 10.5 s give the 19 checked below.
  EXPECT_EQ(game.live->timeCount.count(), 29);
  game.scene.RunFor(10.5);
  game.data->SetLife(3);
  EXPECT_EQ(game.live->timeCount.count(), 19) << "keeps running";
  // 29.7 s in total since the start, just short of the interval, so no life is due. The next
  // second passes 30 s and credits one.
  game.scene.RunFor(19.2);
  EXPECT_EQ(game.data->Life(), 3);
  game.scene.RunFor(1.0);
  EXPECT_EQ(game.data->Life(), 4);
  EXPECT_EQ(game.live->timeCount.count(), 29) << "the next life starts afresh";
  game.scene.RunFor(30.5);
  EXPECT_EQ(game.data->Life(), 5);
  EXPECT_TRUE(game.live->Done());
  EXPECT_FALSE(game.live->IsTicking());
  EXPECT_EQ(fullLiveCount, 1);
}

TEST_F(CountdownManagerTest, LivesComeBackForTheTimeTheGameWasClosed) {
  struct Case {
    const char* name;
    int life;
    std::int64_t away;  // with 100 s of the 300 s interval left
    int lifeAfter;
    bool ticking;
    int remaining;  // after the first tick of the resumed countdown
  };
  // Being away first uses up the 100 s left, then whole intervals of 300 s. In the second case 550
  // s pay for one life after 100 s and another after 300 s, leaving 150 s spent of the next
  // interval, so 150 remain and the first tick shows 149. In the third, 850 s would pay for three
  // lives, but 3 + 3 is capped at 5. A clock set back counts as no time away.
  const Case cases[] = {
      {"closed 40 s", 3, 40, 3, true, 59},
      {"closed 1.5 intervals past", 1, 100 + 450, 3, true, 149},
      {"closed for hours, capped", 3, 100 + 750, 5, false, -1},
      {"clock set back", 3, -7200, 3, true, 99},
  };
  for (const Case& c : cases) {
    auto game = std::make_unique<Game>(300);
    game->data->SetLife(c.life);
    // Set after SetLife, which has just started a full interval that this value replaces.
    game->live->timeCount = seconds(100);
    game.reset();  // closing the game saves the countdown
    clock.Advance(c.away);
    // Cleared before the restart, so the count covers just what the restore announces.
    fullLiveCount = 0;
    game = std::make_unique<Game>(300);
    EXPECT_EQ(game->data->Life(), c.lifeAfter) << c.name;
    EXPECT_EQ(game->live->IsTicking(), c.ticking) << c.name;
    if (c.ticking) {
      EXPECT_EQ(game->live->timeCount.count(), c.remaining) << c.name;
    }
    EXPECT_EQ(fullLiveCount, c.lifeAfter == 5 ? 1 : 0) << c.name;
    game.reset();
    // Comes after the game is gone, because closing it saves again and the next case would
    // otherwise resume from that save.
    engine::PlayerPrefs::Reset();
  }
}

TEST_F(CountdownManagerTest, APauseSavesTheLivesCountdownAsRunning) {
  auto game = std::make_unique<Game>(300);
  game->data->SetLife(1);
  game->live->timeCount = seconds(100);
  game.reset();
  clock.Advance(100 + 450);
  game = std::make_unique<Game>(300);
  ASSERT_EQ(game->data->Life(), 3);
  ASSERT_TRUE(game->live->IsTicking());

  game->manager->OnApplicationPause(true);
  EXPECT_FALSE(game->live->IsTicking());
  EXPECT_FALSE(game->live->Done()) << "a restore that credited lives left the flag set; the pause clears it";
  // The restart left 3 lives and 149 s on the countdown. 300 s away covers that and 151 s of the
  // next interval, so exactly one life is due and the countdown goes on.
  clock.Advance(300);
  game->manager->OnApplicationPause(false);
  EXPECT_EQ(game->data->Life(), 4);
  EXPECT_TRUE(game->live->IsTicking());
}

TEST_F(CountdownManagerTest, AddLifeRunsTheCountdownBelowFullAndAnnouncesFull) {
  Game game(30);
  game.data->SetLife(1);
  game.manager->AddLife(2);
  EXPECT_EQ(game.data->Life(), 3);
  EXPECT_TRUE(game.live->IsTicking());
  EXPECT_EQ(fullLiveCount, 0);
  // 3 + 9 is capped at 5, which stops the countdown and announces full lives once.
  game.manager->AddLife(9);
  EXPECT_EQ(game.data->Life(), 5);
  EXPECT_FALSE(game.live->IsTicking());
  EXPECT_EQ(fullLiveCount, 1);
}

TEST_F(CountdownManagerTest, AUsedAdvertisementSpinComesBackAfterItsInterval) {
  Game game(30, 20);
  EXPECT_FALSE(game.spin->IsTicking());
  game.data->SetNumOfAdsSpin(0);
  EXPECT_TRUE(game.spin->IsTicking());
  EXPECT_EQ(game.spin->timeCount.count(), 19);
  // Half a second short of the 20 s interval; the extra second then passes it and returns the
  // spin.
  game.scene.RunFor(19.5);
  EXPECT_EQ(game.data->NumOfAdsSpin(), 0);
  game.scene.RunFor(1.0);
  EXPECT_EQ(game.data->NumOfAdsSpin(), 1);
  EXPECT_TRUE(game.spin->Done());
}

TEST_F(CountdownManagerTest, TheSpinCountdownKeepsItsTimeAcrossARestart) {
  struct Case {
    std::int64_t away;
    int spins;
    bool ticking;
    int remaining;
  };
  // 14 s are left on closing. After 3 s away 11 remain and the first tick shows 10; after 60 s the
  // spin is back and the countdown is stopped, so its remaining time is not compared.
  const Case cases[] = {{3, 0, true, 10}, {60, 1, false, 0}};
  for (const Case& c : cases) {
    auto game = std::make_unique<Game>(30, 20);
    game->data->SetNumOfAdsSpin(0);
    game->scene.RunFor(5.5);
    ASSERT_EQ(game->spin->timeCount.count(), 14);
    game.reset();
    clock.Advance(c.away);
    game = std::make_unique<Game>(30, 20);
    EXPECT_EQ(game->data->NumOfAdsSpin(), c.spins) << c.away;
    EXPECT_EQ(game->spin->IsTicking(), c.ticking) << c.away;
    if (c.ticking) {
      EXPECT_EQ(game->spin->timeCount.count(), c.remaining) << "not restarted from full";
    }
    game.reset();
    engine::PlayerPrefs::Reset();
  }
}

TEST_F(CountdownManagerTest, AUsedSpinComesBackAfterTheRecordItsCountdownBelongedToIsGone) {
  struct Case {
    const char* name;
    void (*drop)(GameData& data);  // while the spin countdown runs
  };
  const Case cases[] = {
      {"the record was reset", [](GameData& data) { data.ResetGameData(); }},
      {"the record was replaced as unreadable",
       [](GameData&) { engine::PlayerPrefs::SetString(GameData::kPrefsKey, "{\"AmountOfAdsSpin\":"); }},
  };
  for (const Case& c : cases) {
    auto game = std::make_unique<Game>(30, 20);
    game->data->SetNumOfAdsSpin(0);
    game->scene.RunFor(5.5);
    c.drop(*game->data);
    game.reset();  // saved as running: the done flag stays 0
    // The default of 1 makes a missing key fail too, so this proves that a running countdown
    // really was stored.
    ASSERT_EQ(engine::PlayerPrefs::GetInt("SpinCountdownd", 1), 0) << c.name;
    game = std::make_unique<Game>(30, 20);
    ASSERT_EQ(game->data->NumOfAdsSpin(), 1) << c.name << ": a new record";
    game->data->SetNumOfAdsSpin(0);
    EXPECT_TRUE(game->spin->IsTicking()) << c.name;
    // The stored countdown had 14 s left from the old record. A spin used under the new record
    // must get 20 s, 19 after the first tick, and not that remainder.
    EXPECT_EQ(game->spin->timeCount.count(), 19) << c.name << ": a full interval";
    game->scene.RunFor(20.5);
    EXPECT_EQ(game->data->NumOfAdsSpin(), 1) << c.name;
    game.reset();
    engine::PlayerPrefs::Reset();
  }
}

TEST_F(CountdownManagerTest, TheUnlimitedLivesPeriodEndsWithItsCountdown) {
  Game game(30, 20, 5);
  game.data->SetUnLimitLive(5);
  ASSERT_TRUE(game.data->IsUnLimitLive());
  // Setting the period does not replace starting the countdown here: the flag is set first, then
  // the 5 s run, and their end clears the flag.
  game.unlimited->StartCountDown(true);
  game.scene.RunFor(5.5);
  EXPECT_FALSE(game.data->IsUnLimitLive());
}

}  // namespace
