// Local notifications kept in memory: what is scheduled and not cancelled,
// for tests and the runner's dumps. Ids count up from 1 within a process
// and continue from the highest stored one, so a reopened game never reuses
// an id it still holds.
#pragma once

#include <vector>

#include "progress/notification_service.h"

class RecordingNotificationService final : public NotificationService {
 public:
  void RegisterChannel(const std::string& id, const std::string&, const std::string&, int) override {
    channel_ = id;
  }
  int Schedule(const std::string& title, const std::string& text, const std::string& channel,
               std::int64_t fireUnixSeconds) override;
  void Cancel(int id) override;

  // Scheduled and not cancelled, in scheduling order.
  static const std::vector<ScheduledNotification>& Pending() { return pending_; }
  static void Clear() { pending_.clear(); }
  const std::string& channel() const { return channel_; }

 private:
  // Process-wide, as a device's scheduler outlives one run of the game.
  static inline std::vector<ScheduledNotification> pending_;
  static inline int lastId_ = 0;
  std::string channel_;
};
