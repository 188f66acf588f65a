/*
 * Flies a thrown ball to its cell, seats it there and handles its collection by a matching
 * neighbour group. Init takes a running count and reserves the cell, and either Arrive or
 * OnDisable gives both back. The _isMoving flag tells which of the two has already done so.
 */
#include "items/pine_tree_ball.h"

#include <cmath>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"

void PineTree_Ball::Init(int index, const std::vector<engine::Vec3>& path, Node* targetNode) {
  SetRunning();
  _isMoving = true;
  node = targetNode;
  targetNode->canAdd = false;
  color = index;
  if (image != nullptr) {
    // An index outside the list keeps the sprite the ball already has.
    if (index >= 0 && index < static_cast<int>(Sprites.size())) image->sprite = Sprites[static_cast<std::size_t>(index)];
    image->sortingOrder = 3;
  }
  float length = 0.0f;
  // Sums the straight legs of the path to get the flight time: (0, 0), (2, 3), (4, 2) gives about
  // 3.61 + 2.24 = 5.84 units, so 0.58 s. The path must hold the start and at least one more point.
  for (std::size_t k = 1; k < path.size(); ++k)
    length += std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
  transform().localScale = {0.1f, 0.1f, 0.1f};
  engine::Tweens::manager()
      .MovePath(transform(), std::span<const engine::Vec3>(path.data() + 1, path.size() - 1), length / kSpeed)
      .SetEase(engine::Ease::InSine)
      .OnComplete([this] { Arrive(); });
  engine::Tweens::Scale(transform(), 1.0f, kGrowSeconds);
  if (board != nullptr) board->SetIsDrop(0.01f);
}

void PineTree_Ball::Arrive() {
  // OnDisable clears the flag, so a completion that comes after the ball was taken off seats
  // nothing.
  if (!_isMoving) return;
  _isMoving = false;
  if (node != nullptr) {
    Item* standing = node->item;
    if (standing != nullptr && standing != this) {
      // The old item leaves the slot before it goes to the pool, and only then does the ball move
      // in.
      standing->RemoveDrop();
      node->item = nullptr;
      standing->ReturnToPool();
    }
    node->item = this;
    transform().localPosition = {};
    node->canAdd = true;
  }
  RemoveRunning();
}

void PineTree_Ball::OnDestroyNeighbor(int itemColor) {
  // The last test makes sure the ball really owns the cell it is about to empty.
  if (itemColor != color || !isLive || _isMoving || node == nullptr || node->item != this) return;
  isLive = false;
  node->item = nullptr;
  if (static_cast<std::size_t>(color) < explosiveEf.size()) GetEffect(explosiveEf[static_cast<std::size_t>(color)]);
  if (board != nullptr) board->PlaySound("ChristmasOrnamentsDistribute", 0.1f);
  CollectItem();
  if (gameObject().activeInHierarchy()) ReturnToPool();
}

bool PineTree_Ball::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback callBack) {
  callBack();
  return true;
}

void PineTree_Ball::OnDisable() {
  Item::OnDisable();  // gives the running count back when taken off in flight
  if (_isMoving) {
    _isMoving = false;
    if (node != nullptr) node->canAdd = true;
  }
}

namespace {
const engine::TemplateRegistrar kBall("Prefabs/Items/PineTreeBall", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("pine_tree_ball_0").sortingLayerName = "Item";
  auto& ball = root.AddComponent<PineTree_Ball>();
  // Five sprites and five effects match the colour indexes 0 to 4 that one volley hands out.
  for (int k = 0; k < 5; ++k) {
    ball.Sprites.push_back("pine_tree_ball_" + std::to_string(k));
    ball.explosiveEf.push_back(engine::TemplateRef("Effects/ExplosionPopcorn"));
  }
});
}  // namespace
