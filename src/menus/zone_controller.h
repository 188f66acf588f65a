// One zone block of the level map, built from its layout (ZoneLayout): the
// block's level buttons (each with its road) and a child "Background"
// holding its four segments (bottom first) with their scenery. The grounds
// go to a layer of their own under every block, so that no block's ground
// covers a road or a button that reaches over its edge.
//
// At start every button moves, keeping its place on screen, under the
// segment its height falls in (ZoneLayout::SegmentOf), so the culling of
// segments switches buttons off with them; and every picture of every
// segment (not the buttons) gets the map's counter-tilt of -10 degrees about
// the horizontal axis, its own turn kept.
#pragma once

#include <vector>

#include "engine/math.h"

#include "menus/base_ui_comp.h"

namespace engine {
class GameObject;
}
class LevelItem;
struct ZoneLayout;

class ZoneController : public mProject::BaseUIComp {
 public:
  static constexpr const char* kBackground = "Background";

  // The block under parent (the map's zone container) at anchored position
  // `at`, its ground pictures under groundLayer (a rectangle laid out as the
  // container; none: no ground).
  static ZoneController& Build(engine::GameObject& parent, const ZoneLayout& layout, engine::Vec2 at,
                               engine::GameObject* groundLayer);

  float ExtendBottom = 100.0f;
  float ExtendTop = 0.0f;
  int ZoneIndex = 0;
  std::vector<LevelItem*> LevelItemsOfZone;

 protected:
  void Start() override;
};
