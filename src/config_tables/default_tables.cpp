/*
 * Builds the item, border, booster and prize wheel tables from rules and literal rows. For items,
 * one loop walks the type numbers, takes the behaviour from TraitsOf and the template name from
 * PrefabNameOf, and writes a row whose position equals its Id. Border rows get their offset from
 * the prefix of the piece name. Boosters and wheel segments are plain lists whose order is the
 * table's order.
 */
#include "config_tables/default_tables.h"

#include <cctype>
#include <string>

#include "board/board_enum_names.h"
#include "board/tile.h"

namespace {

// "ITEM_BONGBAYBLUE" -> "ItemBongbayblue", "IceStalactite" stays.
std::string TemplateName(const std::string& enumName) {
  std::string out;
  bool upper = true;
  // A name without any lower-case letter is all capitals, so its letters after the first of each
  // word are lowered: BREAKABLE_LAYER2 becomes BreakableLayer2. A name of mixed case keeps its
  // inner capitals, so Item_Candle becomes ItemCandle.
  const bool shouting = enumName.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
  for (char c : enumName) {
    if (c == '_') {
      upper = true;
      continue;
    }
    const auto uc = static_cast<unsigned char>(c);
    out += static_cast<char>(upper ? std::toupper(uc) : (shouting ? std::tolower(uc) : c));
    upper = false;
  }
  return out;
}

// Boxes and discs are named by their distance from the blue one, so both enum ranges must stay
// consecutive in the order of kColours: BLUEBOX + 2 gives YellowBox. The power-ups have fixed
// names, and the other types derive theirs from the enum name.
std::string PrefabNameOf(ITEM_TYPE type, const std::string& enumName) {
  static const char* const kColours[] = {"Blue", "Green", "Yellow", "Pink", "Red"};
  if (type >= BLUEBOX && type <= REDBOX) return std::string(kColours[type - BLUEBOX]) + "Box";
  if (type >= BLUERAINBOW && type <= REDRAINBOW) return std::string(kColours[type - BLUERAINBOW]) + "Disc";
  switch (type) {
    case ITEM_COLUMN: return "ColumnRocket";
    case ITEM_ROW: return "RowRocket";
    case ITEM_BOMB: return "Bomb";
    case ITEM_RAINBOW: return "ColorDisc";
    default: return TemplateName(enumName);
  }
}

// TraitsOf fills this by position, so the field order is part of every return there; fields left
// off the end keep the defaults below.
struct Traits {
  TARGET_TYPE target = TARGET_TYPE::NONE;
  int color = 0;
  bool movable = false;
  bool aroundCanBreak = false;
  bool breaker = false;
  bool big = false;
  bool through = false;
};

// Gives the goal and behaviour of one item type. The values stand in the order target, colour key,
// movable, broken by neighbours, breaker, big. None of the returns goes as far as through, so
// canThrough is false in every row built from here.
Traits TraitsOf(ITEM_TYPE t) {
  Traits r;
  if (t >= BLUEBOX && t <= REDBOX) return {TARGET_TYPE::ITEM, t - BLUEBOX, true};
  if (t >= BLUERAINBOW && t <= REDRAINBOW) return {TARGET_TYPE::NONE, t - BLUERAINBOW, true, false, true};
  switch (t) {
    case ITEM_COLUMN:
    // Colour -1 marks a power-up without a colour; 0 would be the key of blue.
    case ITEM_ROW: return {TARGET_TYPE::COLUMN_ROW_BREAKER, -1, true, false, true};
    case ITEM_BOMB: return {TARGET_TYPE::BOMB_BREAKER, -1, true, false, true};
    case ITEM_RAINBOW: return {TARGET_TYPE::NONE, -1, true, false, true};
    case ITEM_BONGBAYALL: return {TARGET_TYPE::BONGBAYALL, 0, true, true};
    case ITEM_BONGBAYBLUE:
    case ITEM_BONGBAYGREEN:
    case ITEM_BONGBAYYELLOW:
    case ITEM_BONGBAYPINK:
    // Counted from ITEM_BONGBAYALL, which has key 0 itself, while the ices below count from
    // ICEBLUE and so start at 0.
    case ITEM_BONGBAYRED: return {TARGET_TYPE::BONGBAYCOLOR, t - ITEM_BONGBAYALL, true, true};
    case ICEBLUE:
    case ICEGREEN:
    case ICEYELLOW:
    case ICEPINK:
    case ICERED: return {TARGET_TYPE::ICECOLOR, t - ICEBLUE, false, true};
    case ITEM_COCONUT: return {TARGET_TYPE::COCONUT, 0, true, true};
    case ITEM_BIGTENNIS: return {TARGET_TYPE::COLLECTIBLE, 0, true, false, false, true};
    case JAM_PINK: return {TARGET_TYPE::JAM_PINK, 0, false, true};
    case GLOBAL_LIGHT: return {TARGET_TYPE::GLOBAL_LIGHT, 0, false, true};
    case COOKIES1:
    case COOKIES2:
    case COOKIES3: return {TARGET_TYPE::COOKIES, 0, false, true};
    case HAT: return {TARGET_TYPE::HAT, 0, false, true};
    case WOOLROLL: return {TARGET_TYPE::WOOLROLL, 0, true, true};
    case CANDY:
    case CANDY2:
    case CANDY3: return {TARGET_TYPE::CANDY, 0, false, true, false, true};
    case MILK: return {TARGET_TYPE::MILK, 0, false, true, false, true};
    case BREAKABLE:
    case BREAKABLE_LAYER2:
    case BREAKABLE_LAYER3: return {TARGET_TYPE::BREAKABLE, 0, false, true};
    // Each collectible has its own key, so a goal's icon shows the piece it
    // counts: 0 the tennis ball, 1 the rice cake, 2 the ice cube, 3 the acorn.
    case COLLECTIBLE_1: return {TARGET_TYPE::COLLECTIBLE, 3, true};
    case BUTTER_FLY: return {TARGET_TYPE::BUTTER_FLY, 0, true, true};
    case PANDA_CAKE: return {TARGET_TYPE::COLLECTIBLE, 1, true};
    case COCO: return {TARGET_TYPE::COCO, 0, true, true};
    case IceStalactite: return {TARGET_TYPE::ICE_STALACTITE, 0, false, true};
    case IceCube: return {TARGET_TYPE::COLLECTIBLE, 2, true, true};
    case Volcano: return {TARGET_TYPE::VOLCANO, 0, false, true};
    case PINE_TREE: return {TARGET_TYPE::PINE_TREE, 0, false, true, false, true};  // 2x2
    // Has the same target and key as the tree, so both count towards one goal.
    case PINE_TREE_BALL: return {TARGET_TYPE::PINE_TREE, 0, true, true};
    case FLOWER: return {TARGET_TYPE::FLOWER, 0, false, true};
    case FIRE_HYDRANT: return {TARGET_TYPE::FIRE_HYDRANT, 0, false, true};
    case CORN:
    case POPCORN: return {TARGET_TYPE::POPCORN, 0, false, true};
    case MOUSE:
    case MOUSE2: return {TARGET_TYPE::MOUSE, 0, true, true};
    case SEED: return {TARGET_TYPE::NONE, 0, false, true};
    case Bamboo1:
    case Bamboo2:
    case Bamboo3:
    case BambooHorizontal: return {TARGET_TYPE::Bamboo, 0, false, true};
    case Bookshelf: return {TARGET_TYPE::Bookshelf, 0, false, true, false, true};
    case Item_Candle: return {TARGET_TYPE::Item_Candle, 0, false, true};
    case Item_Ghost: return {TARGET_TYPE::NONE, 0, true};
    // A big item's other cells pass neighbour hits on to it (when it takes them).
    case BLANK: return {TARGET_TYPE::NONE, 0, false, true};
    // NONE, ITEM_RANDOM and any type without a case end here: no target, not movable, not
    // breakable. A new item type needs its own case above to behave otherwise.
    default: return r;
  }
}

}  // namespace

