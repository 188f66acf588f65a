#include "level_family.h"

#include <algorithm>

#include "items/bookshelf_item.h"
#include "items/milk_item.h"

namespace {
using P = LevelFamily::Placement;
constexpr WAFFLE_TYPE kNoOver = WAFFLE_TYPE::NONE;

// Teaching order: what breaks next to a group first, then what falls and is
// collected, then the kinds that take several hits, the big ones, and last
// the kinds that act on other cells. The tutorials fall in step: level 21
// shows collecting (the ice cube, 22), 41 spreading (jam, 42), 51 several hits
// (cookie, 52) and 61 big obstacles (candy jar, 62).
std::vector<LevelFamily> Build() {
  std::vector<LevelFamily> all = {
      {"ice block", BREAKABLE, kNoOver, false, TARGET_TYPE::BREAKABLE, 1, P::Bottom, 4, 14},
      {"waffle", NONE, WAFFLE_TYPE::WAFFLE_1, false, TARGET_TYPE::WAFFLE, 1, P::Over, 6, 20},
      {"balloon", ITEM_BONGBAYALL, kNoOver, false, TARGET_TYPE::BONGBAYALL, 1, P::Scatter, 4, 10},
      {"ice cube", IceCube, kNoOver, false, TARGET_TYPE::COLLECTIBLE, 1, P::Top, 2, 4},
      {"coconut", ITEM_COCONUT, kNoOver, false, TARGET_TYPE::COCONUT, 1, P::Scatter, 4, 10},
      {"wool roll", WOOLROLL, kNoOver, false, TARGET_TYPE::WOOLROLL, 1, P::Scatter, 4, 10},
      {"coloured ice", ICEBLUE, kNoOver, false, TARGET_TYPE::ICECOLOR, 1, P::Bottom, 4, 12},
      {"jam", JAM_PINK, kNoOver, false, TARGET_TYPE::JAM_PINK, 1, P::Bottom, 3, 8},
      {"flower", FLOWER, kNoOver, false, TARGET_TYPE::FLOWER, 1, P::Bottom, 3, 9},
      {"cookie", COOKIES1, kNoOver, false, TARGET_TYPE::COOKIES, 1, P::Bottom, 3, 10},
      {"bamboo", Bamboo1, kNoOver, false, TARGET_TYPE::Bamboo, 1, P::Bottom, 4, 12},
      {"candy jar", CANDY, kNoOver, false, TARGET_TYPE::CANDY, 1, P::BigBottom, 1, 3},
      {"cage", NONE, kNoOver, true, TARGET_TYPE::LOCK, 1, P::Over, 4, 14},
      {"thick ice", BREAKABLE_LAYER2, kNoOver, false, TARGET_TYPE::BREAKABLE, 2, P::Bottom, 4, 12},
      {"tennis ball", ITEM_BIGTENNIS, kNoOver, false, TARGET_TYPE::COLLECTIBLE, 1, P::BigTop, 1, 2},
      {"light globe", GLOBAL_LIGHT, kNoOver, false, TARGET_TYPE::GLOBAL_LIGHT, 1, P::Bottom, 3, 9},
      {"magic hat", HAT, kNoOver, false, TARGET_TYPE::HAT, 3, P::Bottom, 1, 3},
      {"milk crate", MILK, kNoOver, false, TARGET_TYPE::MILK, MilkItem::kBottles + 2, P::BigBottom, 1, 3},
      {"bookshelf", Bookshelf, kNoOver, false, TARGET_TYPE::Bookshelf, BookshelfItem::kBooks + 1, P::BigBottom, 1, 3},
      {"spider web", NONE, WAFFLE_TYPE::SpiderWeb, false, TARGET_TYPE::SpiderWeb, 1, P::Over, 4, 14},
      {"spider", NONE, WAFFLE_TYPE::Spider, false, TARGET_TYPE::Spider, 1, P::Spider, 1, 3},
      {"bean seed", SEED, kNoOver, false, TARGET_TYPE::LEAF, 5, P::Bottom, 1, 3},
      {"wind-up mouse", MOUSE, kNoOver, false, TARGET_TYPE::MOUSE, 1, P::Scatter, 2, 6},
      {"bat", COCO, kNoOver, false, TARGET_TYPE::COCO, 1, P::Scatter, 3, 8},
      // A candle is lit by its ghost falling onto the cell above it, so the
      // ghost starts in the top row of the candle's column.
      {"candle and ghost", Item_Candle, kNoOver, false, TARGET_TYPE::Item_Candle, 1, P::Ghost, 1, 3},
      {"fire hydrant", FIRE_HYDRANT, kNoOver, false, TARGET_TYPE::FIRE_HYDRANT, 1, P::Bottom, 1, 3},
      {"volcano", Volcano, kNoOver, false, TARGET_TYPE::VOLCANO, 1, P::Bottom, 1, 3},
      {"stalactite", IceStalactite, kNoOver, false, TARGET_TYPE::NONE, 0, P::Bottom, 2, 4},
      {"corn", CORN, kNoOver, false, TARGET_TYPE::POPCORN, 4, P::Bottom, 1, 3},
      {"ornament tree", PINE_TREE, kNoOver, false, TARGET_TYPE::PINE_TREE, 5, P::BigBottom, 1, 2},
      // The kinds that came last are taught last.
      {"butterfly", BUTTER_FLY, kNoOver, false, TARGET_TYPE::BUTTER_FLY, 1, P::Scatter, 3, 8},
      {"rice cake", PANDA_CAKE, kNoOver, false, TARGET_TYPE::COLLECTIBLE, 1, P::Top, 2, 4},
      {"acorn", COLLECTIBLE_1, kNoOver, false, TARGET_TYPE::COLLECTIBLE, 1, P::Top, 2, 4},
  };
  return all;
}
}  // namespace

const std::vector<LevelFamily>& LevelFamily::All() {
  static const std::vector<LevelFamily> all = Build();
  return all;
}

int LevelFamily::TaughtOn(int level) {
  if (level < kFirstTeachingLevel || (level - kFirstTeachingLevel) % kTeachingStep != 0) return -1;
  const int k = (level - kFirstTeachingLevel) / kTeachingStep;
  return k < static_cast<int>(All().size()) ? k : -1;
}
