/*
 * Sends each message either to the innermost live LogCapture or to stderr, steered by two
 * variables shared by the whole process. Captures form a stack linked through previous_, so they
 * must end in the reverse order of their creation.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
LogLevel g_minLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  // Tested before the level, so a capture receives Debug text even when the minimum is Error.
  if (g_capture != nullptr) {
    g_capture->messages_.push_back({level, std::string(text)});
    return;
  }
  if (level < g_minLevel) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetMinLevel(LogLevel level) { g_minLevel = level; }
// Answering Debug during a capture stops Emit from dropping low levels before Write sees them.
LogLevel Log::MinLevel() { return g_capture != nullptr ? LogLevel::Debug : g_minLevel; }

LogCapture::LogCapture() : previous_(g_capture), previousMin_(g_minLevel) { g_capture = this; }
LogCapture::~LogCapture() {
  g_capture = previous_;
  // Undoes any SetMinLevel made while the capture was alive.
  g_minLevel = previousMin_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& m : messages_)
    if (m.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& m : messages_)
    if (m.level == level && m.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
