// The desktop's notifications are timers of the user's service manager: the
// commands carry every text as one argument of its own (no shell reads them).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/desktop_notifications.h"

namespace platform {
namespace {

TEST(DesktopNotifications, ATimerPostsTheNotificationAndStopsByItsUnit) {
  const std::string title = "Your lives are full !; rm -rf ~";
  const auto schedule = DesktopNotifications::ScheduleCommand(7, 305, title, "Come play");
  ASSERT_GE(schedule.size(), 3u);
  EXPECT_EQ(schedule[0], "systemd-run");
  EXPECT_NE(std::find(schedule.begin(), schedule.end(), "--unit=meadow-mayhem-notify-7"), schedule.end());
  EXPECT_NE(std::find(schedule.begin(), schedule.end(), "--on-active=305s"), schedule.end());
  EXPECT_EQ(std::count(schedule.begin(), schedule.end(), title), 1) << "the title is one argument, as given";
  const auto late = DesktopNotifications::ScheduleCommand(1, -40, "t", "x");
  EXPECT_NE(std::find(late.begin(), late.end(), "--on-active=1s"), late.end()) << "a time already past fires at once";
  const auto cancel = DesktopNotifications::CancelCommand(7);
  EXPECT_EQ(cancel.back(), "meadow-mayhem-notify-7.timer");
}

}  // namespace
}  // namespace platform
