// The spider web: an over-layer that holds its item (no taps, no fall, no
// groups) and takes the item's hits; one hit breaks it. Spiders next to it
// cannot go while it stands.
#pragma once

#include "items/above_of_item.h"

class SpiderWebItem : public AboveOfItem {};
