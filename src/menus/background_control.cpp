/*
 * Collects the map's background segments once at start, then on each pass keeps active only those
 * near the view's centre.
 */
#include "menus/background_control.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "menus/zone_controller.h"

void BackgroundControl::Start() {
  Bgs.clear();
  if (ZoneContainer == nullptr) return;
  for (std::size_t k = 0; k < ZoneContainer->childCount(); ++k) {
    const engine::GameObject* zone = ZoneContainer->GetChild(k);
    if (zone->GetComponent<ZoneController>() == nullptr) continue;
    const engine::GameObject* background = zone->Find(ZoneController::kBackground);
    if (background == nullptr) continue;
    for (std::size_t s = 0; s < background->childCount(); ++s) Bgs.push_back(background->GetChild(s));
  }
  Cull();
}

void BackgroundControl::Cull() {
  const engine::Transform& view = View != nullptr ? View->transform() : transform();
  count = 0;
  for (engine::GameObject* segment : Bgs) {
    // Measured in the view's own space, or this object's when View is null. With Distance 1850 a
    // segment at -1850 is still near and one at 1851 is not.
    const float y = view.InverseTransformPoint(segment->transform().position()).y;
    const bool near = std::fabs(y) <= Distance;
    if (segment->activeSelf() != near) segment->SetActive(near);
    count += near ? 1 : 0;
  }
}
