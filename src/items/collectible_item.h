// The acorn (COLLECTIBLE_1): a plain collectible. It takes no tap and no hit,
// falls like a box and leaves through the bottom row of its column for a
// COLLECTIBLE goal (itemGrid::CollectCollectible).
#pragma once

#include "items/item.h"

class CollectibleItem : public Item {};
