// Balloons (ITEM_BONGBAYALL and the five coloured ones). Colours are numbered
// one above the box colour index (1 blue .. 5 red). Once per tap, a neighbour
// hit pops a balloon when it is the all-colour one (isAll) or its colour is
// the destroyed box's index + 1; other colours leave it. Counted at once,
// without the collect sound, for its own goal while one still needs some,
// else once for every BONGBAYALL goal.
#pragma once

#include <string>
#include <vector>

#include "engine/template_ref.h"
#include "items/item.h"

class BalloonItem : public Item {
 public:
  std::vector<engine::TemplateRef> Effects;  // one per balloon colour 1..5
  bool isAll = false;

  void OnDestroyNeighbor(int itemColor) override;
  void SpawnDestroyEffect() override;
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;

 protected:
  void OnEnable() override;
  void RemoveFromBoard() override;
};
