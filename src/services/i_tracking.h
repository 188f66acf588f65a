// One analytics back-end: it receives every reported event, a name with its
// parameters. Reporting must never block or fail the game.
#pragma once

#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

// One named parameter: text, or an integer where an event says so. The
// views point into the caller's storage and live for the call only.
struct TrackingParam {
  static constexpr TrackingParam Text(std::string_view name, std::string_view text) { return {name, text, 0, false}; }
  static constexpr TrackingParam Number(std::string_view name, int number) { return {name, {}, number, true}; }

  std::string_view name;
  std::string_view text;
  int number = 0;
  bool isNumber = false;
};

class ITracking {
 public:
  virtual ~ITracking() = default;
  virtual void Init() = 0;
  virtual void TrackEvent(std::string_view eventName) = 0;
  virtual void TrackEvent(std::string_view eventName, std::span<const TrackingParam> parameters) = 0;

  // The parameters as a JSON object, for back-ends that keep them.
  static nlohmann::ordered_json ToJson(std::span<const TrackingParam> parameters) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const TrackingParam& p : parameters) {
      if (p.isNumber)
        out[std::string(p.name)] = p.number;
      else
        out[std::string(p.name)] = p.text;
    }
    return out;
  }
};
