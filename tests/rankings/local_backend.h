// The local backend program for the tests that need one: started on a free
// port with a data folder of its own, stopped (SIGTERM) and removed after.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Owns a child process and its data folder. When construction fails on the way, url() stays empty,
// so a test has to check it before relying on the server.
class LocalBackend {
 public:
  struct User {
    std::string id;
    std::string token;
  };

  LocalBackend() {
    // mkdtemp replaces the X's in place, so the string must be a writable copy.
    std::string templ = (std::filesystem::temp_directory_path() / "meadow-backend-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) return;
    dir_ = templ;
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Standard output becomes the pipe; both original descriptors are then surplus in the child.
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(MEADOW_BACKEND_EXE, MEADOW_BACKEND_EXE, "serve", "--port", "0", "--data-dir", dir_.c_str(), nullptr);
      // Reached when execl fails. _exit skips the exit handlers and stdio buffers copied from the
      // test process.
      _exit(127);
    }
    // The parent must give up its write end, or fgets would never see end of file when the child
    // dies without printing.
    close(out[1]);
    // The first line names the port once the server accepts requests.
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    if (lines != nullptr && fgets(line, sizeof line, lines) != nullptr) {
      const std::string text = line;
      const std::string prefix = "listening on ";
      // For "listening on X" plus a newline, the prefix has 13 characters and X sits at index 13,
      // so the length is 13 + 1 - 13 = 1 and the newline is dropped.
      if (text.rfind(prefix, 0) == 0) url_ = text.substr(prefix.size(), text.find_last_not_of("\r\n") + 1 - prefix.size());
    }
    if (lines != nullptr) fclose(lines);
  }
  ~LocalBackend() {
    // Keeps -1, from a failed fork or an early return, away from kill, where it would address
    // every process the user may signal.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      // Waits for the server to end before its folder is removed.
      waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  // A copy would stop the same process and remove the same folder a second time.
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  const std::string& url() const { return url_; }

  User AddUser(const std::string& name, const std::vector<std::string>& friends = {}) const {
    std::string command = std::string(MEADOW_BACKEND_EXE) + " add-user '" + name + "' --data-dir '" + dir_ + "'";
    for (const std::string& f : friends) command += " --friend " + f;
    FILE* out = popen(command.c_str(), "r");
    std::string text;
    char buffer[512];
    while (out != nullptr && fgets(buffer, sizeof buffer, out) != nullptr) text += buffer;
    if (out != nullptr) pclose(out);
    // With exceptions off, unreadable output becomes a discarded value, which is not an object, so
    // the caller gets an empty User.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return {};
    return {json.value("id", ""), json.value("token", "")};
  }

 private:
  std::string dir_;
  std::string url_;
  pid_t pid_ = -1;
};
