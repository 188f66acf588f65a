/*
 * Points the engine's data folder at a fresh temporary directory for the object's lifetime and
 * deletes that directory at the end.
 */
#include "scratch_data_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/data_folder.h"
#include "engine/player_prefs.h"

ScratchDataFolder::ScratchDataFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  std::string pattern = ((error ? std::filesystem::path("/tmp") : base) / "meadow-replay-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern is a real folder only on success.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  engine::DataFolder::SetPath(path_);
}

ScratchDataFolder::~ScratchDataFolder() {
  // The store may hold the folder's files open.
  engine::PlayerPrefs::Reset();
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  engine::DataFolder::SetPath("");
}
