// The player's preference store with a few keys kept for this run only, so
// that the runner's own switches (the start banner's) never reach a player's
// data folder while the game reads and writes them as it always does.
//
// A run-only key reads this run's value once one was written (nothing once it
// was deleted), else the player's stored value; its writes and deletes stay in
// memory. Every other key is read and written through to the player's store.
// DeleteAll empties both.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/preference_store.h"

class RunOnlyKeysStore final : public engine::PreferenceStore {
 public:
  RunOnlyKeysStore(std::unique_ptr<engine::PreferenceStore> player, std::vector<std::string> runOnlyKeys);

  bool IsPersistent() const override { return player_->IsPersistent(); }
  // The player's keys; the run's own switches are no part of the player's data.
  std::vector<std::string> Keys() const override;

 protected:
  std::optional<Value> Find(std::string_view key) const override;
  bool StoreMany(std::span<const Write> writes) override;
  bool Store(std::string_view key, const Value& value) override;
  bool StoreString(std::string_view key, std::string_view value) override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;
  bool Flush() override;

 private:
  bool RunOnly(std::string_view key) const;

  std::unique_ptr<engine::PreferenceStore> player_;
  std::vector<std::string> runOnlyKeys_;
  std::map<std::string, std::optional<Value>, std::less<>> run_;  // nullopt: deleted this run
};
