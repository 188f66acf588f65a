/*
 * Keeps a four-cell block together through links in both directions. The big item points at its
 * client cells, and the fillers there point back through host. checkNeighbor finds the fillers and
 * SetClients links them; Remove follows the same links to clear the block. Host is what tells a
 * filler of this block from another item.
 */
#include "items/big_item.h"

#include "board/board_enums.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "items/game_pool.h"

void BigItem::OnEnable() {
  Item::OnEnable();
  clientNodeRight = clientNodeBottom = clientNodeBottomRight = nullptr;
}

void BigItem::SetClients(Node* right, Node* bottom, Node* bottomRight) {
  clientNodeRight = right;
  clientNodeBottom = bottom;
  clientNodeBottomRight = bottomRight;
  for (Node* client : {right, bottom, bottomRight})
    if (client != nullptr && client->item != nullptr) client->item->host = node;
  // Only the lower two fillers have cells outside the block beneath them, so they carry the bottom
  // links.
  for (Node* lower : {bottom, bottomRight})
    if (lower != nullptr && lower->item != nullptr) lower->item->neighborNodeBottom = lower->BottomNeighbor();
}

void BigItem::checkNeighbor() {
  Item::checkNeighbor();
  // Cleared before the early return, so no old neighbour survives a call without a node.
  neighborNodeLeft = neighborNodeRight = neighborNodeTop = neighborNodeBottom = nullptr;
  if (node == nullptr || isBlank) return;
  const auto placeholder = [](Node* cell) {
    return cell != nullptr && cell->item != nullptr && cell->item->type == BLANK ? cell : nullptr;
  };
  SetClients(placeholder(node->RightNeighbor()), placeholder(node->BottomNeighbor()),
             placeholder(node->BottomRightNeighbor()));
}

void BigItem::RemoveWithBurst(const engine::TemplateRef& effect) {
  // The position is read first because Remove may return the object to the pool.
  const engine::Vec3 at =
      gameObject().childCount() > 0 ? gameObject().GetChild(0)->transform().position() : GetCenterPoint();
  Remove();
  if (!effect.empty() && GamePool::EffectPool != nullptr) GamePool::EffectPool->Spawn(effect.path, at);
}

void BigItem::Remove() {
  checkUpdate = false;
  Node* cells[] = {node, clientNodeRight, clientNodeBottom, clientNodeBottomRight};
  itemGrid* b = board;
  for (Node* cell : cells) {
    if (cell == nullptr) continue;
    if (cell->tile != nullptr) cell->tile->type = TILE_TYPE::DARD_TILE;
    Item* part = cell->item;
    // The cell may hold an item of another owner by now; that item stays, though the tile above
    // was already changed.
    if (part == nullptr || (part != this && part->host != node)) continue;  // not one of ours
    cell->item = nullptr;
    part->host = nullptr;
    if (part != this && part->gameObject().activeInHierarchy()) part->ReturnToPool();
  }
  clientNodeRight = clientNodeBottom = clientNodeBottomRight = nullptr;
  host = nullptr;
  // The item itself goes last, after its cells and links are cleared; the loop returns only the
  // fillers.
  if (gameObject().activeInHierarchy()) ReturnToPool();
  if (b != nullptr) b->SetIsDrop(0.01f);  // four free cells
}

engine::Vec3 BigItem::GetCenterPoint() const {
  // With the fallback sizes the centre lies 0.58 right of and 0.55 below the item.
  const float across = board != nullptr ? board->Width : 1.16f;
  const float down = board != nullptr ? board->Height : 1.1f;
  // Rows grow downwards on the board, so the block's centre is below the item.
  return transform().position() + engine::Vec3{across / 2.0f, -down / 2.0f, 0.0f};
}
