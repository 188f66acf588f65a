// Analytics kept in memory for the headless runner: each event waits here
// until the next dump takes it.
#pragma once

#include <vector>

#include "services/i_tracking.h"

class SessionTracking final : public ITracking {
 public:
  void Init() override {}
  void TrackEvent(std::string_view eventName) override { TrackEvent(eventName, nlohmann::ordered_json::object()); }
  void TrackEvent(std::string_view eventName, const nlohmann::ordered_json& parameters) override {
    nlohmann::ordered_json event;
    event["name"] = eventName;
    event["params"] = parameters;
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
