// The saved progress record, stored as compact JSON under the preference key
// "GameData". Member order is the order of the members in the stored text and
// must not change; a member missing from a stored text keeps the default below.
#pragma once

#include <string>
#include <vector>

#include "engine/json_record.h"
#include "level_screens/tutorial_state.h"
#include "progress/level_unlock_info_item.h"

struct GameDataSaveInfo {
  int Life = 5;  // GameConfig::MaxLife; kept within 0..5 by GameData
  int Coin = 0;
  int CurLevel = 0;        // zero-based index of the level chosen on the map
  int MaxLevelPlayed = 0;  // one more than the highest index unlocked by a win
  int AmountOfAdsSpin = 1;
  int CountStars = 0;
  int NumFreeSpin = 0;
  int OldLevel = 0;  // MaxLevelPlayed up to which milestones became free spins
  int IsFirstUseSpin = 0;
  int NumOfRowBreaker = 0;
  int NumOfColumnBreaker = 0;
  int NumberOfResetBreaker = 0;
  int NumberOfBombBreaker = 0;
  int NumberOfRainBowBreaker = 0;
  int NumberOfSingleBreaker = 0;
  int NumberOfBeginRocket = 0;
  int NumberOfHummer = 0;                        // stored and announced, read by nothing yet
  std::vector<TutorialState> TutorialDoneState;  // each step at most once, in the order done
  std::vector<LevelUnlockInfoItem> Levels;       // padded to GameConfig::MaxLevel on load
  std::string FacebookUserId;
  bool IsAvatarLoaded = false;
  std::string FacebookUserName;
  std::string TokenString;  // always stored empty: the token lives in AccessTokenStore
  std::string PlayerName;
  bool UnLimitLive = false;
};
MEADOW_JSON_RECORD(GameDataSaveInfo, Life, Coin, CurLevel, MaxLevelPlayed, AmountOfAdsSpin, CountStars, NumFreeSpin,
                   OldLevel, IsFirstUseSpin, NumOfRowBreaker, NumOfColumnBreaker, NumberOfResetBreaker,
                   NumberOfBombBreaker, NumberOfRainBowBreaker, NumberOfSingleBreaker, NumberOfBeginRocket,
                   NumberOfHummer, TutorialDoneState, Levels, FacebookUserId, IsAvatarLoaded, FacebookUserName,
                   TokenString, PlayerName, UnLimitLive)
