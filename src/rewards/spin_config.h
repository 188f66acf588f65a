// The prize wheel's segments in wheel order (data asset "Data/SpinConfig").
// Segment k is centred at k x (360 / count) degrees of wheel rotation,
// counter-clockwise; rotation 0 puts segment 0 under the pointer.
//
// Pick(b) walks the weights with b in [0, sum): segment k takes the b in
// [sum of the weights before k, that + its weight), so a weight of 0 is never
// picked; when no segment takes b (all weights 0) the last one is picked.
// An empty wheel picks -1.
#pragma once

#include <vector>

#include "engine/json_record.h"
#include "rewards/spin_item_info.h"

struct SpinConfig {
  static constexpr const char* kResourcePath = "Data/SpinConfig";

  std::vector<SpinItemInfo> Items;

  int TotalWeight() const {
    int sum = 0;
    for (const SpinItemInfo& item : Items) sum += item.RandomValue > 0 ? item.RandomValue : 0;
    return sum;
  }
  int Pick(int b) const {
    const int count = static_cast<int>(Items.size());
    for (int k = 0; k < count; ++k) {
      const int weight = Items[static_cast<std::size_t>(k)].RandomValue;
      if (b < weight) return k;
      b -= weight > 0 ? weight : 0;
    }
    return count - 1;
  }
  // Degrees between two segment centres.
  float SegmentAngle() const { return Items.empty() ? 0.0f : 360.0f / static_cast<float>(Items.size()); }
  // The end of a turn that stops segment k under the pointer: ten full turns and k segments.
  float StopAngle(int k) const { return 3600.0f + SegmentAngle() * static_cast<float>(k); }
};
MEADOW_JSON_RECORD(SpinConfig, Items)
