/*
 * Checks how the backend client turns raw answers into data or an error, how that error is put
 * into words, and what a request does when no backend is configured. The first two parts call the
 * parsing code directly with a status and a body, so no server or scene is needed.
 */
#include "rankings/play_fab_client.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An error named in the body is passed on, as with InvalidParams; a body that cannot be used gets
// InvalidAnswer instead, even under status 200.
TEST(PlayFabClient, AnswersOfEveryShapeBecomeDataOrAnError) {
  struct Case {
    int status;
    std::string body;
    bool ok;
    std::string error;
  } cases[] = {
      {200, R"({"code":200,"status":"OK","data":{"PlayFabId":"A1"}})", true, ""},
      {400, R"({"code":400,"status":"BadRequest","error":"InvalidParams","errorCode":1000,"errorMessage":"m"})", false,
       "InvalidParams"},
      {200, R"({"code":200,"status":"OK"})", false, "InvalidAnswer"},     // no data
      {200, R"({"code":200,"data":[1]})", false, "InvalidAnswer"},        // data not an object
      {502, "<html>Bad gateway</html>", false, "InvalidAnswer"},
      {200, std::string(200, '[') + std::string(200, ']'), false, "InvalidAnswer"},  // nested too deep
      {200, "", false, "InvalidAnswer"},
  };
  for (const Case& c : cases) {
    // Fresh objects for each case, so nothing left by an earlier answer can satisfy a check.
    PlayFabClient::Json data;
    PlayFabError error;
    EXPECT_EQ(PlayFabClient::ReadAnswer(c.status, c.body, data, error), c.ok) << c.body.substr(0, 40);
    if (c.ok) {
      EXPECT_EQ(data["PlayFabId"], "A1");
    } else {
      EXPECT_EQ(error.Error, c.error) << c.body.substr(0, 40);
      // The code comes from the HTTP status, so it is known even when the body is HTML, as in the
      // 502 case.
      EXPECT_EQ(error.HttpCode, c.status);
      EXPECT_FALSE(error.GenerateErrorReport().empty());
    }
  }
}

// An untouched error still yields a sentence. Otherwise the message comes first, then one line per
// field with its complaints joined by " | ".
TEST(PlayFabClient, TheErrorReportListsEveryDetail) {
  PlayFabError error;
  EXPECT_EQ(error.GenerateErrorReport(), "The backend sent no error message");
  PlayFabClient::Json data;
  PlayFabClient::ReadAnswer(400,
                            R"({"code":400,"error":"InvalidParams","errorCode":1000,"errorMessage":"Invalid input",
                                "errorDetails":{"DisplayName":["too short","not unique"],"Value":["not a number"]}})",
                            data, error);
  EXPECT_EQ(error.GenerateErrorReport(),
            "Invalid input\nDisplayName => too short | not unique\nValue => not a number");
}

// Configure is not called here. The failure is read straight after Call with no frame run, so the
// error callback has to run inside Call itself.
TEST(PlayFabClient, WithoutABackendEveryRequestFailsAtOnce) {
  PlayFabClient client;
  std::string failure;
  client.Call("GetLeaderboard", PlayFabClient::Json::object(), nullptr,
              [&](const PlayFabError& e) { failure = e.ErrorMessage; });
  EXPECT_EQ(failure, "no backend address is set");
}

}  // namespace
