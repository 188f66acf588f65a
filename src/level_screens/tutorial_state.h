// Tutorial steps. Stored as integers in the saved record: numbers never change.
#pragma once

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
