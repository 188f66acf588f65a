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

  // The in-level screen's backgrounds, one per block of 20 levels (300 levels).
  static inline const std::vector<std::string> kGamePlayBgSprites = {
      "bg_meadow_00", "bg_meadow_01", "bg_meadow_02", "bg_meadow_03", "bg_meadow_04",
      "bg_meadow_05", "bg_meadow_06", "bg_meadow_07", "bg_meadow_08", "bg_meadow_09",
      "bg_meadow_10", "bg_meadow_11", "bg_meadow_12", "bg_meadow_13", "bg_meadow_14"};
  // The glade behind the board, one per range of levels.
  static inline const std::vector<std::string> kWorldBgSprites = {"bg_glade_0", "bg_glade_1", "bg_glade_2",
                                                                  "bg_glade_3", "bg_glade_4", "bg_glade_5",
                                                                  "bg_glade_6", "bg_glade_7"};
  // What drifts up beside the board.
  static inline const std::vector<std::string> kDecorationSprites = {"deco_seed", "deco_butterfly", "deco_petal"};
  std::vector<std::string> GamePlayBgSprites = kGamePlayBgSprites;
  std::vector<std::string> WorldBgSprites = kWorldBgSprites;

  // A score pop-up from the effect pool (the big one when isBig).
  engine::GameObject* GetScoreUp(bool isBig) const;
};
