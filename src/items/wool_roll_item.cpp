/*
 * Keeps an item with two steps: plain it takes a colour, coloured it leaves the board. isChanged
 * holds the step, and both entrances, OnDestroyNeighbor for a group beside it and DestroyItem for
 * a direct hit, lead to TakeColour or Pop.
 */
#include "items/wool_roll_item.h"

#include <string>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"

void WoolRollItem::OnEnable() {
  Item::OnEnable();
  isChanged = false;
  color = kPlain;
  if (image != nullptr) image->sprite = WoolRoll[kPlain];
}

void WoolRollItem::Update() {
  // Set before Item::Update so that the base already sees the plain index. Once isChanged is true
  // the colour taken has to survive, so it is left alone.
  if (!isChanged) color = kPlain;
  Item::Update();
}

void WoolRollItem::TakeColour(int c) {
  // Only 0 to 4 are colours. With -1 or 5 the roll stays plain and isChanged stays false, so a
  // later group can still colour it.
  if (c < 0 || c >= kPlain) return;
  color = c;
  isChanged = true;
  if (image != nullptr) image->sprite = WoolRoll[static_cast<std::size_t>(c)];
  if (board != nullptr) board->PlaySound("YarnBallColor", 0.1f);
}

void WoolRollItem::OnDestroyNeighbor(int itemColor) {
  if (node == nullptr || node->item != this) return;
  isLive = true;
  if (!isChanged) {
    TakeColour(itemColor);
  } else if (itemColor == color) {
    Pop();
  }
}

void WoolRollItem::DestroyItem(bool destroyNeighbor) {
  if (node == nullptr || node->item != this) return;
  if (node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(destroyNeighbor);  // the layer takes it
    return;
  }
  if (!isChanged) {
    TakeColour(engine::Random::Range(0, kPlain));
  } else {
    Pop();
  }
}

void WoolRollItem::Pop() {
  isLive = false;
  if (node != nullptr && node->item == this) node->item = nullptr;
  // A colour without an entry in Effects pops without an effect instead of reading past the end.
  if (color >= 0 && color < static_cast<int>(Effects.size())) GetEffect(Effects[static_cast<std::size_t>(color)]);
  if (board != nullptr) board->PlaySound("YarnBallExplode", 0.1f);
  CollectItem();
}

bool WoolRollItem::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback callBack) {
  // The callback runs before this returns, so there is no flight to the goal to wait for.
  callBack();
  return true;
}

namespace {
const engine::TemplateRegistrar kWoolRoll("Prefabs/Items/Woolroll", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("woolroll").sortingLayerName = "Item";
  auto& roll = root.AddComponent<WoolRollItem>();
  const char* const colours[] = {"blue", "green", "yellow", "pink", "red"};
  // The order of the names is the colour index used by TakeColour and Pop: index 3 shows
  // "woolroll_pink" and plays Effects[3]. Reordering the names would give rolls the wrong picture.
  for (int c = 0; c < 5; ++c) {
    roll.WoolRoll[static_cast<std::size_t>(c)] = std::string("woolroll_") + colours[c];
    roll.Effects.push_back(engine::TemplateRef("Effects/ExplosionWool"));
  }
  roll.WoolRoll[WoolRollItem::kPlain] = "woolroll";
});
}  // namespace
