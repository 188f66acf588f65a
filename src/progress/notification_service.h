// The platform's local notifications: a channel to post on, notifications
// scheduled for a wall-clock time (they fire while the game is closed), each
// known by the id the service returns, and cancelled by that id. Cancelling
// an id that is unknown or has fired does nothing.
#pragma once

#include <cstdint>
#include <string>

struct ScheduledNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::string channel;
  std::int64_t fireUnixSeconds = 0;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                               int importance) = 0;
  // The id of the scheduled notification (0 when it could not be scheduled).
  virtual int Schedule(const std::string& title, const std::string& text, const std::string& channel,
                       std::int64_t fireUnixSeconds) = 0;
  virtual void Cancel(int id) = 0;
};
