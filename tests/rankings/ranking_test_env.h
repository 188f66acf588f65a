// The game scene for rankings tests, talking to a local backend started for
// the test (or to none). Network answers take real time, so WaitFor steps the
// fixed clock and yields between frames until its condition holds, giving up
// after a few seconds of wall time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "../progress/progress_test_env.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "game_scene/game_scene.h"
#include "local_backend.h"
#include "progress/access_token_store.h"
#include "progress/game_data.h"
#include "rankings/ranking_manager.h"
#include "rankings/social_network.h"

class RankingTest : public ProgressTest {
 protected:
  void TearDown() override {
    scene.reset();
    RankingManager::BackendAddress.clear();
    SocialNetwork::OfferLogin("");
    ProgressTest::TearDown();
  }

  // Builds the game scene on the given backend ("" for none) and runs its first frame.
  void StartGame(const std::string& url) {
    RankingManager::BackendAddress = url;
    scene = std::make_unique<engine::Scene>(std::make_unique<engine::FixedClock>(1.0 / 60.0));
    scene->Service<engine::Screen>().SetResolution(540, 960);
    BuildGameScene(*scene);
    scene->Step();
    manager = RankingManager::Instance();
    data = GameData::Instance();
  }
  bool WaitFor(const std::function<bool()>& done, double wallSeconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      scene->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Frames for answers that should not come: enough wall time for the local backend to have answered.
  void Settle(double wallSeconds = 0.3) {
    WaitFor([] { return false; }, wallSeconds);
  }
  // A social login of user through the game, up to the backend sign-in with the own account.
  bool Login(const LocalBackend::User& user) {
    SocialNetwork::OfferLogin(user.token);
    bool succeeded = false;
    manager->LoginFacebook([&](const SocialResult&) { succeeded = true; }, nullptr);
    return WaitFor([&] { return succeeded; });
  }
  void SetLocalScores(int total) {
    for (auto& level : data->Data.Levels) level.Score = 0;
    data->Data.Levels[0].Score = total / 2;
    data->Data.Levels[1].Score = total - total / 2;
  }

  std::unique_ptr<engine::Scene> scene;
  RankingManager* manager = nullptr;
  GameData* data = nullptr;
};
