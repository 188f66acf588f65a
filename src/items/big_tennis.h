// The tennis ball: a 2 x 2 collectible that takes no hits. It falls as a
// block and leaves the board from the bottom row, counting for COLLECTIBLE.
#pragma once

#include "items/big_item.h"

class BigTennis : public BigItem {};
