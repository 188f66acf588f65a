/*
 * Signs the player in to the social network and the backend, then moves names, pictures, scores
 * and boards between them and GameData. Start configures both clients and picks a login: the
 * social token if there is one, else the shared custom id. A finished login sets the flags that
 * GetLeaderboard and UpdateStat test before they send anything. Work continues in callbacks that
 * capture this and fetch GameData again, since it may have gone in the meantime. Score uploads run
 * one at a time, tracked by statUploadsRunning_ and queuedStat_.
 */
#include "rankings/ranking_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/data_folder.h"
#include "engine/game_object.h"
#include "engine/http_client.h"
#include "engine/log.h"
#include "engine/png_codec.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "progress/access_token_store.h"
#include "progress/game_data.h"

namespace {

using Json = PlayFabClient::Json;

// A missing key and a value of another type both give an empty string, so an answer of unexpected
// shape does not throw here.
std::string JsonString(const Json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The decimal value of a published level; nothing for text that is not a whole number.
std::optional<int> ParseLevel(const std::string& text) {
  int value = 0;
  // The end test rejects trailing text: "12" gives 12, while "12a" stops at the letter and gives
  // nothing. Empty text and numbers beyond int fail through ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

PlayerLeaderboardEntry ReadEntry(const Json& e) {
  PlayerLeaderboardEntry entry;
  entry.DisplayName = JsonString(e, "DisplayName");
  entry.PlayFabId = JsonString(e, "PlayFabId");
  if (const auto it = e.find("Position"); it != e.end() && it->is_number_integer()) entry.Position = it->get<int>();
  // Read as 64 bits and clamped, so a score of 3000000000 becomes 2147483647 instead of wrapping
  // to a negative number.
  if (const auto it = e.find("StatValue"); it != e.end() && it->is_number_integer())
    entry.StatValue = static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), INT32_MIN, INT32_MAX));
  if (const auto it = e.find("Profile"); it != e.end() && it->is_object()) {
    entry.Profile.PlayerId = JsonString(*it, "PlayerId");
    entry.Profile.DisplayName = JsonString(*it, "DisplayName");
  }
  return entry;
}

}  // namespace

void RankingManager::Awake() {
  // A client already on the object is reused; one is added only when none is there.
  http_ = gameObject().GetComponent<engine::HttpClient>();
  if (http_ == nullptr) http_ = &gameObject().AddComponent<engine::HttpClient>();
}

std::string RankingManager::DefaultBackendAddress() {
  // Exists is asked first so that LoadJson is not called for absent settings; these then give an
  // empty address, which means offline.
  const Json* settings =
      engine::Resources::Exists("Data/BackendSettings") ? engine::Resources::LoadJson("Data/BackendSettings") : nullptr;
  return settings != nullptr && settings->is_object() ? JsonString(*settings, "BackendUrl") : std::string();
}

// Takes the title and custom ids from the settings resource and both URLs from BackendAddress. It
// has to run before Start, which passes the title id and URLs on to the clients. Without a
// readable resource the ids keep their values, but the URLs are still replaced.
void RankingManager::UseSettings() {
  const Json* settings =
      engine::Resources::Exists("Data/BackendSettings") ? engine::Resources::LoadJson("Data/BackendSettings") : nullptr;
  if (settings != nullptr && settings->is_object()) {
    AndroidTitleId = JsonString(*settings, "TitleId");
    IosTitleId = AndroidTitleId;
    SharedCustomId = JsonString(*settings, "SharedCustomId");
  }
  BackendUrl = BackendAddress;
  // An empty address must stay empty here; appending to it would make "/graph" look like a
  // configured URL.
  GraphUrl = BackendAddress.empty() ? std::string() : BackendAddress + "/graph";
}

