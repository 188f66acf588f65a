/*
 * Overlays the wrapped preference store with run_, a map that only the listed keys enter. Find
 * looks in the map first and falls through to player_, while each write or delete of a key asks
 * RunOnly which side it belongs to.
 */
#include "run_only_keys_store.h"

#include <algorithm>
#include <cstdint>
#include <utility>

RunOnlyKeysStore::RunOnlyKeysStore(std::unique_ptr<engine::PreferenceStore> player,
                                   std::vector<std::string> runOnlyKeys)
    : player_(std::move(player)), runOnlyKeys_(std::move(runOnlyKeys)) {}

bool RunOnlyKeysStore::RunOnly(std::string_view key) const {
  return std::find(runOnlyKeys_.begin(), runOnlyKeys_.end(), key) != runOnlyKeys_.end();
}

std::vector<std::string> RunOnlyKeysStore::Keys() const {
  std::vector<std::string> keys = player_->Keys();
  std::erase_if(keys, [this](const std::string& key) { return RunOnly(key); });
  return keys;
}

std::optional<engine::PreferenceStore::Value> RunOnlyKeysStore::Find(std::string_view key) const {
  // An empty entry is returned as it is, so a key deleted in this run does not fall back to the
  // player's value.
  if (const auto it = run_.find(key); it != run_.end()) return it->second;
  if (!player_->HasKey(key)) return std::nullopt;
  // A key holds one kind; read as the other kind it gives the default back.
  const std::int32_t number = player_->GetInt(key, 0);
  // Two defaults tell the kinds apart: a stored 0 reads 0 both times, a string reads 0 and then 1.
  // Any other number is settled by the first read.
  if (number != 0 || player_->GetInt(key, 1) == 0) return Value(number);
  return Value(player_->GetString(key));
}

bool RunOnlyKeysStore::Store(std::string_view key, const Value& value) {
  if (RunOnly(key)) {
    run_.insert_or_assign(std::string(key), value);
    return true;
  }
  if (const auto* number = std::get_if<std::int32_t>(&value)) return player_->SetInt(key, *number);
  return player_->SetString(key, std::get<std::string>(value));
}

bool RunOnlyKeysStore::StoreString(std::string_view key, std::string_view value) {
  if (RunOnly(key)) return Store(key, Value(std::in_place_type<std::string>, value));
  return player_->SetString(key, value);
}

// The player's keys go through as one batch; run-only keys cannot fail.
bool RunOnlyKeysStore::StoreMany(std::span<const Write> writes) {
  std::vector<Write> player;
  for (const Write& write : writes)
    if (!RunOnly(write.key)) player.push_back(write);
  // The player's batch goes first, so when it fails run_ is still unchanged.
  if (!player.empty() && !player_->SetMany(player)) return false;
  for (const Write& write : writes) {
    if (!RunOnly(write.key)) continue;
    // The text arrives as a view, so run_ stores its own copy that outlives the call.
    if (const auto* number = std::get_if<std::int32_t>(&write.value))
      run_.insert_or_assign(std::string(write.key), Value(*number));
    else
      run_.insert_or_assign(std::string(write.key),
                            Value(std::in_place_type<std::string>, std::get<std::string_view>(write.value)));
  }
  return true;
}

bool RunOnlyKeysStore::Erase(std::string_view key) {
  if (RunOnly(key)) {
    // Removing the entry instead would let the player's stored value show through again in Find.
    run_.insert_or_assign(std::string(key), std::nullopt);
    return true;
  }
  return player_->DeleteKey(key);
}

bool RunOnlyKeysStore::EraseAll() {
  run_.clear();
  return player_->DeleteAll();
}

bool RunOnlyKeysStore::Flush() { return player_->Save(); }
