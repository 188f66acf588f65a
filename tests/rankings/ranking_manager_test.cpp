/*
 * Runs the ranking manager against a real local backend to check sign-in, score and level uploads,
 * picture caching and what reaches the log. A test starts the game scene, logs a user in through
 * an offered token, acts through the manager and steps frames until an answer arrives. Results are
 * read back from the backend or the data folder rather than from the manager's own memory. The
 * scene can be dropped and built again within a test to imitate the next launch, since the stored
 * token and the backend's data outlive it.
 */
#include <gtest/gtest.h>

#include "engine/data_folder.h"
#include "engine/http_client.h"
#include "engine/log.h"
#include "ranking_test_env.h"

namespace {

class RankingManagerTest : public RankingTest {
 protected:
  // The own entry of the global board and the published level, as the backend holds them.
  struct Published {
    // Stays -1 when the board has no entry for the own account, which keeps that apart from a
    // published 0.
    int score = -1;
    std::string level;
  };
  // Starts both reads at once and steps the scene until both have answered, because they may
  // finish in either order.
  Published ReadBack() {
    Published out;
    bool board = false, user = false;
    manager->GetLeaderboard("BestScore", false, 20, [&](const GetLeaderboardResult& result) {
      for (const auto& e : result.Leaderboard)
        if (e.PlayFabId == manager->PlayFabUserId) out.score = e.StatValue;
      board = true;
    }, nullptr);
    manager->GetUserData(manager->PlayFabUserId, [&](const PlayFabClient::Json& d) {
      // An account that has not uploaded yet has no Level, and the string then stays empty.
      if (d.contains("Level")) out.level = d["Level"]["Value"].get<std::string>();
      user = true;
    });
    EXPECT_TRUE(WaitFor([&] { return board && user; }));
    return out;
  }
  // Waits for the callback and for IsUploadingStats to turn false; the callback alone would leave
  // the level upload possibly still running, and a read after it could see the old level.
  void Upload() {
    bool done = false;
    engine::LogCapture log;  // the level upload runs beside the statistic's and only logs its end
    manager->UpdateStat("BestScore", [&] { done = true; });
    ASSERT_TRUE(WaitFor([&] { return done && !manager->IsUploadingStats(); }));
  }

