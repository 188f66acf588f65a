#include "items/above_of_item.h"

#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "items/game_pool.h"

void AboveOfItem::Awake() {
  if (image == nullptr) image = GetComponent<engine::SpriteRenderer>();
}

void AboveOfItem::DestroyItem() {
  if (node != nullptr && node->above == this) node->above = nullptr;
  GamePool::DespawnBoard(gameObject());
}
