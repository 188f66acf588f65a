// One row of a backend leaderboard answer.
#pragma once

#include <string>
#include <vector>

// Plain holders for leaderboard data: a result lists entries, and each entry carries its player's
// profile.
struct PlayerProfile {
  std::string PlayerId;
  std::string DisplayName;
};

struct PlayerLeaderboardEntry {
  std::string DisplayName;
  std::string PlayFabId;
  // Counts from zero; RankItem prints it plus one.
  int Position = 0;
  PlayerProfile Profile;
  int StatValue = 0;
};

struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
};