void RankingManager::Start() {
  playFab_.Configure(http_, BackendUrl, AndroidTitleId);
  social_.Configure(http_, GraphUrl);
  if (BackendUrl.empty()) {
    // Played offline on purpose: nothing to sign in to, the rankings wait.
    engine::Log::Info("Rankings offline: no backend address");
    return;
  }
  // The login choice waits for Init's callback, because IsLoggedIn is consulted there to decide
  // between the two backend logins.
  social_.Init([this] {
    social_.ActivateApp();
    GameData* data = GameData::Instance();
    if (social_.IsLoggedIn() && data != nullptr) {
      const std::string id = data->Data.FacebookUserId;
      // The cached picture is loaded before the network request is made, so there is something to
      // show while that request runs or if it fails.
      if (data->Data.IsAvatarLoaded)
        LoadFacebookAvatarFromResource(id, [this](const std::string& sprite) { SetUserPicture(sprite); });
      GetFacebookUserPicture(
          id, PictureWidth, PictureHeight,
          [this, id](const SocialResult& result) { SetUserPicture(MakePictureSprite(id, result)); }, nullptr);
    }
    if (social_.IsLoggedIn()) {
      engine::Log::Info("Facebook loggedOn");
      LoginPlayFabWithFacebook(nullptr);
    } else if (!IsLoggedOnPlayFab) {
      engine::Log::Info("LoginWithDeviceId()");
      LoginWithDeviceId();
    }
  });
}

void RankingManager::SetUserPicture(const std::string& sprite) {
  // An empty name means that no picture could be made; the earlier one stays and no listener is
  // told.
  if (sprite.empty()) return;
  FacebookUserPictureSprite = sprite;
  OnUserPictureChanged.Raise();
}

void RankingManager::ReportError(const PlayFabError& error) const {
  engine::Log::Error(error.GenerateErrorReport());
}

// Signs in to an existing account that is shared by custom id; with CreateAccount false an unknown
// id fails. Only IsLoggedOnPlayFab is set, so boards can be read while UpdateStat still refuses to
// upload.
void RankingManager::LoginWithDeviceId() {
  playFab_.Call(
      "LoginWithCustomID", {{"CustomId", SharedCustomId}, {"CreateAccount", false}, {"TitleId", AndroidTitleId}},
      [this](const Json& data) {
        engine::Log::Info("Successfully logged in a player with PlayFabId: ", JsonString(data, "PlayFabId"));
        IsLoggedOnPlayFab = true;
      },
      [](const PlayFabError& error) { engine::Log::Error("Error ", error.GenerateErrorReport()); });
}

void RankingManager::LoginFacebook(SocialCallback successCallback, SocialCallback errorCallback) {
  // With a social login already present neither callback is called.
  if (social_.IsLoggedIn()) return;
  social_.LogInWithReadPermissions(_permissions, [this, successCallback = std::move(successCallback),
                                                  errorCallback = std::move(errorCallback)](const SocialResult& result) {
    if (!ValidateResult(result)) {
      if (errorCallback) errorCallback(result);
      return;
    }
    // Saved before the backend login because LoginPlayFabWithFacebook reads the token back from
    // the store rather than taking it as an argument.
    if (!AccessTokenStore::Save(social_.CurrentAccessToken()))
      engine::Log::Warning("the social login could not be kept on this device");
    GameData* data = GameData::Instance();
    if (data != nullptr) {
      // The id has to be in GameData before the backend login, whose success handler looks up the
      // player's name by it.
      data->Data.FacebookUserId = JsonString(result.ResultDictionary, "user_id");
      data->Save();
    }
    // successCallback thus waits for the backend login too, not just the social one. The result is
    // captured by copy because the reference may not outlive this handler.
    LoginPlayFabWithFacebook([this, successCallback, result] {
      UpdateStat("BestScore", nullptr);
      GameData* game = GameData::Instance();
      const std::string id = game != nullptr ? game->Data.FacebookUserId : std::string();
      // Makes the social id the display name on the boards, which is where RankItem finds the id
      // to request a picture with.
      UpdateDisplayName(id);
      if (successCallback) successCallback(result);
      GetFacebookUserPicture(
          id, PictureWidth, PictureHeight,
          [this, id](const SocialResult& picture) {
            if (GameData* stored = GameData::Instance()) {
              // Lets the next Start try the picture file that GetFacebookUserPicture writes after
              // this callback.
              stored->Data.IsAvatarLoaded = true;
              stored->Save();
            }
            SetUserPicture(MakePictureSprite(id, picture));
          },
          nullptr);
    });
  });
}

