// Analytics kept on the player's disk: every event is appended as one JSON
// line {"time": ISO 8601 wall-clock time, "name", "params"} to
// "analytics.jsonl" in the data folder. Past kMaxBytes the file moves to
// "analytics.1.jsonl" (replacing the older one) and a fresh file starts, so
// the log never grows without bound. A write that fails (a full disk, an
// unwritable folder) is logged once and the event dropped; play goes on.
#pragma once

#include <cstdint>
#include <string>

#include "services/i_tracking.h"

class JsonLinesTracking final : public ITracking {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kOlderFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 1u << 20;

  void Init() override;
  void TrackEvent(std::string_view eventName) override;
  void TrackEvent(std::string_view eventName, std::span<const TrackingParam> parameters) override;

  // Where the lines go; empty when the data folder cannot be named.
  const std::string& path() const { return path_; }

 private:
  void Append(const std::string& line);

  std::string path_;
  std::string olderPath_;
  bool warned_ = false;
};
