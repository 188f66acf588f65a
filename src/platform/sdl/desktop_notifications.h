// Local notifications on a Linux desktop: each one is a timer of the user's
// service manager (systemd-run --user --on-active) that, when it fires,
// posts the notification on the desktop's notification service over the
// session bus (busctl, freedesktop Notify). So they fire while the game is
// closed, and cancelling stops the timer. Commands run with an argument
// list, never through a shell. A desktop without a user service manager or
// a session bus has none: that is logged once and scheduling returns 0.
#pragma once

#include <string>
#include <vector>

#include "progress/notification_service.h"

namespace platform {

class DesktopNotifications final : public NotificationService {
 public:
  static constexpr const char* kUnitPrefix = "meadow-mayhem-notify-";
  static constexpr const char* kLastIdKey = "NotifyLastId";

  void RegisterChannel(const std::string&, const std::string&, const std::string&, int) override {}
  int Schedule(const std::string& title, const std::string& text, const std::string& channel,
               std::int64_t fireUnixSeconds) override;
  void Cancel(int id) override;

  // The command lines, for tests.
  static std::vector<std::string> ScheduleCommand(int id, std::int64_t delaySeconds, const std::string& title,
                                                  const std::string& text);
  static std::vector<std::string> CancelCommand(int id);

 private:
  bool Available();
  static bool Run(const std::vector<std::string>& argv);

  int available_ = -1;  // unknown until first asked
};

}  // namespace platform
