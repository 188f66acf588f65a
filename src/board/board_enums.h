// The board's shared enumerations. Their numbers are stored in level assets,
// tables and saved data: never renumber, only append.
#pragma once

enum ITEM_TYPE : int {
  NONE = 0,
  BLANK = 1,
  ITEM_RANDOM = 2,
  BLUEBOX = 3,
  GREENBOX = 4,
  YELLOWBOX = 5,
  PINKBOX = 6,
  REDBOX = 7,
  ITEM_BONGBAYALL = 8,
  ITEM_BONGBAYBLUE = 9,
  ITEM_BONGBAYGREEN = 10,
  ITEM_BONGBAYYELLOW = 11,
  ITEM_BONGBAYPINK = 12,
  ITEM_BONGBAYRED = 13,
  BLUERAINBOW = 14,
  GREENRAINBOW = 15,
  YELLOWRAINBOW = 16,
  PINKRAINBOW = 17,
  REDRAINBOW = 18,
  ICEBLUE = 19,
  ICEGREEN = 20,
  ICEYELLOW = 21,
  ICEPINK = 22,
  ICERED = 23,
  ITEM_COCONUT = 24,
  ITEM_BIGTENNIS = 25,
  JAM_PINK = 26,
  GLOBAL_LIGHT = 27,
  COOKIES1 = 28,
  COOKIES2 = 29,
  COOKIES3 = 30,
  HAT = 31,
  ITEM_COLUMN = 32,
  ITEM_BOMB = 33,
  ITEM_ROW = 34,
  ITEM_RAINBOW = 35,
  WOOLROLL = 36,
  CANDY = 37,
  CANDY2 = 38,
  CANDY3 = 39,
  MILK = 40,
  BREAKABLE = 41,
  BREAKABLE_LAYER2 = 42,
  BREAKABLE_LAYER3 = 43,
  COLLECTIBLE_1 = 44,
  BUTTER_FLY = 45,
  PANDA_CAKE = 46,
  COCO = 47,
  IceStalactite = 48,
  IceCube = 49,
  Volcano = 50,
  PINE_TREE = 51,
  PINE_TREE_BALL = 52,
  FLOWER = 53,
  FIRE_HYDRANT = 54,
  CORN = 55,
  POPCORN = 56,
  MOUSE = 57,
  MOUSE2 = 58,
  SEED = 59,
  Bamboo1 = 60,
  Bamboo2 = 61,
  Bamboo3 = 62,
  BambooHorizontal = 63,
  Bookshelf = 64,
  Item_Candle = 65,
  Item_Ghost = 66,
};

// The power-ups: colour discs (14..18, 35), rockets (32, 34) and the bomb (33).
inline bool IsPowerUpType(ITEM_TYPE t) {
  return (t >= BLUERAINBOW && t <= REDRAINBOW) || (t >= ITEM_COLUMN && t <= ITEM_RAINBOW);
}
// The colour discs: one per box colour (14..18) and the any-colour disc (35).
inline bool IsDiscType(ITEM_TYPE t) { return (t >= BLUERAINBOW && t <= REDRAINBOW) || t == ITEM_RAINBOW; }
inline constexpr int kItemTypeCount = 67;

// Values are written without their type prefix in the game's vocabulary, but
// several names repeat across the enumerations (NONE, BREAKABLE, HAT ...), so
// the later enumerations are scoped.
enum class TARGET_TYPE : int {
  NONE = 0,
  SCORE = 1,
  ITEM = 2,
  BREAKABLE = 3,
  WAFFLE = 4,
  COLLECTIBLE = 5,
  COLUMN_ROW_BREAKER = 6,
  BOMB_BREAKER = 7,
  JAM_PINK = 8,
  LOCK = 9,
  COLORCONE = 10,
  ROCKET = 11,
  TOYMINE = 12,
  ROCK_CANDY = 13,
  BONGBAYALL = 14,
  WOOLROLL = 15,
  BONGBAYCOLOR = 16,
  ICECOLOR = 17,
  HAT = 18,
  COCONUT = 19,
  COOKIES = 20,
  GLOBAL_LIGHT = 21,
  CANDY = 22,
  MILK = 23,
  BUTTER_FLY = 24,
  COCO = 25,
  FISH = 26,
  ICE_STALACTITE = 27,
  VOLCANO = 28,
  PINE_TREE = 29,
  FLOWER = 30,
  FIRE_HYDRANT = 31,
  POPCORN = 32,
  MOUSE = 33,
  LEAF = 34,
  Bamboo = 35,
  Spider = 36,
  SpiderWeb = 37,
  Bookshelf = 38,
  Item_Candle = 39,
};

enum class TILE_TYPE : int { NONE = 0, PASS_THROUGH = 1, LIGHT_TILE = 2, DARD_TILE = 3 };

enum class WAFFLE_TYPE : int { NONE = 0, WAFFLE_1 = 1, Spider = 2, SpiderWeb = 3 };

enum class LOCK_TYPE : int { NONE = 0, LOCK_1 = 1 };

enum class GAME_STATE : int {
  PREPARING_LEVEL = 0,
  WAITING_USER_SWAP = 1,
  PRE_WIN_AUTO_PLAYING = 2,
  OPENING_POPUP = 3,
  NO_MATCHES_REGENERATING = 4,
  DESTROYING_ITEMS = 5,
};

enum class BOOSTER_TYPE : int {
  NONE = 0,
  BEGIN_ROCKET = 1,
  SINGLE_BREAKER = 2,
  COLUMN_BREAKER = 3,
  ROW_BREAKER = 4,
  RESET_BREAKER = 5,
  BEGIN_FIVE_MOVES = 6,
  BEGIN_RAINBOW_BREAKER = 7,
  BEGIN_BOMB_BREAKER = 8,
};

enum class FIND_DIRECTION : int { NONE = 0, ROW = 1, COLUMN = 2 };

// Colour index of boxes and discs: the order of BLUEBOX..REDBOX.
inline constexpr int kColorNone = -1;
inline constexpr int kColorCount = 5;

// The direction of a rocket half-line.
enum class eDirect : int { Left = 0, Right = 1, Up = 2, Down = 3 };
