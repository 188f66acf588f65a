// Preferences kept in memory only: for tests and for runs without a data folder.
// Every write succeeds; nothing survives the process.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/preference_store.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;

  std::size_t size() const { return values_.size(); }
  bool IsPersistent() const override { return false; }
  std::vector<std::string> Keys() const override;

 protected:
  std::optional<Value> Find(std::string_view key) const override;
  bool Store(std::string_view key, const Value& value) override;
  bool StoreString(std::string_view key, std::string_view value) override;
  bool StoreMany(std::span<const Write> writes) override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;
  bool Flush() override { return true; }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
