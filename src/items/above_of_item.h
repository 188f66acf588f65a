// The over-layer of a cell (waffle, spider web, spider, leaf): it sits above
// the cell's item and, by its authored flags, may take hits in the item's
// place, block taps, hold the item in place or break when a box next to it
// goes. Every over-layer breaks with one effective hit, counting one for its
// goal type.
//
// Flags per kind (authored on the templates below and in spider_*.cpp):
//   waffle     taps through, item falls, joins groups; breaks with its item
//              or a destroyed neighbouring box
//   web        holds its item: no taps, no fall, no groups, takes the hits
//   spider     as the web, and cannot go while a web lies in its 3 x 3 block
#pragma once

#include <vector>

#include "board/board_enums.h"
#include "engine/component.h"
#include "engine/template_ref.h"

class Node;
namespace engine {
class SpriteRenderer;
}

class AboveOfItem : public engine::Component {
 public:
  std::vector<engine::TemplateRef> explosiveEf;  // the first one, if any, is the break effect
  bool blockCanDrop = true;      // false: the item below cannot fall
  bool canClickThough = true;    // taps reach the item below
  bool lockMatched = false;      // the item joins no group; hits on it go to the layer
  int currentClick = -1;         // a hit during the tap with this number is ignored
  WAFFLE_TYPE type = WAFFLE_TYPE::NONE;
  Node* node = nullptr;
  bool isNeighborBreak = false;  // breaks when a box next to its cell goes in a tap group
  TARGET_TYPE targetType = TARGET_TYPE::NONE;
  engine::SpriteRenderer* image = nullptr;

  // One hit: the layer leaves its cell (back to the pool), shows its break
  // effect, counts for its goal type and plays its break sound (at most one
  // every 0.1 s). Ignored during the tap it was stamped with.
  virtual void DestroyItem();
  // Counts for the goal type and clears the cell's over-layer slot.
  virtual void RemoveFromNode();

  // The break sound of a goal type ("" for none).
  static const char* BreakSound(TARGET_TYPE targetType);
  static constexpr float kSoundGap = 0.1f;  // a blast over many layers sounds once

 protected:
  void Awake() override;
  void OnEnable() override { currentClick = -1; }
  bool StampedThisTap() const;
  void SpawnBreakEffect();
};
