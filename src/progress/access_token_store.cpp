#include "progress/access_token_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/data_folder.h"
#include "engine/log.h"

bool AccessTokenStore::Save(std::string_view token) {
  if (token.empty()) return Clear();
  return engine::DataFolder::WriteFileAtomic(kFileName, token, 0600);
}

std::string AccessTokenStore::Load() {
  const engine::DataFolder::ReadResult read = engine::DataFolder::ReadFile(kFileName);
  return read ? *read.bytes : std::string();
}

bool AccessTokenStore::Clear() {
  const auto path = engine::DataFolder::FilePath(kFileName);
  if (!path) return false;
  if (std::remove(path->c_str()) == 0 || errno == ENOENT) return true;
  engine::Log::Error("cannot remove ", *path, ": ", std::strerror(errno));
  return false;
}
