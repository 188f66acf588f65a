// Analytics kept in memory for the headless runner: each event waits here
// until the next dump takes it. Only the runner asks for it, so a long play
// in the window keeps nothing.
#pragma once

#include <vector>

#include "services/i_tracking.h"

class SessionTracking final : public ITracking {
 public:
  void Init() override {}
  void TrackEvent(std::string_view eventName) override { TrackEvent(eventName, {}); }
  void TrackEvent(std::string_view eventName, std::span<const TrackingParam> parameters) override {
    nlohmann::ordered_json event;
    event["name"] = eventName;
    event["params"] = ToJson(parameters);
    events_.push_back(std::move(event));
  }
  // The events since the last call, oldest first.
  nlohmann::ordered_json Take() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (auto& e : events_) out.push_back(std::move(e));
    events_.clear();
    return out;
  }

 private:
  std::vector<nlohmann::ordered_json> events_;
};
