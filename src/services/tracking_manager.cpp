#include "services/tracking_manager.h"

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
  return "";
}

int TrackingManager::LevelView() {
  const GameData* data = GameData::Instance();
  return data != nullptr ? data->CurLevelView() : 0;
}

void TrackingManager::Start() {
  trackings.push_back(std::make_unique<FirebaseTracking>());
  // The log goes with the player's store: runs kept in memory leave the
  // player's folder alone.
  if (engine::PlayerPrefs::Store().IsPersistent()) trackings.push_back(std::make_unique<JsonLinesTracking>());
  auto session = std::make_unique<SessionTracking>();
  session_ = session.get();
  trackings.push_back(std::move(session));
  for (auto& t : trackings) t->Init();
}

void TrackingManager::TrackEvent(std::string_view eventName) {
  for (auto& t : trackings) t->TrackEvent(eventName);
}

void TrackingManager::TrackEvent(std::string_view eventName, const nlohmann::ordered_json& parameters) {
  for (auto& t : trackings) t->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackingLevelPlaying(int level) { TrackEvent("PLAYING", {{"level", level}}); }

void TrackingManager::TrackingPlayingTime(int level, double seconds, ResultType result) {
  const long whole = seconds > 0.0 ? static_cast<long>(std::floor(seconds)) : 0;
  TrackEvent("PLAYING_TIME",
             {{"Level", std::to_string(level)}, {"Time", std::to_string(whole)}, {"Result", ResultName(result)}});
}

void TrackingManager::TrackingUseBooster(std::string_view boosterName, int level) {
  TrackEvent("USE_BOOSTER", {{"Booster", boosterName}, {"Level", std::to_string(level)}});
}

void TrackingManager::TrackingUseCurrency(std::string_view item, int level) {
  TrackEvent("USER_USE_CURRENCY", {{"Item", item}, {"Level", std::to_string(level)}});
}

void TrackingManager::TrackingBuyBooster(std::string_view boosterName, int level) {
  TrackEvent("BUY_BOOSTER", {{"Booster", boosterName}, {"Level", std::to_string(level)}});
}
