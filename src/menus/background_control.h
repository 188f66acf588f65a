// Switches the map's background segments on and off as they come near the
// view: each segment is active exactly when its centre is at most Distance
// canvas units above or below the centre of the map (`View`, the map's own
// rectangle). The buttons live in the segments, so they go with them.
// Segments are collected at start from the "Background" child of every
// zone block under ZoneContainer.
#pragma once

#include <vector>

#include "menus/base_ui_comp.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class BackgroundControl : public mProject::BaseUIComp {
 public:
  std::vector<engine::GameObject*> Bgs;
  engine::GameObject* ZoneContainer = nullptr;
  const engine::RectTransform* View = nullptr;
  // Half the view (960) and a segment's half (640), and room for what
  // reaches out of a segment (a button's stars, a road).
  float Distance = 1850.0f;
  int count = 0;  // segments active after the last pass

  // One culling pass (every frame; tests call it after moving the map).
  void Cull();

 protected:
  void Start() override;
  void Update() override { Cull(); }
};
