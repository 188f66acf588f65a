// Constants and scene settings shared by the board, the items and the screens.
#pragma once

#include "board/score_config_info.h"
#include "common/manual_singleton.h"
#include "engine/ease.h"

struct GameConfigInfo {
  int MaxStars = 90;  // collected stars that fill the prize wheel's star progress
};

struct OrderLayerConfig {
  static constexpr int Normal = 0;
  static constexpr int Collect = 2;
};

class GameConfig : public ManualSingleton<GameConfig> {
 public:
  static constexpr const char* Item = "Item";
  static constexpr const char* Effect = "Effect";
  static constexpr int CoinOfAddFiveMove = 100;
  static constexpr int NormalOrderLayer = 0;
  static constexpr int CollectOrderLayer = 2;

  static constexpr int MaxLevel = 300;
  static constexpr int MaxLife = 5;
  static constexpr engine::Ease FlyEase = engine::Ease::InBack;
  static constexpr float FlySpeed = 8.0f;
  static constexpr float FlySpeed2 = 10.0f;
  static constexpr float DelayDrop = 0.15f;  // seconds

  GameConfigInfo ConfigInfo;
  ScoreConfigInfo ScoreConfig;
};
