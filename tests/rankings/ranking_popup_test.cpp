/*
 * Drives the ranking popup on the full game scene against a local backend, checking its rows, its
 * request handling, the reuse of rows and its offline state. Other players are seeded through
 * clients of their own that share the scene's HTTP component, then the popup is opened and its
 * shown rows are read. Lockstep answers let the tests count frames instead of waiting for wall
 * time, so each request needs frames run after it before its result is used. Accounts and scores
 * stay on the backend for the length of a test, so seeding is cumulative.
 */
#include "rankings/ranking_popup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../progress/game_screen_test_env.h"
#include "engine/http_client.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/text.h"
#include "local_backend.h"
#include "rankings/play_fab_client.h"
#include "rankings/rank_item.h"
#include "rankings/ranking_manager.h"
#include "rankings/social_network.h"

namespace {

using mProject::CanvasManager;

// The popup on the game scene, against a local backend, with answers in
// lockstep: each arrives in the frame after its request.
class RankingPopupTest : public GameScreenTest {
 protected:
  // The order matters: lockstep and the address have to be in place before the base set-up builds
  // the scene, because the manager begins its sign-in at start.
  void SetUp() override {
    ASSERT_FALSE(backend.url().empty());
    engine::HttpClient::SetLockstep(true);
    RankingManager::BackendAddress = withNetwork ? backend.url() : "";
    GameScreenTest::SetUp();
    manager = RankingManager::Instance();
    http = manager->gameObject().GetComponent<engine::HttpClient>();
    scene->RunFrames(3);
  }
  // The scene goes down first, then the static settings are put back so that they do not leak into
  // the next test.
  void TearDown() override {
    GameScreenTest::TearDown();
    RankingManager::BackendAddress.clear();
    engine::HttpClient::SetLockstep(false);
    SocialNetwork::OfferLogin("");
  }

  // Another player on the backend, signed in with a session of their own.
  struct Other {
    // Held on the heap, so the client keeps its address when an Other is returned or moved into a
    // vector.
    std::unique_ptr<PlayFabClient> client = std::make_unique<PlayFabClient>();
    std::string id;
    void Score(engine::Scene& scene, int value) {
      // The extra braces make Statistics an array holding one object with a StatisticName and a
      // Value.
      client->Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "BestScore"}, {"Value", value}}}}},
                   nullptr, nullptr);
      // The answer comes a frame after the request, so two frames cover sending and receiving.
      scene.RunFrames(2);
    }
  };
  // A social user (display name = social id, as the game publishes it) or,
  // without a name, a bare account that never set a display name.
  Other Seed(const std::string& name, int score, const char* playerName = nullptr) {
    Other other;
    other.client->Configure(http, backend.url(), manager->AndroidTitleId);
    // Writes into the local variable when the login is answered, so frames must run before the
    // function returns.
    const auto store = [&](const PlayFabClient::Json& d) { other.id = d["PlayFabId"]; };
    if (name.empty()) {
      other.client->Call("LoginWithCustomID",
                         {{"CustomId", "seed-" + std::to_string(++seeded_)}, {"CreateAccount", true},
                          {"TitleId", manager->AndroidTitleId}},
                         store, nullptr);
    } else {
      const auto user = backend.AddUser(name);
      other.client->Call("LoginWithFacebook",
                         {{"AccessToken", user.token}, {"CreateAccount", true}, {"TitleId", manager->AndroidTitleId}},
                         store, nullptr);
      // The display name needs the session from the login, so that answer has to arrive first.
      scene->RunFrames(2);
      other.client->Call("UpdateUserTitleDisplayName", {{"DisplayName", user.id}}, nullptr, nullptr);
    }
    scene->RunFrames(2);
    // Level "7" is stored only along with a player name, so other seeded accounts have no level on
    // the backend.
    if (playerName != nullptr)
      other.client->Call("UpdateUserData", {{"Data", {{"PlayerName", playerName}, {"Level", "7"}}}, {"Permission", "Public"}},
                         nullptr, nullptr);
    other.Score(*scene, score);
    return other;
  }
  // The local score is set before the login because signing in uploads it; set later, the board
  // would show the old one.
  void LoginOwn(int localScore) {
    data->Data.Levels[0].Score = localScore;
    SocialNetwork::OfferLogin(backend.AddUser("Me").token);
    bool done = false;
    manager->LoginFacebook([&](const SocialResult&) { done = true; }, nullptr);
    scene->RunFrames(6);
    ASSERT_TRUE(done);
  }
  // Eight frames leave room for the popup to appear and for its board and picture requests, one
  // after another, to be answered.
  RankingPopup& Open() {
    CanvasManager::Push(GlobalInfo::UIRankingPopup, {});
    scene->RunFrames(8);
    RankingPopup* popup = RankingPopup::Instance();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  void Close(RankingPopup& popup) {
    popup.ButtonCloseClick();
    scene->RunFor(0.5);
  }

  // Read during SetUp, so a derived fixture has to change it before calling the base version.
  bool withNetwork = true;
  LocalBackend backend;
  RankingManager* manager = nullptr;
  engine::HttpClient* http = nullptr;
  int seeded_ = 0;
};

