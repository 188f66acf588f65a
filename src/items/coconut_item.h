// The coconut: one hit destroys it, with its smash sound after the effect.
#pragma once

#include "items/item.h"

class CoconutItem : public Item {
 public:
  void SpawnDestroyEffect() override;
};
