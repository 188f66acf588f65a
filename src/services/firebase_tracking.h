// The hosted analytics service's back-end. This build ships without that
// service, so it takes every event and does nothing with it.
#pragma once

#include "services/i_tracking.h"

class FirebaseTracking final : public ITracking {
 public:
  void Init() override {}
  void TrackEvent(std::string_view) override {}
  void TrackEvent(std::string_view, std::span<const TrackingParam>) override {}
};
