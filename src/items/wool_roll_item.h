// The wool roll. Plain (colour 5) it takes the colour index of the first
// group that touches it (a blast: a random one); coloured it pops for a
// neighbouring group of its colour or any blast, and ignores other colours.
// No tap stamp: two boxes of one group can colour it and pop it in one tap.
// Counted at once for its goal; a pop adds no score by itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/template_ref.h"
#include "items/item.h"

class WoolRollItem : public Item {
 public:
  static constexpr int kPlain = 5;

  std::array<std::string, 6> WoolRoll;  // box colour indexes 0..4, then the plain roll
  std::vector<engine::TemplateRef> Effects;
  bool isChanged = false;

  void OnDestroyNeighbor(int itemColor) override;
  void DestroyItem(bool destroyNeighbor) override;
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;

 protected:
  void OnEnable() override;
  // The cell writes the table's colour after placement: a plain roll keeps its own.
  void Update() override;

 private:
  void TakeColour(int c);
  void Pop();
};
