// What every fuzz target starts with: the game's log kept quiet (the inputs
// are meant to be bad, their complaints are noise) and, for targets that go
// through the player's data folder, a scratch folder of their own, in memory
// where the machine has one, since the store's writes are synced.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/data_folder.h"
#include "engine/log.h"

namespace fuzz {

inline void Quiet() {
  engine::Log::SetMinLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
}

// A fresh folder, made once per process, emptied by each input's use and
// removed when the process ends.
inline const std::string& ScratchFolder() {
  struct Folder {
    Folder() {
      const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
      std::string pattern = (base / "meadow-fuzz-XXXXXX").string();
      if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  };
  static const Folder folder;
  return folder.path;
}

// The scratch folder, emptied, as the game's data folder.
inline void UseEmptyDataFolder() {
  const std::string& dir = ScratchFolder();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  engine::DataFolder::SetPath(dir);
}

}  // namespace fuzz
