/*
 * Opens the preference store on disk and hands it to PlayerPrefs, or leaves PlayerPrefs as it was
 * and logs the reason.
 */
#include "platform/sdl/player_store.h"

#include <string>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/sqlite_preference_store.h"

namespace platform {

bool PlayerStore::Install() {
  std::string error;
  // Without a data folder Open is not tried and error stays empty, which selects the fallback
  // message.
  auto store = engine::DataFolder::Path().empty() ? nullptr : engine::SqlitePreferenceStore::Open(kFileName, &error);
  if (store == nullptr) {
    engine::Log::Warning("preferences stay in memory this run (progress will not be kept): ",
                         error.empty() ? std::string("no data folder") : error);
    return false;
  }
  engine::PlayerPrefs::Use(std::move(store));
  return true;
}

}  // namespace platform
