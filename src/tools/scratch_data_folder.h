// A data folder made for one run and removed after it (engine::DataFolder
// points there meanwhile): a replay's store and files go nowhere real.
#pragma once

#include <string>

class ScratchDataFolder {
 public:
  ScratchDataFolder();
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  // Empty when no folder could be made (the data folder is then unset).
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
