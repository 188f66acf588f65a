/*
 * Drives the backend through its two entry points, Client for JSON requests and Graph for social
 * lookups, over a fresh in-memory store for each test. A test usually signs players in first: that
 * adds a social user to the store and trades the user's token for a session ticket. The ticket
 * then identifies the player to Client, while the token goes on identifying the same person to
 * Graph. Answers are compared as parsed JSON, and requests sent through the helper also have their
 * body code checked against the reply status.
 */
#include "backend/backend_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/backend_store.h"

namespace backend {
namespace {

using Json = nlohmann::json;
// The service is configured with this title, and a login that names another one is refused with
// InvalidTitleId.
constexpr const char* kTitle = "T1TLE";
// Custom id of the account that must exist as soon as the service is built, before any login.
constexpr const char* kShared = "00112233AABBCCDD";

class BackendServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    store_ = BackendStore::Open(":memory:", &why);
    // A fatal failure here ends SetUp and skips the test body, so the null store is not
    // dereferenced below.
    ASSERT_TRUE(store_) << why;
    service_ = std::make_unique<BackendService>(*store_, BackendSettings{kTitle, kShared});
  }

  // Sends one request and returns the parsed answer, checking on the way that the code inside the
  // body equals the reply's status. An empty ticket stands for a caller who has not signed in. A
  // reply that is not JSON makes parse throw, which fails the test.
  Json Call(const std::string& request, const Json& body, const std::string& ticket = "") {
    const Reply reply = service_->Client(request, ticket, body.dump());
    Json answer = Json::parse(reply.body);
    EXPECT_EQ(answer["code"], reply.status) << reply.body;
    return answer;
  }
  // A social user signed in with their own account: {ticket, playFabId, socialId}.
  struct Player {
    // The order matters, because SignIn fills these by position. The ticket is for Client; the
    // token is the social access token, for Graph.
    std::string ticket, id, socialId, token;
  };
  // Friends are given as social ids, not PlayFabIds, so a friend has to be signed in first for the
  // id to be known.
  Player SignIn(const std::string& name, const std::vector<std::string>& friends = {}) {
    const auto user = store_->AddSocialUser(name, friends);
    const Json login = Call("LoginWithFacebook", {{"AccessToken", user.token}, {"CreateAccount", true}, {"TitleId", kTitle}});
    return {login["data"]["SessionTicket"], login["data"]["PlayFabId"], user.id, user.token};
  }
  void Score(const Player& p, int value) {
    // The extra braces make an array of one object: for 300 the body is {"Statistics":
    // [{"StatisticName": "BestScore", "Value": 300}]}.
    ASSERT_EQ(Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", "BestScore"}, {"Value", value}}}}},
                   p.ticket)["code"], 200);
  }
  std::vector<std::pair<std::string, int>> Board(const std::string& request, const Player& p) {
    // Twenty is more than the players any test here creates, so no row is cut off.
    const Json answer = Call(request, {{"StatisticName", "BestScore"}, {"MaxResultsCount", 20}}, p.ticket);
    std::vector<std::pair<std::string, int>> rows;
    for (const Json& e : answer["data"]["Leaderboard"]) {
      // Positions count from 0 without gaps, also across ties: the first row must say 0, the next
      // 1.
      EXPECT_EQ(e["Position"], static_cast<int>(rows.size()));
      rows.emplace_back(e["PlayFabId"], e["StatValue"]);
    }
    return rows;
  }

  std::unique_ptr<BackendStore> store_;
  std::unique_ptr<BackendService> service_;
};

TEST_F(BackendServiceTest, SharedAccountExistsAndIsNeverCreatedByALogin) {
  // Nothing has logged in before this and CreateAccount is false, so the account can only come
  // from the setup.
  const Json shared = Call("LoginWithCustomID", {{"CustomId", kShared}, {"CreateAccount", false}, {"TitleId", kTitle}});
  EXPECT_EQ(shared["code"], 200);
  EXPECT_FALSE(shared["data"]["SessionTicket"].get<std::string>().empty());
  // An unknown id must get an error instead of a new account.
  const Json other = Call("LoginWithCustomID", {{"CustomId", "FFFF"}, {"CreateAccount", false}, {"TitleId", kTitle}});
  EXPECT_EQ(other["error"], "AccountNotFound");
  // The custom id is right here, so the refusal is about the title alone.
  EXPECT_EQ(Call("LoginWithCustomID", {{"CustomId", kShared}, {"TitleId", "OTHER"}})["error"], "InvalidTitleId");
}