BlockConfigInfo BuildDefaultBlockConfigInfo() {
  BlockConfigInfo table;
  // Relies on the types being numbered from 0 without gaps, as the counter is cast to the type and
  // also becomes the Id.
  for (int k = 0; k < kItemTypeCount; ++k) {
    const auto type = static_cast<ITEM_TYPE>(k);
    const Traits t = TraitsOf(type);
    BlockConfigInfoItem row;
    row.Id = k;
    row.Name = ItemTypeName(type);
    // The picture keeps the enum's own spelling; only the template name is reworked.
    row.ImageName = row.Name;
    row.ItemType = type;
    row.TargetType = t.target;
    row.TargetColor = t.color;
    row.IsUsed = true;
    // An empty cell and a random box have no template of their own.
    if (type != NONE && type != ITEM_RANDOM) row.PrefabName = PrefabNameOf(type, row.Name);
    row.isMovable = t.movable;
    row.AroundCanBreak = t.aroundCanBreak;
    row.isBreaker = t.breaker;
    row.isBig = t.big;
    row.canThrough = t.through;
    table.Items.push_back(std::move(row));
  }
  // The index is the over-layer's number. This list, overTargets and the loop's count of 4 must
  // grow together.
  const char* overs[] = {"", "Waffle", "Spider", "SpiderWeb"};
  const TARGET_TYPE overTargets[] = {TARGET_TYPE::NONE, TARGET_TYPE::WAFFLE, TARGET_TYPE::Spider,
                                     TARGET_TYPE::SpiderWeb};
  for (int k = 0; k < 4; ++k) {
    BlockConfigInfoItem row;
    row.Id = k;
    // Row 0 stands for no over-layer: it has a name, but it is unused and its empty PrefabName
    // creates nothing.
    row.Name = k == 0 ? "NONE" : overs[k];
    row.ImageName = row.Name;
    row.TargetType = overTargets[k];
    row.IsUsed = k != 0;
    row.PrefabName = overs[k];
    table.ItemsOvers.push_back(std::move(row));
  }
  return table;
}

