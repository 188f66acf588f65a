// The front end's game going to the background and back, on the fixed clock
// and a hand-moved calendar clock. No SDL.
#include <gtest/gtest.h>

#include <memory>

#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "game_scene/game_scene.h"
#include "platform/sdl/game_session.h"
#include "progress/countdown_manager.h"
#include "progress/game_data.h"
#include "progress/local_count_down.h"
#include "progress/manual_wall_clock.h"

namespace platform {
namespace {

TEST(GameSessionTest, AMinimisedWindowCreditsTheTimeAwayWhenItComesBack) {
  engine::PlayerPrefs::Reset();
  ManualWallClock clock;
  WallClock::Use(clock);
  {
    GameSession session(std::make_unique<engine::FixedClock>(), nullptr, 540, 960);
    GameData& data = *GameData::Instance();
    data.SetLife(2);
    session.scene().RunFor(1.0);
    ASSERT_TRUE(CountdownManager::Instance()->LiveCountdown->IsTicking());

    session.SetPaused(true);
    session.SetPaused(true);  // a second minimise event changes nothing
    EXPECT_FALSE(CountdownManager::Instance()->LiveCountdown->IsTicking());
    // No frames run while minimised; two lives' worth of calendar time passes.
    clock.Advance(2 * kLifeIntervalSeconds + 5);
    session.SetPaused(false);
    session.scene().Step();
    EXPECT_EQ(data.Life(), 4);
    EXPECT_TRUE(CountdownManager::Instance()->LiveCountdown->IsTicking());
  }
  WallClock::Reset();
  engine::PlayerPrefs::Reset();
}

}  // namespace
}  // namespace platform