TEST_F(BackendServiceTest, EveryRequestAfterLoginNeedsAValidTicket) {
  for (const char* request : {"UpdateUserTitleDisplayName", "UpdateUserData", "GetUserData", "GetPlayerStatistics",
                              "UpdatePlayerStatistics", "GetLeaderboard", "GetFriendLeaderboard"}) {
    // A missing ticket and an unknown one must get the same answer. The body is an empty object,
    // so the 401 also has to win over any complaint about parameters.
    for (const std::string ticket : {"", "made-up-ticket"}) {
      const Json answer = Call(request, Json::object(), ticket);
      EXPECT_EQ(answer["code"], 401) << request;
      EXPECT_EQ(answer["error"], "NotAuthenticated") << request;
    }
  }
  EXPECT_EQ(Call("LoginWithFacebook", {{"AccessToken", "forged"}, {"TitleId", kTitle}})["error"],
            "InvalidFacebookToken");
}

TEST_F(BackendServiceTest, BadInputGetsTheErrorShape) {
  const Player p = SignIn("Ann");
  // Bodies are raw text, not Json, so that malformed input can be sent too. The hundred nested
  // brackets are well-formed but not an object. The last body is one byte over the limit and all
  // spaces; RequestTooLarge instead of InvalidRequest shows that size is judged before content.
  struct Case {
    std::string request, body, error;
  } cases[] = {
      {"GetLeaderboard", "{", "InvalidRequest"},
      {"GetLeaderboard", "[1,2]", "InvalidRequest"},
      {"GetLeaderboard", std::string(100, '[') + std::string(100, ']'), "InvalidRequest"},
      {"GetLeaderboard", R"({"StatisticName": 5})", "InvalidParams"},
      {"GetLeaderboard", R"({"StatisticName": "BestScore", "MaxResultsCount": 100000})", "InvalidParams"},
      {"UpdatePlayerStatistics", R"({"Statistics": [{"StatisticName": "BestScore", "Value": "9"}]})", "InvalidParams"},
      {"UpdatePlayerStatistics", R"({"Statistics": [{"StatisticName": "BestScore", "Value": 1e30}]})", "InvalidParams"},
      {"UpdateUserData", R"({"Data": {"Level": 37}})", "InvalidParams"},
      {"UpdateUserData", R"({"Data": {"Level": "3"}, "Permission": "Everyone"})", "InvalidParams"},
      {"DeleteEverything", "{}", "APINotFound"},
      {"GetLeaderboard", std::string(BackendService::kMaxBodyBytes + 1, ' '), "RequestTooLarge"},
  };
  for (const Case& c : cases) {
    // Goes past the Call helper, which could only send valid JSON. The ticket is valid, so each
    // refusal is due to the request name or the body.
    const Reply reply = service_->Client(c.request, p.ticket, c.body);
    const Json answer = Json::parse(reply.body);
    EXPECT_EQ(answer["error"], c.error) << c.request << " " << c.body.substr(0, 60);
    EXPECT_GE(reply.status, 400);
    for (const char* member : {"code", "status", "error", "errorCode", "errorMessage"})
      EXPECT_TRUE(answer.contains(member)) << member;
  }
}

