// The player's preference store: the crash-safe SQLite store "prefs.db" in
// the player's data folder (engine::DataFolder), owner-only like every file
// there that may hold the player's secrets, installed into engine::PlayerPrefs.
// The app and the runner open the same file.
#pragma once

#include <string>

class PlayerStore {
 public:
  static constexpr const char* kFileName = "prefs.db";
  // True when the store on disk is in use. On failure the in-memory store
  // stays and *error says why (the app warns and plays on, tools stop).
  static bool Install(std::string* error = nullptr);
};
