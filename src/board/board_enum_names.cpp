/*
 * Turns the board enumerations' numbers into printable text by indexing constant tables. Each
 * lookup casts its value to int, checks it against the table's bounds and returns the entry, or
 * "?" for a number outside. The results point to string literals, so callers may keep them and
 * must not free them.
 */
#include "board/board_enum_names.h"

#include <iterator>

#include <array>

namespace {
// The position in the list is the enumerator's number: ITEM_COLUMN is 32 and finds the entry with
// index 32. A new type needs its name at the same place and a higher kItemTypeCount; an entry left
// out at the end would be a null pointer, not "?".
constexpr std::array<const char*, kItemTypeCount> kItemNames = {
    "NONE",
    "BLANK",
    "ITEM_RANDOM",
    "BLUEBOX",
    "GREENBOX",
    "YELLOWBOX",
    "PINKBOX",
    "REDBOX",
    "ITEM_BONGBAYALL",
    "ITEM_BONGBAYBLUE",
    "ITEM_BONGBAYGREEN",
    "ITEM_BONGBAYYELLOW",
    "ITEM_BONGBAYPINK",
    "ITEM_BONGBAYRED",
    "BLUERAINBOW",
    "GREENRAINBOW",
    "YELLOWRAINBOW",
    "PINKRAINBOW",
    "REDRAINBOW",
    "ICEBLUE",
    "ICEGREEN",
    "ICEYELLOW",
    "ICEPINK",
    "ICERED",
    "ITEM_COCONUT",
    "ITEM_BIGTENNIS",
    "JAM_PINK",
    "GLOBAL_LIGHT",
    "COOKIES1",
    "COOKIES2",
    "COOKIES3",
    "HAT",
    "ITEM_COLUMN",
    "ITEM_BOMB",
    "ITEM_ROW",
    "ITEM_RAINBOW",
    "WOOLROLL",
    "CANDY",
    "CANDY2",
    "CANDY3",
    "MILK",
    "BREAKABLE",
    "BREAKABLE_LAYER2",
    "BREAKABLE_LAYER3",
    "COLLECTIBLE_1",
    "BUTTER_FLY",
    "PANDA_CAKE",
    "COCO",
    "IceStalactite",
    "IceCube",
    "Volcano",
    "PINE_TREE",
    "PINE_TREE_BALL",
    "FLOWER",
    "FIRE_HYDRANT",
    "CORN",
    "POPCORN",
    "MOUSE",
    "MOUSE2",
    "SEED",
    "Bamboo1",
    "Bamboo2",
    "Bamboo3",
    "BambooHorizontal",
    "Bookshelf",
    "Item_Candle",
    "Item_Ghost",
};
// Follows the order of TARGET_TYPE, whose numbers differ from ITEM_TYPE's: HAT is 18 here and 31
// among the items. The size 40 is repeated as the bound in TargetTypeName, so the two must change
// together.
constexpr std::array<const char*, 40> kTargetNames = {
    "NONE",
    "SCORE",
    "ITEM",
    "BREAKABLE",
    "WAFFLE",
    "COLLECTIBLE",
    "COLUMN_ROW_BREAKER",
    "BOMB_BREAKER",
    "JAM_PINK",
    "LOCK",
    "COLORCONE",
    "ROCKET",
    "TOYMINE",
    "ROCK_CANDY",
    "BONGBAYALL",
    "WOOLROLL",
    "BONGBAYCOLOR",
    "ICECOLOR",
    "HAT",
    "COCONUT",
    "COOKIES",
    "GLOBAL_LIGHT",
    "CANDY",
    "MILK",
    "BUTTER_FLY",
    "COCO",
    "FISH",
    "ICE_STALACTITE",
    "VOLCANO",
    "PINE_TREE",
    "FLOWER",
    "FIRE_HYDRANT",
    "POPCORN",
    "MOUSE",
    "LEAF",
    "Bamboo",
    "Spider",
    "SpiderWeb",
    "Bookshelf",
    "Item_Candle",
};
// Indexed by GAME_STATE, 0 to 5; GameStateName repeats the size 6.
constexpr std::array<const char*, 6> kStateNames = {"PREPARING_LEVEL", "WAITING_USER_SWAP", "PRE_WIN_AUTO_PLAYING",
                                                    "OPENING_POPUP", "NO_MATCHES_REGENERATING", "DESTROYING_ITEMS"};
}  // namespace

const char* ItemTypeName(ITEM_TYPE type) {
  const int k = static_cast<int>(type);
  return k >= 0 && k < kItemTypeCount ? kItemNames[static_cast<std::size_t>(k)] : "?";
}

const char* TargetTypeName(TARGET_TYPE type) {
  const int k = static_cast<int>(type);
  return k >= 0 && k < 40 ? kTargetNames[static_cast<std::size_t>(k)] : "?";
}

const char* GameStateName(GAME_STATE state) {
  const int k = static_cast<int>(state);
  return k >= 0 && k < 6 ? kStateNames[static_cast<std::size_t>(k)] : "?";
}

// The bound comes from the list itself, so a name appended for a new booster is found without
// changing the check.
const char* BoosterTypeName(BOOSTER_TYPE type) {
  static constexpr const char* kNames[] = {"NONE",        "BEGIN_ROCKET",     "SINGLE_BREAKER",        "COLUMN_BREAKER",
                                           "ROW_BREAKER", "RESET_BREAKER",    "BEGIN_FIVE_MOVES",      "BEGIN_RAINBOW_BREAKER",
                                           "BEGIN_BOMB_BREAKER"};
  const int k = static_cast<int>(type);
  return k >= 0 && k < static_cast<int>(std::size(kNames)) ? kNames[k] : "?";
}
