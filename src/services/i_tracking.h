// One analytics back-end: it receives every reported event, a name with its
// parameters (a JSON object; values are text unless an event says so).
// Reporting must never block or fail the game.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

class ITracking {
 public:
  virtual ~ITracking() = default;
  virtual void Init() = 0;
  virtual void TrackEvent(std::string_view eventName) = 0;
  virtual void TrackEvent(std::string_view eventName, const nlohmann::ordered_json& parameters) = 0;
};
