// The bean seed: every hit that reaches it (also one its over-layer takes)
// covers each cell of the 3x3 block around it that has no over-layer with a
// leaf, which the rest of that tap cannot break. The leaves count for LEAF.
#pragma once

#include <vector>

#include "engine/template_ref.h"
#include "items/item.h"

class SeedItem : public Item {
 public:
  engine::TemplateRef leaf{"Prefabs/AboveItem/Leaf"};

  void DestroyItem(bool destroyNeighbor) override;
  void SpawnLeaf(Node* centerNode);

 private:
  std::vector<Node*> around_;
};
