// The player's preference store for the app: the crash-safe SQLite store in
// the player's data folder (engine::DataFolder), installed into
// engine::PlayerPrefs. When it cannot be opened the game still runs, on the
// in-memory store, and says so in a warning.
#pragma once

namespace platform {

class PlayerStore {
 public:
  static constexpr const char* kFileName = "prefs.db";
  // True when the store on disk is in use.
  static bool Install();
};

}  // namespace platform
