/*
 * Adds and removes entries in one process-wide list, handing out ids for later cancelling.
 */
#include "progress/recording_notification_service.h"

#include <algorithm>

int RecordingNotificationService::Schedule(const std::string& title, const std::string& text,
                                           const std::string& channel, std::int64_t fireUnixSeconds) {
  // Raises the counter to the highest pending id, so the next one cannot match it.
  for (const ScheduledNotification& n : pending_) lastId_ = std::max(lastId_, n.id);
  pending_.push_back({++lastId_, title, text, channel, fireUnixSeconds});
  return lastId_;
}

void RecordingNotificationService::Cancel(int id) {
  std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; });
}