TEST_F(BackendServiceTest, NoPlayerWritesAnotherPlayersData) {
  const Player ann = SignIn("Ann"), bob = SignIn("Bob");
  // A body naming someone else still writes the ticket's player.
  ASSERT_EQ(Call("UpdateUserData", {{"PlayFabId", bob.id}, {"Data", {{"Level", "99"}}}, {"Permission", "Public"}},
                 ann.ticket)["code"], 200);
  // A second update with another permission must neither drop Level nor hide it, since Bob still
  // reads it below: permission belongs to each key, not to the player.
  ASSERT_EQ(Call("UpdateUserData", {{"Data", {{"Secret", "x"}}}, {"Permission", "Private"}}, ann.ticket)["code"], 200);
  // Bob reads his own data, so an empty result means nothing was written, not that something was
  // hidden.
  EXPECT_TRUE(Call("GetUserData", {{"PlayFabId", bob.id}}, bob.ticket)["data"]["Data"].empty());
  const Json annSeenByBob = Call("GetUserData", {{"PlayFabId", ann.id}}, bob.ticket)["data"]["Data"];
  EXPECT_EQ(annSeenByBob["Level"]["Value"], "99");
  EXPECT_FALSE(annSeenByBob.contains("Secret"));
  EXPECT_TRUE(Call("GetUserData", Json::object(), ann.ticket)["data"]["Data"].contains("Secret"));
}

TEST_F(BackendServiceTest, LeaderboardsRankByValueAndTiesByWhoGotThereFirst) {
  // Only C names a friend, and A is signed in first so that the social id exists.
  const Player a = SignIn("A"), b = SignIn("B"), c = SignIn("C", {a.socialId}), d = SignIn("D");
  Score(a, 300);
  Score(b, 500);
  Score(c, 300);
  Score(d, 100);
  Score(a, 300);  // the same value again keeps a's place ahead of c
  EXPECT_EQ(Board("GetLeaderboard", a),
            (std::vector<std::pair<std::string, int>>{{b.id, 500}, {a.id, 300}, {c.id, 300}, {d.id, 100}}));
  // Friends: c and a are friends; b and d are not in either's board.
  EXPECT_EQ(Board("GetFriendLeaderboard", c), (std::vector<std::pair<std::string, int>>{{a.id, 300}, {c.id, 300}}));
  // A player without friends still gets a board with their own row.
  EXPECT_EQ(Board("GetFriendLeaderboard", d), (std::vector<std::pair<std::string, int>>{{d.id, 100}}));
  // Four players have scores by now, but the answer holds just the ticket owner's entry.
  const Json stats = Call("GetPlayerStatistics", Json::object(), b.ticket)["data"]["Statistics"];
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0]["Value"], 500);
}

TEST_F(BackendServiceTest, GraphNeedsATokenAndShowsOnlyTheCallersFriends) {
  // Bob names Ann as a friend; Cid is a stranger to both and serves as the outsider with a valid
  // token.
  const Player a = SignIn("Ann"), b = SignIn("Bob", {a.socialId}), c = SignIn("Cid");
  EXPECT_EQ(service_->Graph(a.socialId, {}).status, 401);
  EXPECT_EQ(service_->Graph(a.socialId, {{"access_token", "forged"}}).status, 401);
  // A name is open to any valid token, friend or not.
  EXPECT_EQ(Json::parse(service_->Graph(a.socialId, {{"access_token", c.token}}).body)["name"], "Ann");
  // Here "me" stands for the owner of the token, Bob.
  const Json friends = Json::parse(service_->Graph("me/friends", {{"access_token", b.token}}).body);
  ASSERT_EQ(friends["data"].size(), 1u);
  EXPECT_EQ(friends["data"][0]["id"], a.socialId);
  // The token is valid but belongs to someone else, hence 403 and not the 401 of a missing or
  // forged token.
  EXPECT_EQ(service_->Graph(b.socialId + "/friends", {{"access_token", c.token}}).status, 403);
  const Reply picture = service_->Graph(a.socialId + "/picture", {{"access_token", c.token}, {"width", "140"}, {"height", "140"}});
  EXPECT_EQ(picture.contentType, "image/png");
  // A PNG file starts with the byte 0x89 followed by these three letters, so the comparison begins
  // at index 1.
  EXPECT_EQ(picture.body.substr(1, 3), "PNG");
  // An oversized picture is refused, not shrunk to some limit.
  EXPECT_EQ(service_->Graph(a.socialId + "/picture", {{"access_token", c.token}, {"width", "99999"}}).status, 400);
}

}  // namespace
}  // namespace backend
