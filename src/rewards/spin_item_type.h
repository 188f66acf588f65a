// What a wheel segment grants. The numbers are stored in the wheel's data
// asset and never change.
#pragma once

enum class SpinItemType : int { Booster = 0, Coin = 1, Gem = 2, Live = 3, UnlimitLive = 4 };
