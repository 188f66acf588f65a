/*
 * Sends game events to a list of analytics back-ends. Start chooses, adds and initializes them, so
 * an event sent earlier reaches none of these. The Tracking methods build parameter arrays on the
 * stack and pass them through TrackEvent to each back-end in turn.
 */
#include "services/tracking_manager.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/player_prefs.h"
#include "progress/game_data.h"
#include "services/firebase_tracking.h"
#include "services/json_lines_tracking.h"
#include "services/session_tracking.h"

const char* TrackingManager::ResultName(ResultType result) {
  switch (result) {
    case ResultType::PauseQuitOrReplay: return "PauseQuitOrReplay";
    case ResultType::Gameover: return "Gameover";
    case ResultType::Win: return "Win";
  }
  // Reached only by a value outside the enum, which is then reported as empty text.
  return "";
}

int TrackingManager::LevelView() {
  // Without game data the level is reported as 0.
  const GameData* data = GameData::Instance();
  return data != nullptr ? data->CurLevelView() : 0;
}

void TrackingManager::Start() {
  trackings.push_back(std::make_unique<FirebaseTracking>());
  // The log goes with the player's store: runs kept in memory leave the
  // player's folder alone.
  if (engine::PlayerPrefs::Store().IsPersistent()) trackings.push_back(std::make_unique<JsonLinesTracking>());
  // Read only here, so it must be set before Start to have any effect.
  if (KeepForSession) {
    auto session = std::make_unique<SessionTracking>();
    // A plain pointer taken before the move; trackings owns the object, so session_ is valid only
    // while it stays in that list.
    session_ = session.get();
    trackings.push_back(std::move(session));
  }
  for (auto& t : trackings) t->Init();
}

void TrackingManager::TrackEvent(std::string_view eventName) {
  for (auto& t : trackings) t->TrackEvent(eventName);
}

void TrackingManager::TrackEvent(std::string_view eventName, std::span<const TrackingParam> parameters) {
  for (auto& t : trackings) t->TrackEvent(eventName, parameters);
}

namespace {
// A number as text in the caller's buffer.
std::string_view Digits(char (&buffer)[16], long value) {
  // The result is a view into the buffer with no terminator, so the buffer must outlive each use
  // of it.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return {buffer, static_cast<std::size_t>(end - buffer)};
}
}  // namespace

void TrackingManager::TrackingLevelPlaying(int level) {
  // The level goes out as a number here, under a lower-case name; the other events send it as text
  // under "Level".
  const TrackingParam params[] = {TrackingParam::Number("level", level)};
  TrackEvent("PLAYING", params);
}

void TrackingManager::TrackingPlayingTime(int level, double seconds, ResultType result) {
  char levelText[16], timeText[16];
  // Whole seconds, rounded down: 12.9 becomes "12". Zero, negative and NaN times all fail the
  // comparison and become 0.
  const long whole = seconds > 0.0 ? static_cast<long>(std::floor(seconds)) : 0;
  const TrackingParam params[] = {TrackingParam::Text("Level", Digits(levelText, level)),
                                  TrackingParam::Text("Time", Digits(timeText, whole)),
                                  TrackingParam::Text("Result", ResultName(result))};
  TrackEvent("PLAYING_TIME", params);
}

void TrackingManager::TrackingUseBooster(std::string_view boosterName, int level) {
  // Declared outside the array because the parameter only points at these characters until
  // TrackEvent returns.
  char levelText[16];
  const TrackingParam params[] = {TrackingParam::Text("Booster", boosterName), TrackingParam::Text("Level", Digits(levelText, level))};
  TrackEvent("USE_BOOSTER", params);
}

void TrackingManager::TrackingUseCurrency(std::string_view item, int level) {
  char levelText[16];
  const TrackingParam params[] = {TrackingParam::Text("Item", item), TrackingParam::Text("Level", Digits(levelText, level))};
  TrackEvent("USER_USE_CURRENCY", params);
}

void TrackingManager::TrackingBuyBooster(std::string_view boosterName, int level) {
  char levelText[16];
  const TrackingParam params[] = {TrackingParam::Text("Booster", boosterName), TrackingParam::Text("Level", Digits(levelText, level))};
  TrackEvent("BUY_BOOSTER", params);
}
