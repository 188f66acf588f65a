// The light globe: the first hit lights it, the second smashes it and counts
// one for every open GLOBAL_LIGHT goal. Neighbour hits count once per tap
// (the tap stamp); blast hits each count.
#pragma once

#include <string>

#include "engine/template_ref.h"
#include "items/item.h"

class GlobalLightItem : public Item {
 public:
  std::string GlobalLightOn = "global_light_on";  // the lit drawing
  bool globalLightOFF = true;
  engine::TemplateRef breakEffect;

  void DestroyItem(bool destroyNeighbor) override;
  void OnDestroyNeighbor(int itemColor) override;
  int HitPoints() const override { return globalLightOFF ? 2 : 1; }

  static constexpr float kPulseScale = 1.05f;
  static constexpr float kPulseSeconds = 0.1f;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::string unlit_;  // the template's drawing, shown again on every placement
};
