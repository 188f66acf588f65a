/*
 * Maps the token to one file through DataFolder; an absent file and a failed read both load as an
 * empty string, so callers cannot tell them apart.
 */
#include "progress/access_token_store.h"

#include "engine/data_folder.h"

bool AccessTokenStore::Save(std::string_view token) {
  if (token.empty()) return Clear();
  return engine::DataFolder::WriteFileAtomic(kFileName, token, 0600);
}

std::string AccessTokenStore::Load() {
  const engine::DataFolder::ReadResult read = engine::DataFolder::ReadFile(kFileName);
  return read ? *read.bytes : std::string();
}

bool AccessTokenStore::Clear() { return engine::DataFolder::RemoveFile(kFileName); }
