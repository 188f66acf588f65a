// The cage over a cell: its item cannot fall while it stands, but still joins
// groups.
#pragma once

#include "board/board_enums.h"
#include "engine/component.h"

class Node;

class Cage : public engine::Component {
 public:
  LOCK_TYPE type = LOCK_TYPE::NONE;
  Node* node = nullptr;
};
