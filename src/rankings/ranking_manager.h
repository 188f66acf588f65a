// The player's backend account and statistics: signs in when the game starts
// (the own account with the stored social token, else the shared account),
// links the social login, uploads the total score and the highest level
// (never lowering what the backend holds), publishes the social name, reads
// leaderboards, and fetches and caches the player's picture.
//
// Service addresses: BackendUrl and GraphUrl, set with the scene (see
// BackendServices). Empty means no network: every request fails at once with
// its error logged and the flags stay false. All callbacks run on the main
// thread from the HTTP client's frame poll. The access token is read from the
// token store when a request needs it and never reaches the log.
//
// The map shows FacebookUserPictureSprite (a sprite name, empty until a
// picture is loaded) and listens to OnUserPictureChanged for later changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/manual_singleton.h"
#include "engine/event.h"
#include "rankings/play_fab_client.h"
#include "rankings/player_leaderboard_entry.h"
#include "rankings/social_network.h"

namespace engine {
class HttpClient;
}

class RankingManager final : public ManualSingleton<RankingManager> {
 public:
  // --- settings (set with the scene) ------------------------------------------
  std::string AndroidTitleId;
  std::string IosTitleId;  // kept beside the other; every platform uses AndroidTitleId
  std::string LevelLeaderboardName = "Level";
  std::string TotalScoreLeaderBoardName = "BestScore";
  std::string SharedCustomId;  // the shared account, which the game never creates
  std::string BackendUrl;      // empty: no network
  std::string GraphUrl;
  std::vector<std::string> _permissions{"public_profile", "email", "user_friends"};
  static constexpr int PictureWidth = 140;
  static constexpr int PictureHeight = 140;

  // --- state --------------------------------------------------------------------
  bool IsLoggedOnPlayFab = false;
  bool IsLoggedOnPlayFabWithFacebook = false;
  std::string PlayFabUserId;
  std::string FacebookUserPictureSprite;
  static inline engine::Event<> OnUserPictureChanged;

  using SocialCallback = std::function<void(const SocialResult&)>;
  using LeaderboardCallback = std::function<void(const GetLeaderboardResult&)>;
  using UserDataCallback = std::function<void(const PlayFabClient::Json& data)>;

  void LoginFacebook(SocialCallback successCallback, SocialCallback errorCallback);
  void LoginPlayFabWithFacebook(std::function<void()> callBack);
  void LoginWithDeviceId();
  void UpdateStat(const std::string& statisticName, std::function<void()> successCallback);
  // A call during an upload runs after it (the latest call only, with the
  // local total of that moment).
  bool IsUploadingStats() const { return statUploadsRunning_ > 0 || queuedStat_.has_value(); }
  void UpdateDisplayName(const std::string& playerName);
  void UpdateUserData(const std::string& dataName, const std::string& value);
  void UpdatePlayFabDisplayUserName();
  int GetTotalScore() const;
  void GetFacebookUserName(const std::string& id, SocialCallback successCallback, SocialCallback errorCallback);
  void GetFacebookUserPicture(const std::string& id, int width, int height, SocialCallback successCallback,
                              SocialCallback errorCallback);
  void LoadFacebookAvatarFromResource(const std::string& facebookId, std::function<void(const std::string&)> callback);
  void GetLeaderboard(const std::string& statisticName, bool friendsOnly, int maxResultsCount,
                      LeaderboardCallback successCallback, std::function<void(const PlayFabError&)> errorCallBack,
                      int startPosition = 0);
  // The public user data of a player (the rows read the level and the name from it).
  void GetUserData(const std::string& playFabId, UserDataCallback successCallback);
  bool ValidateResult(const SocialResult& result) const;

  // The backend every new manager talks to ("" for none, the default; the
  // app and the runner set it); the social graph is served under "/graph".
  static inline std::string BackendAddress;
  // The settings' "BackendUrl": the local backend the desktop app talks to by default.
  static std::string DefaultBackendAddress();
  // The title id and the shared account from the data asset "Data/BackendSettings",
  // and the addresses from BackendAddress. Call before the first frame.
  void UseSettings();

  SocialNetwork& social() { return social_; }
  // The picture cache file of a social id; empty when there is no data folder.
  static std::string PictureCachePath(const std::string& facebookId);
  // Registers a texture as a sprite of the given social id, pivot (0, 0).
  static std::string MakePictureSprite(const std::string& facebookId, const SocialResult& result);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetUserPicture(const std::string& sprite);
  void StatUploadEnded();
  void ReportError(const PlayFabError& error) const;

  struct QueuedStat {
    std::string statisticName;
    std::function<void()> successCallback;
  };
  int statUploadsRunning_ = 0;  // requests of the upload in flight
  std::optional<QueuedStat> queuedStat_;  // the latest call made during an upload
  engine::HttpClient* http_ = nullptr;
  PlayFabClient playFab_;
  SocialNetwork social_;
};
