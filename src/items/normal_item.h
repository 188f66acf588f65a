// A colour box: joins tap groups of its colour and blasts its neighbours.
#pragma once

#include "items/item.h"

class NormalItem : public Item {
 public:
  NormalItem();
};
