// A collectible frozen in an ice cube (IceCube). Neighbour and blast hits are
// the same and take one hit point per tap; hits never destroy it. It falls
// like a box and leaves through the bottom row once at most one hit point is
// left (itemGrid::CollectCollectible); on its way to the goal it wobbles.
#pragma once

#include <string>
#include <vector>

#include "engine/template_ref.h"
#include "items/base_hp_item.h"

class IceCubes : public BaseHpItem {
 public:
  std::vector<std::string> Sprites;  // by hp - 1: the last one is the full cube
  engine::TemplateRef breakEffect;

  void DestroyItem(bool destroyNeighbor) override;
  void OnDestroyNeighbor(int itemColor) override;
  engine::Routine MovePathCollect(engine::Transform* targetTransform, engine::Vec3 startPoint, engine::Vec3 endPoint,
                                  Callback callBack) override;
  void UpdateSprite();
  void OnPoolBuild() override;
  void ListPlayPieces(PlayPieceList& pieces) const override;

  static constexpr float kWobbleSeconds = 0.5f;
  static constexpr float kWobbleDegrees = 80.0f;

 protected:
  void OnEnable() override;
};
