// One row of a rankings board: rank (a medal for the first two places),
// picture, name, level reached and score; the player's own row is marked.
// Rows are created once per backend id and board and re-initialised on every
// refresh; a loaded name or picture stays with the row.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "rankings/player_leaderboard_entry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RankItem final : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/Popup/RankItem";

  int index = 0;
  std::array<std::string, 3> _bgs{"rank_bg_top", "rank_bg_own", "rank_bg_row"};  // top two, own, others
  std::array<std::string, 2> _rankNumberSprite{"rank_medal_1", "rank_medal_2"};
  engine::Image* _imgBg = nullptr;
  engine::Image* _imgAvatar = nullptr;
  engine::Image* _imgRankNumber = nullptr;
  engine::Text* _txtName = nullptr;
  engine::Text* _txtRank = nullptr;
  engine::Text* TextLevel = nullptr;
  engine::Text* TextScore = nullptr;
  bool isAvatarLoaded = false;
  bool isNameLoaded = false;
  bool isOwner = false;
  PlayerLeaderboardEntry Entry;

  void Init(const PlayerLeaderboardEntry& entry);
  void UpdateUserNameAndAvatar();
  void UpdateInfo() { UpdateUserNameAndAvatar(); }
  // A random default picture, for a row made without a loaded name.
  void ShowDefaultAvatar(const std::vector<std::string>& defaultAvatars);
};