// The scores 900, 800, 700 and 500 fix the order, so row k holds rank k + 1. The four accounts
// differ in how their name is found.
TEST_F(RankingPopupTest, RowsShowMedalsRanksNamesAndTheOwnRow) {
  const std::string pia = Seed("Pia", 900, "Pia").id;
  const std::string blank = Seed("", 800).id;
  Seed("Cy", 700, "Cy");
  LoginOwn(500);
  RankingPopup& popup = Open();
  const auto rows = popup.ShownRows(false);
  ASSERT_EQ(rows.size(), 4u);

  struct Expect {
    bool medal;
    std::string rank, name, background;
  } expected[] = {
      {true, "", "Pia", "rank_bg_top"},
      {true, "", blank, "rank_bg_top"},  // no display name, no "PlayerName": the backend id
      {false, "3", "Cy", "rank_bg_row"},
      {false, "4", "You", "rank_bg_own"},  // the own row never takes "PlayerName"
  };
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k);
    // A medal and a rank number exclude each other: the first two rows show the medal and leave
    // the text empty, and numbering starts at "3".
    EXPECT_EQ(rows[k]->_imgRankNumber->gameObject().activeSelf(), expected[k].medal);
    EXPECT_EQ(rows[k]->_txtRank->text, expected[k].rank);
    EXPECT_EQ(rows[k]->_txtName->text, expected[k].name);
    EXPECT_EQ(rows[k]->_imgBg->sprite, expected[k].background);
  }
  EXPECT_EQ(rows[0]->TextLevel->text, "7");
  EXPECT_EQ(rows[0]->TextScore->text, "900");
  EXPECT_TRUE(rows[3]->isOwner);
  EXPECT_TRUE(rows[0]->isAvatarLoaded) << "a row with a social id as display name shows the social picture";
  EXPECT_FALSE(rows[1]->isAvatarLoaded);
  EXPECT_EQ(rows[0]->Entry.PlayFabId, pia);
  // Linked: the friends board is up in place of the login panel.
  EXPECT_TRUE(popup._objGroupLeaderboard->activeSelf());
  EXPECT_FALSE(popup._objLoginGroup->activeSelf());
  EXPECT_FALSE(popup.GlobalLoadingText->activeSelf());
}

TEST_F(RankingPopupTest, ReopeningWithARequestInFlightStartsNoSecondRequest) {
  Seed("Pia", 900);
  http->SetEnabled(false);  // nothing is answered until the client polls again
  engine::LogCapture log;
  CanvasManager::Push(GlobalInfo::UIRankingPopup, {});
  scene->Step();  // shown: the global request goes out
  RankingPopup* popup = RankingPopup::Instance();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->isGlobalRunning);
  // Showing the popup again would normally ask for the board; the running flag has to survive the
  // hiding and hold that second request back.
  popup->gameObject().SetActive(false);  // closed and opened again before the answer
  popup->gameObject().SetActive(true);
  scene->RunFrames(3);
  EXPECT_EQ(http->pendingCount(), 1);
  http->SetEnabled(true);
  scene->RunFrames(3);
  int answers = 0;
  // Counts log lines that begin with "Global: ", one for each answered board request.
  for (const auto& m : log.messages()) answers += m.text.rfind("Global: ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(popup->isGlobalRunning);
  EXPECT_EQ(popup->ShownRows(false).size(), 1u);
}

// Rows are kept by backend id, so a player who drops out is parked and later shown again instead
// of being rebuilt.
TEST_F(RankingPopupTest, APlayerWhoLeavesTheTopTwentyComesBackWithTheSameRow) {
  Other pia = Seed("Pia", 100);
  LoginOwn(10);  // linked, so rows fetch pictures
  RankingPopup& popup = Open();
  ASSERT_EQ(popup.ShownRows(false).size(), 2u);
  const RankItem* piaRow = popup.ShownRows(false)[0];
  ASSERT_TRUE(piaRow->isAvatarLoaded);
  Close(popup);
  std::vector<Other> others;
  // Scores 1000 to 1019 fill all 20 places and push out both Pia with 100 and the own account with
  // 10.
  for (int k = 0; k < RankingPopup::kMaxRows; ++k) others.push_back(Seed("", 1000 + k));
  Open();
  auto rows = popup.ShownRows(false);
  ASSERT_EQ(rows.size(), 20u);
  for (const RankItem* row : rows) EXPECT_NE(row->Entry.PlayFabId, pia.id);
  EXPECT_EQ(piaRow->gameObject().parent(), popup.Popup) << "parked, not shown";
  Close(popup);

  // 5000 beats the highest seeded score, 1019, so Pia returns in first place.
  pia.Score(*scene, 5000);
  Open();
  rows = popup.ShownRows(false);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0], piaRow) << "the same row, with its picture";
  EXPECT_TRUE(rows[0]->isAvatarLoaded);
  EXPECT_EQ(rows[0]->_txtRank->text, "");
  // Ranks must be written anew on reuse: the row now third was second before Pia came back.
  EXPECT_EQ(rows[2]->_txtRank->text, "3");
  EXPECT_EQ(popup.GlobalRankItems.size(), 22u) << "one row per backend id (20, Pia, the own), never one per refresh";
}

// The backend still runs, but the game is given no address for it.
class OfflineRankingPopupTest : public RankingPopupTest {
 protected:
  void SetUp() override {
    withNetwork = false;
    RankingPopupTest::SetUp();
  }
};

TEST_F(OfflineRankingPopupTest, WithoutSignInTheGlobalBoardKeepsLoadingAndTheLoginPanelShows) {
  RankingPopup& popup = Open();
  scene->RunFor(2.0);
  EXPECT_TRUE(popup.GlobalLoadingText->activeSelf());
  EXPECT_TRUE(popup.ShownRows(false).empty());
  EXPECT_TRUE(popup._objLoginGroup->activeSelf());
  EXPECT_FALSE(popup._objGroupLeaderboard->activeSelf());
  // Leaving must work even though the board is still loading.
  popup.HandleSafeChoice();
  scene->RunFor(0.5);
  EXPECT_NE(Front(), GlobalInfo::UIRankingPopup);
}

}  // namespace
