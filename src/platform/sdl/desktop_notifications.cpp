/*
 * Runs systemd and busctl tools as child processes and waits for each to finish, so a call blocks
 * its caller for that long. Scheduling turns an absolute time into a delay and names the timer
 * after a fresh id. Cancelling rebuilds that name from the id alone, so both command builders must
 * keep the same prefix.
 */
#include "platform/sdl/desktop_notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "progress/wall_clock.h"

extern char** environ;

namespace platform {
namespace {

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// An address in the environment is enough; otherwise the bus entry in the runtime directory must
// exist. The error_code overload keeps a failed lookup from throwing and counts it as absent.
bool HasSessionBus() {
  if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"); bus != nullptr && *bus != '\0') return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime != nullptr && std::filesystem::exists(std::string(runtime) + "/bus", ec);
}

}  // namespace

std::vector<std::string> DesktopNotifications::ScheduleCommand(int id, std::int64_t delaySeconds,
                                                               const std::string& title, const std::string& text) {
  // A time already past still gets a one-second timer. The values after the signature follow it in
  // order: the two "0" after the text are the lengths of an empty action array and an empty hint
  // map, and -1 leaves the expiry to the notification server.
  return {"systemd-run",
          "--user",
          "--quiet",
          "--collect",
          "--unit=" + std::string(kUnitPrefix) + std::to_string(id),
          "--on-active=" + std::to_string(std::max<std::int64_t>(delaySeconds, 1)) + "s",
          "busctl",
          "--user",
          "call",
          "org.freedesktop.Notifications",
          "/org/freedesktop/Notifications",
          "org.freedesktop.Notifications",
          "Notify",
          "susssasa{sv}i",
          "Meadow Mayhem",
          "0",
          "",
          title,
          text,
          "0",
          "0",
          "-1"};
}

std::vector<std::string> DesktopNotifications::CancelCommand(int id) {
  return {"systemctl", "--user", "--quiet", "stop", std::string(kUnitPrefix) + std::to_string(id) + ".timer"};
}

bool DesktopNotifications::Available() {
  if (available_ < 0) {
    available_ = OnPath("systemd-run") && OnPath("busctl") && HasSessionBus() ? 1 : 0;
    if (available_ == 0)
      engine::Log::Info("this desktop has no user service manager or session bus: no notifications while closed");
  }
  return available_ == 1;
}

bool DesktopNotifications::Run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // These pointers borrow argv's strings, which must outlive the spawn; the null added below ends
  // the list.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  // Waiting also reaps the child, which would otherwise stay a zombie.
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int DesktopNotifications::Schedule(const std::string& title, const std::string& text, const std::string& /*channel*/,
                                   std::int64_t fireUnixSeconds) {
  if (!Available()) return 0;
  // Ids run from 1 to 1000000 and then start again at 1, so none is 0, the failure result. The id
  // is stored before the command runs, so a failed attempt still uses one up.
  const int id = engine::PlayerPrefs::GetInt(kLastIdKey, 0) % 1000000 + 1;
  engine::PlayerPrefs::SetInt(kLastIdKey, id);
  const std::int64_t delay = fireUnixSeconds - WallClock::Current().NowUnixSeconds();
  if (!Run(ScheduleCommand(id, delay, title, text))) {
    engine::Log::Warning("a notification could not be scheduled with systemd-run");
    return 0;
  }
  return id;
}

void DesktopNotifications::Cancel(int id) {
  if (id <= 0 || !Available()) return;
  Run(CancelCommand(id));  // a timer that fired or never existed is no error here
}

}  // namespace platform
