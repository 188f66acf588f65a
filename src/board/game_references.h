// Scene references shared by the board, the items and the screens: templates,
// sprite names and lists set with the scene.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "common/manual_singleton.h"
#include "engine/template_ref.h"

namespace engine {
class GameObject;
}

struct NormalItemDataEntry {
  std::vector<std::string> Sprites;  // the pictures of one colour box
};

// The level map's button pictures.
struct LevelUiRefs {
  // A locked level's star, a star not earned, a star earned.
  std::vector<std::string> LevelStarSprites = {"map_star_locked", "map_star_empty", "map_star"};
  // A locked level's button, an open level's.
  std::vector<std::string> LevelBgSprites = {"map_level_locked", "map_level_open"};
};

class GameReferences : public ManualSingleton<GameReferences> {
 public:
  static inline const std::vector<std::string> kBoosterIcons = {
      "rocket_row",       "ui_booster_hammer", "ui_booster_boulder", "ui_booster_tornado",
      "ui_booster_reset", "booster_moves",     "disc_rainbow",       "bomb"};
  // The armed look of the in-level boosters' icons.
  static inline const std::vector<std::string> kArmedBoosterIcons = {
      "rocket_row",          "ui_booster_hammer_on", "ui_booster_boulder_on", "ui_booster_tornado_on",
      "ui_booster_reset_on", "booster_moves",        "disc_rainbow",          "bomb"};

  std::vector<std::string> defaultAvatars;
  engine::TemplateRef Rocket = "Effects/RocketEffect";  // the flying rocket of a half-line
  std::string LightTileSprite = "tile_light";
  // Booster icons by type - 1 (BEGIN_ROCKET first, BEGIN_BOMB_BREAKER last).
  std::vector<std::string> StartBoosterIcon1Sprites = kBoosterIcons;
  std::vector<std::string> OnBoosterIcon1Sprites = kArmedBoosterIcons;
  std::vector<std::string> StartBoosterIcon2Sprites = kBoosterIcons;
  engine::TemplateRef ScoreUp = "Effects/ScoreUp";
  engine::TemplateRef ScoreUpBig = "Effects/ScoreUpBig";
  std::vector<NormalItemDataEntry> NormalItemData;
  // The five colour discs in colour order; the row rocket, then the column rocket.
  std::vector<engine::TemplateRef> Rainbows = {"Prefabs/Items/BlueDisc", "Prefabs/Items/GreenDisc",
                                               "Prefabs/Items/YellowDisc", "Prefabs/Items/PinkDisc",
                                               "Prefabs/Items/RedDisc"};
  std::vector<engine::TemplateRef> Rockets = {"Prefabs/Items/RowRocket", "Prefabs/Items/ColumnRocket"};
  engine::TemplateRef Bomb = "Prefabs/Items/Bomb";
  engine::TemplateRef CombineEffect = "Effects/CombineEffect";
  engine::TemplateRef SpecialItemBackgroundEffect = "Effects/SpecialItemBackground";
  std::vector<ITEM_TYPE> ColorItemType = {BLUEBOX, GREENBOX, YELLOWBOX, PINKBOX, REDBOX};
  LevelUiRefs LevelUiRef;

  // A score pop-up from the effect pool (the big one when isBig).
  engine::GameObject* GetScoreUp(bool isBig) const;
};
