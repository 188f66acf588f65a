// Notifications scheduled when the player leaves and cancelled on return.
#include <gtest/gtest.h>

#include <vector>

#include "game_scene/game_scene.h"
#include "progress/game_screen_test_env.h"
#include "progress/notify_manager.h"
#include "progress/recording_notification_service.h"

namespace {

// Fixture whose checks compare fire times with one clock reading taken at set-up. The pending list
// is reached through static calls and is not tied to a scene, so it is cleared on both sides of a
// test.
class Notifications : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    RecordingNotificationService::Clear();
    now = clock.NowUnixSeconds();
  }
  void TearDown() override {
    RecordingNotificationService::Clear();
    GameScreenTest::TearDown();
  }
  // Fire times from now, by title.
  static std::int64_t FireOf(const char* title, std::int64_t from) {
    for (const ScheduledNotification& n : RecordingNotificationService::Pending())
      if (n.title == title) return n.fireUnixSeconds - from;
    // Doubles as "nothing pending under this title", which lets the tables below expect -1 for an
    // absent notice.
    return -1;
  }
  std::int64_t now = 0;
};

TEST_F(Notifications, LeavingSchedulesByLivesAndTheSpin) {
  struct Case {
    int life;
    int intervalsToFull;  // -1: no full-lives notice
    bool oneLife;
  };
  const Case cases[] = {{2, 2, true}, {3, 1, true}, {4, 0, false}, {5, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    RecordingNotificationService::Clear();
    SetLivesFromFull(c.life);
    // Read before the pause, while the countdown still belongs to the life count just set. With 5
    // lives the countdown is not consulted and 0 stands in.
    const std::int64_t r = c.life < 5 ? live->timeCount.count() : 0;  // R: what is left of the running interval
    PauseGame(true);
    // With 2 lives the next life is due at r + 5, and the full set two whole intervals after that.
    // With 4 lives the next life completes the set, so the full-lives notice takes r + 5 and the
    // one-life notice is left out.
    EXPECT_EQ(FireOf(NotifyManager::kOneLiveTitle, now), c.oneLife ? r + 5 : -1);
    EXPECT_EQ(FireOf(NotifyManager::kFullLiveTitle, now),
              c.intervalsToFull >= 0 ? r + c.intervalsToFull * kLifeInterval + 5 : -1);
    EXPECT_EQ(FireOf(NotifyManager::kFreeSpinTitle, now), -1) << "an advertisement spin is left";
    PauseGame(false);
  }
}

TEST_F(Notifications, AUsedAdvertisementSpinIsAnnouncedWhenItComesBack) {
  data->SetNumOfAdsSpin(0);
  PauseGame(true);
  const std::int64_t s = CountdownManager::Instance()->SpinCountdown->timeCount.count();
  EXPECT_EQ(FireOf(NotifyManager::kFreeSpinTitle, now), s + 10);
  // The last entry must carry the third identifier, which ties the spin notice to its own id as
  // well as to its title.
  EXPECT_EQ(NotifyManager::identifier3(), RecordingNotificationService::Pending().back().id);
}

TEST_F(Notifications, ComingBackCancelsWhatWasScheduled) {
  SetLivesFromFull(2);
  PauseGame(true);
  // Two lives give the one-life and the full-lives notice; the unused advertisement spin adds
  // none.
  ASSERT_EQ(RecordingNotificationService::Pending().size(), 2u);
  PauseGame(false);
  EXPECT_TRUE(RecordingNotificationService::Pending().empty());
  // A game closed with notifications pending cancels them as it starts again.
  PauseGame(true);
  ASSERT_EQ(RecordingNotificationService::Pending().size(), 2u);
  // The old scene goes first, so the new one has to find the two leftover notices by itself.
  scene.reset();
  scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
  BuildGameScene(*scene);
  scene->Step();
  EXPECT_TRUE(NotifyManager::Instance()->isRequested);
  EXPECT_TRUE(RecordingNotificationService::Pending().empty());
}

}  // namespace
