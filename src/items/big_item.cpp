#include "items/big_item.h"

#include "board/board_enums.h"
#include "board/node.h"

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
}

void BigItem::checkNeighbor() {
  Item::checkNeighbor();
  neighborNodeLeft = neighborNodeRight = neighborNodeTop = neighborNodeBottom = nullptr;
  if (node == nullptr || isBlank) return;
  const auto placeholder = [](Node* cell) {
    return cell != nullptr && cell->item != nullptr && cell->item->type == BLANK ? cell : nullptr;
  };
  SetClients(placeholder(node->RightNeighbor()), placeholder(node->BottomNeighbor()),
             placeholder(node->BottomRightNeighbor()));
}
