// Tutorial steps. Stored as integers in the saved record: numbers never change.
#pragma once

#include <iterator>

enum class TutorialState : int {
  Welcome = 0,
  // 1 is reserved: no step uses it.
  PrizeWheel = 2,
  Leaderboard = 3,
  Pom = 4,
  Live = 5,
  Coins = 6,
  FirstTimePlay = 7,
  Level1 = 8,
  Level1Goal = 9,
  Level2 = 10,
  Level2UseRocket = 11,
  Level3 = 12,
  Level4 = 13,
  Level5 = 14,
  Level6 = 15,
  Level11 = 16,
  Level11Step2 = 17,
  Level21 = 18,
  Level31 = 19,
  Level31Step2 = 20,
  Level31Step3 = 21,
  Level41 = 22,
  Level51 = 23,
  Level61 = 24,
  Level81 = 25,
  None = 26,
};

// The step's name as written in code ("Level1"); "" for an unknown value.
constexpr const char* TutorialStateName(TutorialState state) {
  constexpr const char* kNames[] = {"Welcome", "", "PrizeWheel", "Leaderboard", "Pom", "Live", "Coins",
                                    "FirstTimePlay", "Level1", "Level1Goal", "Level2", "Level2UseRocket",
                                    "Level3", "Level4", "Level5", "Level6", "Level11", "Level11Step2",
                                    "Level21", "Level31", "Level31Step2", "Level31Step3", "Level41",
                                    "Level51", "Level61", "Level81", "None"};
  const int k = static_cast<int>(state);
  return k >= 0 && k < static_cast<int>(std::size(kNames)) ? kNames[k] : "";
}
