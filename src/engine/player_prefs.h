// The front door game code uses for preferences: PlayerPrefs::GetInt("IsMusicOn", 1).
//
// Calls go to the installed store. Until one is installed (and after Reset)
// an internal MemoryPreferenceStore serves, so tests never touch the disk.
// Use(store&) borrows: the store must outlive its use or be replaced first;
// Use(unique_ptr) takes ownership. Reset() drops the installed store and
// empties the internal one, so each test starts from nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/preference_store.h"

namespace engine {

class PlayerPrefs {
 public:
  static void Use(PreferenceStore& store);
  static void Use(std::unique_ptr<PreferenceStore> store);
  static void Reset();
  static PreferenceStore& Store();

  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
    return Store().GetInt(key, defaultValue);
  }
  static bool SetString(std::string_view key, std::string_view value) {
    return Store().SetString(key, value);
  }
  static bool SetInt(std::string_view key, std::int32_t value) { return Store().SetInt(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
  static bool DeleteAll() { return Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }
};

}  // namespace engine