void RankingManager::LoginPlayFabWithFacebook(std::function<void()> callBack) {
  playFab_.Call(
      "LoginWithFacebook",
      {{"AccessToken", AccessTokenStore::Load()}, {"CreateAccount", true}, {"TitleId", AndroidTitleId}},
      [this, callBack = std::move(callBack)](const Json& data) {
        // PlayFabClient has stored the session ticket by now, so requests started from this
        // handler are authorised.
        UpdatePlayFabDisplayUserName();
        PlayFabUserId = JsonString(data, "PlayFabId");
        IsLoggedOnPlayFabWithFacebook = true;
        IsLoggedOnPlayFab = true;
        // Called after the flags and the id are set: UpdateStat returns early without
        // IsLoggedOnPlayFabWithFacebook and sends PlayFabUserId in its GetUserData request.
        if (callBack) callBack();
      },
      [](const PlayFabError& error) {
        engine::Log::Error("Login error: ", error.ErrorCode != 0 ? std::to_string(error.ErrorCode) : error.Error);
      });
}

void RankingManager::UpdatePlayFabDisplayUserName() {
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  // Fetches the name from the social network, keeps it in GameData and publishes it as PlayerName,
  // the key RankItem reads for other players' rows.
  GetFacebookUserName(
      data->Data.FacebookUserId,
      [this](const SocialResult& result) {
        GameData* game = GameData::Instance();
        if (game == nullptr) return;
        game->Data.FacebookUserName = JsonString(result.ResultDictionary, "name");
        UpdateUserData("PlayerName", game->Data.FacebookUserName);
      },
      nullptr);
}

void RankingManager::UpdateDisplayName(const std::string& playerName) {
  playFab_.Call(
      "UpdateUserTitleDisplayName", {{"DisplayName", playerName}},
      [](const Json& data) { engine::Log::Info("Display name set to ", JsonString(data, "DisplayName")); },
      [this](const PlayFabError& error) { ReportError(error); });
}

void RankingManager::UpdateUserData(const std::string& dataName, const std::string& value) {
  // Public permission lets other players' boards read the value through GetUserData.
  playFab_.Call(
      "UpdateUserData", {{"Data", {{dataName, value}}}, {"Permission", "Public"}}, nullptr,
      [this](const PlayFabError& error) { ReportError(error); });
}

