/*
 * Opens the preference store on disk and hands it to PlayerPrefs, which is left untouched when
 * opening fails.
 */
#include "common/player_store.h"

#include <string>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/sqlite_preference_store.h"

bool PlayerStore::Install(std::string* error) {
  std::string why;
  auto store = engine::DataFolder::Path().empty() ? nullptr : engine::SqlitePreferenceStore::Open(kFileName, &why);
  if (store == nullptr) {
    // Without a folder Open isn't called, so no reason has been set yet.
    if (why.empty()) why = "no data folder";
    if (error != nullptr) *error = why;
    return false;
  }
  engine::PlayerPrefs::Use(std::move(store));
  return true;
}
