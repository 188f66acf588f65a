// The rankings popup ("Popup/RankingPopup"): the global top 20 of the total
// score and, after a social login, the top 20 of the player's friends (else
// a login panel in its place), on two tab pages.
//
// Each board has a routine that waits for the sign-ins it needs and then asks
// for its board, at most one request per board in flight (isGlobalRunning,
// isFriendRunning). The routines run on the game controller's object, so an
// answer that arrives after the popup closed still fills the rows. A result
// parks every row of its board under Popup and brings back, in rank order,
// the row of each returned backend id (a new one for a new id).
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "menus/base_ui_menu.h"
#include "rankings/player_leaderboard_entry.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class RankItem;

class RankingPopup final : public mProject::BaseUIMenu {
 public:
  static constexpr float kRowPitch = 115.0f;
  static constexpr int kMaxRows = 20;

  static RankingPopup* Instance() { return instance_; }

  engine::GameObject* Popup = nullptr;  // where rows wait when their player is not in the result
  engine::GameObject* GlobalLoadingText = nullptr;
  engine::GameObject* FriendLoadingText = nullptr;
  engine::Button* _buttonLoginFacebook = nullptr;
  std::string _prefab = "Prefabs/UI/Popup/RankItem";
  engine::GameObject* _objGroupLeaderboard = nullptr;
  engine::GameObject* _objLoginGroup = nullptr;
  std::vector<RankItem*> GlobalRankItems;
  std::vector<RankItem*> FriendRankItems;
  engine::Button* ButtonClose = nullptr;
  std::vector<std::string> defaultAvatars{"rank_avatar_0", "rank_avatar_1", "rank_avatar_2", "rank_avatar_3"};
  engine::GameObject* FriendContent = nullptr;
  engine::GameObject* GlobalContent = nullptr;
  std::vector<engine::GameObject*> Popups;
  std::vector<engine::Button*> Tabs;
  int _curTabIndex = 0;
  bool isCreated = false;
  bool isGlobalRunning = false;
  bool isFriendRunning = false;

  void GetGlobalLeaderboard();
  void GetFriendsLeaderboard();
  void ButtonCloseClick();
  void HandleSafeChoice() override;
  // The rows shown in a board, in rank order.
  std::vector<const RankItem*> ShownRows(bool friends) const;

  ~RankingPopup() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine GlobalRoutine();
  engine::Routine FriendsRoutine();
  void StartOnController(engine::Routine routine);
  void ShowResult(const GetLeaderboardResult& result, bool friends);
  void SelectTab(int index);
  void OnLoggedIn();

  static inline RankingPopup* instance_ = nullptr;
  std::vector<engine::Subscription> clicks_;
};