  // As a fixture member it is destroyed after TearDown, so the server is still there while the
  // scene shuts down.
  LocalBackend backend;
};

TEST_F(RankingManagerTest, UploadsNeverLowerWhatTheBackendHolds) {
  ASSERT_FALSE(backend.url().empty());
  StartGame(backend.url());
  ASSERT_TRUE(WaitFor([&] { return manager->IsLoggedOnPlayFab; })) << "the shared account signs in at start";
  EXPECT_FALSE(manager->IsLoggedOnPlayFabWithFacebook);
  ASSERT_TRUE(Login(backend.AddUser("Ann")));
  EXPECT_TRUE(manager->IsLoggedOnPlayFabWithFacebook);

  // The steps build on each other: the second passes only because the first left 5000 and "37" on
  // the backend. 4200 must then change nothing, while 6100 must replace it.
  struct Case {
    int localTotal, maxLevel, score;
    std::string level;
  } steps[] = {
      {5000, 37, 5000, "37"},  // first upload
      {4200, 12, 5000, "37"},  // the backend holds more: kept
      {6100, 40, 6100, "40"},  // more here: raised
  };
  for (const Case& c : steps) {
    SetLocalScores(c.localTotal);
    data->Data.MaxLevelPlayed = c.maxLevel;
    EXPECT_EQ(manager->GetTotalScore(), c.localTotal);
    Upload();
    const Published published = ReadBack();
    EXPECT_EQ(published.score, c.score) << "local " << c.localTotal;
    EXPECT_EQ(published.level, c.level) << "max level " << c.maxLevel;
  }
}

TEST_F(RankingManagerTest, WithoutNetworkNothingSignsInAndBoardsAreNotAsked) {
  // The empty address means no backend at all, told by the offline message; the second is an
  // address whose requests fail, told by an error in the log.
  for (const std::string& url : {std::string(), std::string("http://127.0.0.1:9")}) {
    engine::LogCapture log;
    StartGame(url);
    Settle();
    EXPECT_FALSE(manager->IsLoggedOnPlayFab) << url;
    EXPECT_TRUE(url.empty() ? log.Contains("Rankings offline") : log.Contains(engine::LogLevel::Error, "Error ")) << url;
    // Neither callback may run: without a sign-in the board request is dropped with a log line
    // instead of being reported as a failure.
    bool called = false;
    manager->GetLeaderboard("BestScore", false, 20, [&](const GetLeaderboardResult&) { called = true; },
                            [&](const PlayFabError&) { called = true; });
    Settle(0.05);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not signed in"));
    manager->UpdateStat("BestScore", [&] { called = true; });
    EXPECT_TRUE(log.Contains("Facebook is not login!"));
    // Ends this round's game so that the next address is picked up by a newly built scene.
    scene.reset();
  }
}

TEST_F(RankingManagerTest, LoginWhileLoggedInDoesNothingAndALinkedPlayerSignsInAtStart) {
  const auto ann = backend.AddUser("Ann");
  StartGame(backend.url());
  ASSERT_TRUE(Login(ann));
  // Kept to show that the next launch reaches the same account and not the shared one.
  const std::string ownId = manager->PlayFabUserId;
  scene.reset();

  // The next launch: the stored token signs in to the own account without a dialog.
  StartGame(backend.url());
  ASSERT_TRUE(manager->social().IsLoggedIn());
  ASSERT_TRUE(WaitFor([&] { return manager->IsLoggedOnPlayFabWithFacebook; }));
  EXPECT_EQ(manager->PlayFabUserId, ownId);

  // A different user's token is on offer, so a login that went ahead would change the id or the
  // stored token.
  SocialNetwork::OfferLogin(backend.AddUser("Bob").token);
  bool called = false;
  manager->LoginFacebook([&](const SocialResult&) { called = true; }, [&](const SocialResult&) { called = true; });
  Settle();
  EXPECT_FALSE(called);
  EXPECT_EQ(manager->PlayFabUserId, ownId);
  EXPECT_EQ(AccessTokenStore::Load(), ann.token);
}

TEST_F(RankingManagerTest, OnlyTheOwnPictureIsCachedAndShown) {
  const auto ann = backend.AddUser("Ann");
  // Ann is listed as Bob's friend, which gives the test a second person whose picture can be
  // requested.
  const auto bob = backend.AddUser("Bob", {ann.id});
  StartGame(backend.url());
  int shown = 0;
  auto subscription = RankingManager::OnUserPictureChanged.Subscribe([&] { ++shown; });
  ASSERT_TRUE(Login(ann));
  ASSERT_TRUE(WaitFor([&] { return !manager->FacebookUserPictureSprite.empty(); }));
  // One login must announce the picture once, not again for each step of loading it.
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(data->Data.IsAvatarLoaded);
  EXPECT_EQ(data->Data.FacebookUserId, ann.id);
  // Readable and writable by the owner alone.
  EXPECT_EQ(FileMode(ann.id + "_UserPIC.png"), 0600);

  bool friendPicture = false;
  manager->GetFacebookUserPicture(bob.id, 140, 140, [&](const SocialResult& r) { friendPicture = r.Texture != nullptr; },
                                  nullptr);
  ASSERT_TRUE(WaitFor([&] { return friendPicture; }));
  // -1 means the file is missing: the friend's picture arrived as a texture but was not written to
  // disk.
  EXPECT_EQ(FileMode(bob.id + "_UserPIC.png"), -1);

  std::string loaded;
  manager->LoadFacebookAvatarFromResource(ann.id, [&](const std::string& sprite) { loaded = sprite; });
  // Checked without running a frame, so the cached file has to be delivered during the call.
  EXPECT_FALSE(loaded.empty());
}

TEST_F(RankingManagerTest, TheAccessTokenNeverReachesTheLog) {
  const auto ann = backend.AddUser("Ann");
  // Capture and the Debug level are set before the game starts, so sign-in messages of every level
  // are included.
  engine::LogCapture log;
  engine::Log::SetMinLevel(engine::LogLevel::Debug);
  StartGame(backend.url());
  ASSERT_TRUE(Login(ann));
  manager->UpdateStat("BestScore", nullptr);
  ASSERT_TRUE(WaitFor([&] { return log.Contains("Update successed"); }));
  // A refused login and a graph read that fails both log, without the token.
  SocialNetwork::OfferLogin("forged-token-" + ann.token);
  scene.reset();
  // Without this the next start would sign Ann in again, and a login while logged in does nothing,
  // so the refusal would not be reached.
  AccessTokenStore::Clear();
  StartGame(backend.url());
  bool failed = false;
  manager->LoginFacebook(nullptr, [&](const SocialResult&) { failed = true; });
  ASSERT_TRUE(WaitFor([&] { return failed; }));
  engine::HttpClient* http = RankingManager::Instance()->gameObject().GetComponent<engine::HttpClient>();
  // Puts the token in the address of a request that fails, where an error message quoting the full
  // address would reveal it.
  http->Send({"GET", "http://127.0.0.1:9/graph/me?access_token=" + ann.token, {}, {}}, nullptr);
  Settle();
  // With no messages the loop below would pass without testing anything.
  ASSERT_FALSE(log.messages().empty());
  for (const auto& m : log.messages()) EXPECT_EQ(m.text.find(ann.token), std::string::npos) << m.text;
  EXPECT_TRUE(log.Contains("LoginResult is invalid (Cancelled=False"));
}

}  // namespace

namespace {

// The totals are 5000 and then 100. If the second upload compared itself with the value held
// before the first one landed, it could write 100 over 5000.
TEST_F(RankingManagerTest, UploadsStartedTogetherNeverLowerEachOther) {
  StartGame(backend.url());
  ASSERT_TRUE(Login(backend.AddUser("Ann")));
  Upload();  // the login's own upload is done
  SetLocalScores(5000);
  manager->UpdateStat("BestScore", nullptr);
  SetLocalScores(100);  // a second upload asked for while the first is in flight
  bool second = false;
  engine::LogCapture log;
  manager->UpdateStat("BestScore", [&] { second = true; });
  ASSERT_TRUE(WaitFor([&] { return second && !manager->IsUploadingStats(); }));
  EXPECT_EQ(ReadBack().score, 5000);
}

}  // namespace