int RankingManager::GetTotalScore() const {
  const GameData* data = GameData::Instance();
  if (data == nullptr) return 0;
  // Summed in 64 bits and capped at the end, so many high level scores cannot overflow the int
  // that is returned.
  std::int64_t total = 0;
  for (const auto& level : data->Data.Levels) total += level.Score;
  return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

// Raises the backend's total score and highest level to the local values, never lowering them. It
// first reads the statistics, then updates the level and the score in parallel. statisticName only
// labels the log line; the score goes to TotalScoreLeaderBoardName.
void RankingManager::UpdateStat(const std::string& statisticName, std::function<void()> successCallback) {
  if (!social_.IsLoggedIn() || !IsLoggedOnPlayFabWithFacebook) {
    engine::Log::Info("Facebook is not login!");
    return;
  }
  // Each upload reads what the backend holds and writes the larger value, so two
  // uploads in flight together could write back a value read before the other's
  // write and lower it. A call during an upload runs once that one has finished.
  if (statUploadsRunning_ > 0) {
    // There is one waiting place: a newer call replaces the older one together with its callback.
    queuedStat_ = QueuedStat{statisticName, std::move(successCallback)};
    return;
  }
  const int local = GetTotalScore();
  // Set before Call, which can report a failure before it returns; StatUploadEnded must then find
  // a count of 1 to bring down to 0.
  statUploadsRunning_ = 1;
  playFab_.Call(
      "GetPlayerStatistics", Json::object(),
      [this, local, statisticName, successCallback = std::move(successCallback)](const Json& data) {
        int total = local;
        if (const auto it = data.find("Statistics"); it != data.end() && it->is_array()) {
          for (const Json& s : *it) {
            // Other statistics are ignored. With 900 locally and 1200 stored the total becomes
            // 1200; with nothing stored it stays 900.
            if (JsonString(s, "StatisticName") != TotalScoreLeaderBoardName) continue;
            if (const auto v = s.find("Value"); v != s.end() && v->is_number_integer())
              total = static_cast<int>(std::clamp<std::int64_t>(std::max<std::int64_t>(total, v->get<std::int64_t>()),
                                                                INT32_MIN, INT32_MAX));
          }
        }
        // Raised to 2 before either request goes out, since the first could end at once and would
        // otherwise close the upload while the second is still to be sent.
        statUploadsRunning_ = 2;  // the level and the statistic, side by side
        // The level needs a read of its own before the write. This branch counts as one: it ends
        // either when the read fails or when the write has its answer.
        playFab_.Call(
            "GetUserData", {{"PlayFabId", PlayFabUserId}},
            [this](const Json& answer) {
              const auto found = answer.find("Data");
              const Json userData = found != answer.end() && found->is_object() ? *found : Json::object();
              const GameData* game = GameData::Instance();
              int level = game != nullptr ? game->MaxLevelPlayed() : 0;
              if (const auto it = userData.find(LevelLeaderboardName); it != userData.end() && it->is_object()) {
                // Stored text that is not a whole number is passed over, so the local level is
                // written in its place.
                if (const auto stored = ParseLevel(JsonString(*it, "Value"))) level = std::max(level, *stored);
              }
              playFab_.Call(
                  "UpdateUserData",
                  {{"Data", {{LevelLeaderboardName, std::to_string(level)}}}, {"Permission", "Public"}},
                  [this](const Json&) {
                    engine::Log::Info("Update successed");
                    StatUploadEnded();
                  },
                  [this](const PlayFabError&) {
                    engine::Log::Info("Update failed");
                    StatUploadEnded();
                  });
            },
            [this](const PlayFabError&) { StatUploadEnded(); });
        playFab_.Call(
            "UpdatePlayerStatistics",
            {{"Statistics", Json::array({{{"StatisticName", TotalScoreLeaderBoardName}, {"Value", total}}})}},
            [this, statisticName, total, successCallback](const Json&) {
              if (successCallback) successCallback();
              engine::Log::Info(statisticName, ": ", total);
              StatUploadEnded();
            },
            [this](const PlayFabError& error) {
              ReportError(error);
              StatUploadEnded();
            });
      },
      [this](const PlayFabError&) {
        // The first read failed and neither branch was started, so a single end closes the upload.
        statUploadsRunning_ = 1;
        StatUploadEnded();
      });
}

void RankingManager::StatUploadEnded() {
  // The first branch to finish takes the count from 2 to 1 and returns; the second reaches 0 and
  // lets a waiting call start.
  if (--statUploadsRunning_ > 0) return;
  statUploadsRunning_ = 0;
  if (!queuedStat_) return;
  // Moved out and cleared before UpdateStat runs, because that call may queue another upload,
  // which a later reset would throw away.
  QueuedStat next = std::move(*queuedStat_);
  queuedStat_.reset();
  UpdateStat(next.statisticName, std::move(next.successCallback));
}

void RankingManager::GetUserData(const std::string& playFabId, UserDataCallback successCallback) {
  playFab_.Call("GetUserData", {{"PlayFabId", playFabId}},
                [successCallback = std::move(successCallback)](const Json& data) {
                  const auto it = data.find("Data");
                  // Callers receive an object in each successful case, empty when the answer has
                  // no usable Data, so they can search it without a check. A failed request calls
                  // nothing.
                  if (successCallback) successCallback(it != data.end() && it->is_object() ? *it : Json::object());
                },
                nullptr);
}

bool RankingManager::ValidateResult(const SocialResult& result) const {
  // A cancelled dialog counts as a failure even though it brings no error text.
  if (result.Error.empty() && !result.Cancelled) return true;
  engine::Log::Info(result.type, " is invalid (Cancelled=", result.Cancelled ? "True" : "False",
                    ", Error=", result.Error, ", JSON=", result.ResultDictionary.dump(), ")");
  return false;
}

void RankingManager::GetFacebookUserName(const std::string& id, SocialCallback successCallback,
                                         SocialCallback errorCallback) {
  social_.Api(id, [this, successCallback = std::move(successCallback),
                   errorCallback = std::move(errorCallback)](const SocialResult& result) {
    if (ValidateResult(result)) {
      engine::Log::Info("Facebook name: ", JsonString(result.ResultDictionary, "name"));
      if (successCallback) successCallback(result);
    } else if (errorCallback) {
      errorCallback(result);
    }
  });
}

void RankingManager::GetFacebookUserPicture(const std::string& id, int width, int height,
                                            SocialCallback successCallback, SocialCallback errorCallback) {
  // For id 12 with both sizes 100 this gives "12/picture?type=square&height=100&width=100".
  const std::string path =
      id + "/picture?type=square&height=" + std::to_string(height) + "&width=" + std::to_string(width);
  social_.Api(path, [this, id, successCallback = std::move(successCallback),
                     errorCallback = std::move(errorCallback)](const SocialResult& result) {
    // A valid answer without a decoded image is treated as a failure, since the code below
    // dereferences Texture.
    if (!ValidateResult(result) || !result.Texture) {
      if (errorCallback) errorCallback(result);
      return;
    }
    // The caller gets the picture before the cache is written, so a failed write costs only a
    // warning.
    if (successCallback) successCallback(result);
    const GameData* data = GameData::Instance();
    // Only the player's own picture is cached; those of other rows on a board are not written to
    // disk.
    if (data != nullptr && !id.empty() && id == data->Data.FacebookUserId) {
      const std::string file = PictureCachePath(id);
      std::string why;
      if (file.empty() || !engine::DataFolder::WriteFileAtomic(file, engine::PngCodec::Encode(*result.Texture), 0600, &why))
        engine::Log::Warning("picture cache not written: ", why);
    }
  });
}

std::string RankingManager::PictureCachePath(const std::string& facebookId) {
  // A social id is a number; anything else never becomes a file name.
  if (facebookId.empty() || facebookId.size() > 32 ||
      !std::all_of(facebookId.begin(), facebookId.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {};
  // The id 1234 gives the name "1234_UserPIC.png". An empty result tells both the reader and the
  // writer to leave the cache alone.
  const auto path = engine::DataFolder::FilePath(facebookId + "_UserPIC.png");
  return path ? *path : std::string();
}

// Registers the picture under a name built from the id, the same name the cached copy gets, so
// both refer to one sprite. Without a texture the result is empty, which callers take as "keep the
// present picture".
std::string RankingManager::MakePictureSprite(const std::string& facebookId, const SocialResult& result) {
  if (!result.Texture) return {};
  return engine::Sprite::Create("Rankings/Picture/" + facebookId, result.Texture,
                                {0, 0, static_cast<float>(PictureWidth), static_cast<float>(PictureHeight)}, {0, 0});
}

// Reads the cached picture and calls back only when it decodes. A missing file is passed over
// silently, as on a first run, while an undecodable one is logged.
void RankingManager::LoadFacebookAvatarFromResource(const std::string& facebookId,
                                                    std::function<void(const std::string&)> callback) {
  const std::string file = PictureCachePath(facebookId);
  if (file.empty()) return;
  const auto read = engine::DataFolder::ReadFile(file);
  if (!read) return;
  std::string why;
  auto texture = engine::PngCodec::Decode(*read.bytes, &why);
  if (!texture) {
    engine::Log::Warning("picture cache ", file, " unreadable: ", why);
    return;
  }
  // The size is read before the texture is moved into Create, after which the pointer no longer
  // holds it.
  const auto width = static_cast<float>(texture->width()), height = static_cast<float>(texture->height());
  const std::string sprite =
      engine::Sprite::Create("Rankings/Picture/" + facebookId, std::move(texture), {0, 0, width, height}, {0, 0});
  if (callback) callback(sprite);
}

void RankingManager::GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                                    LeaderboardCallback successCallback,
                                    std::function<void(const PlayFabError&)> errorCallBack, int startPosition) {
  // Without a sign-in nothing is sent and neither callback runs, so a caller must not wait for
  // one.
  if (!IsLoggedOnPlayFab) {
    engine::Log::Error("GetLeaderboard: the backend is not signed in");
    return;
  }
  Json body{{"StatisticName", statisticName}, {"MaxResultsCount", maxResultsCount}, {"StartPosition", startPosition}};
  if (friendsOnly) body["IncludeFacebookFriends"] = true;
  playFab_.Call(
      friendsOnly ? "GetFriendLeaderboard" : "GetLeaderboard", std::move(body),
      [statisticName, friendsOnly, successCallback = std::move(successCallback)](const Json& data) {
        // List items that are not objects are skipped, so the result can be shorter than the
        // answer; a missing list gives an empty board, not an error.
        GetLeaderboardResult result;
        if (const auto it = data.find("Leaderboard"); it != data.end() && it->is_array())
          for (const Json& e : *it)
            if (e.is_object()) result.Leaderboard.push_back(ReadEntry(e));
        if (successCallback) successCallback(result);
        engine::Log::Info(statisticName, " ", friendsOnly ? "Friends" : "Global", " ", result.Leaderboard.size());
      },
      [this, errorCallBack = std::move(errorCallBack)](const PlayFabError& error) {
        if (errorCallBack) errorCallBack(error);
        ReportError(error);
      });
}
