// Levelled diagnostics to stderr. Tests capture messages with a scoped LogCapture.
// Never pass a secret to the log.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogMessage {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);

  template <class... Args>
  static void Debug(const Args&... args) { Emit(LogLevel::Debug, args...); }
  template <class... Args>
  static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
  template <class... Args>
  static void Warning(const Args&... args) { Emit(LogLevel::Warning, args...); }
  template <class... Args>
  static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

  // Messages below this level are dropped (Info by default).
  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();

 private:
  template <class... Args>
  static void Emit(LogLevel level, const Args&... args) {
    if (level < MinLevel()) return;
    std::ostringstream out;
    (out << ... << args);
    Write(level, out.str());
  }
};

// While alive, collects every message (all levels) instead of printing it.
// Captures nest; the innermost one receives the messages.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogMessage>& messages() const { return messages_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { messages_.clear(); }

 private:
  friend class Log;
  std::vector<LogMessage> messages_;
  LogCapture* previous_;
  LogLevel previousMin_;
};

}  // namespace engine
