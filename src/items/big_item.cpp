#include "items/big_item.h"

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