BgConfigInfor BuildDefaultBgConfigInfor() {
  // Pieces sit on the cell's edge: half a cell pitch (1.16 x 1.1) out.
  BgConfigInfor table;
  for (const std::string& name : Tile::AllBorderNames()) {
    BgConfigInforItem row;
    row.Name = name;
    // rfind with position 0 tests for a prefix. Up and down use 1.1 / 2 = 0.55, left and right
    // 1.16 / 2 = 0.58; a name with none of the four prefixes keeps the default Position.
    if (name.rfind("bottom_", 0) == 0) row.Position = {0.0f, -0.55f, 0.0f};
    if (name.rfind("top_", 0) == 0) row.Position = {0.0f, 0.55f, 0.0f};
    if (name.rfind("left_", 0) == 0) row.Position = {-0.58f, 0.0f, 0.0f};
    if (name.rfind("right_", 0) == 0) row.Position = {0.58f, 0.0f, 0.0f};
    table.Items.push_back(std::move(row));
  }
  return table;
}

StartBoosterInfo BuildDefaultStartBoosterInfo() {
  // Prices against what play earns: 10 to 30 coins a first win, 100 for five
  // moves, 20 a life. Pre-level boosters cost most; the reset least.
  StartBoosterInfo table;
  // In every row the last price is three times the one before it, as with 120 and 360 for the
  // hammer.
  table.dataArray = {
      {"Rocket", BOOSTER_TYPE::BEGIN_ROCKET, "Start the level with a rocket on the board.", 45.0f, 150, 450},
      {"Hammer", BOOSTER_TYPE::SINGLE_BREAKER, "Smash any one item on the board.", 0.0f, 120, 360},
      {"Boulder", BOOSTER_TYPE::COLUMN_BREAKER, "Roll a boulder down a whole column.", 0.0f, 150, 450},
      {"Tornado", BOOSTER_TYPE::ROW_BREAKER, "Sweep a whole row with a tornado.", 0.0f, 150, 450},
      {"Shuffle", BOOSTER_TYPE::RESET_BREAKER, "Shuffle every box on the board.", 0.0f, 90, 270},
      {"Five moves", BOOSTER_TYPE::BEGIN_FIVE_MOVES, "Five more moves when you run out.", 0.0f, 100, 300},
      {"Disco ball", BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, "Start the level with a colour disc on the board.", 0.0f,
       240, 720},
      {"Bomb", BOOSTER_TYPE::BEGIN_BOMB_BREAKER, "Start the level with a bomb on the board.", 0.0f, 180, 540},
  };
  return table;
}

SpinConfig BuildDefaultSpinConfig() {
  using T = SpinItemType;
  using B = BOOSTER_TYPE;
  // Each segment holds weight, amount, kind, booster and picture. The weights add up to 100 (24 +
  // 12 + 16 + 18 + 10 + 6 + 6 + 8), so each reads as a percentage: coins come to 46 and boosters
  // to 30. The losing segment is a Live prize of amount 0.
  SpinConfig config;
  // Weights out of 100; the losing segment sits between the two small prizes.
  config.Items = {
      {24, 50, T::Coin, B::NONE, "ui_coin"},
      {12, 1, T::Booster, B::SINGLE_BREAKER, "ui_booster_hammer"},
      {16, 100, T::Coin, B::NONE, "ui_coin"},
      {18, 0, T::Live, B::NONE, "wheel_nowin"},
      {10, 1, T::Booster, B::BEGIN_ROCKET, "rocket_row"},
      {6, 60, T::UnlimitLive, B::NONE, "wheel_unlimited"},
      {6, 250, T::Coin, B::NONE, "ui_coin"},
      {8, 1, T::Booster, B::BEGIN_BOMB_BREAKER, "bomb"},
  };
  return config;
}
