// What a wheel segment grants. The numbers are stored in the wheel's data
// asset and never change.
#pragma once

enum class SpinItemType : int { Booster = 0, Coin = 1, Gem = 2, Live = 3, UnlimitLive = 4 };

inline const char* SpinItemTypeName(SpinItemType type) {
  switch (type) {
    case SpinItemType::Booster:
      return "Booster";
    case SpinItemType::Coin:
      return "Coin";
    case SpinItemType::Gem:
      return "Gem";
    case SpinItemType::Live:
      return "Live";
    case SpinItemType::UnlimitLive:
      return "UnlimitLive";
  }
  return "";
}
