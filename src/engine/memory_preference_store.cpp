/*
 * Answers the PreferenceStore operations from one ordered map. Lookups go by string_view, and a
 * key string is made only when a new entry is inserted.
 */
#include "engine/memory_preference_store.h"

namespace engine {

std::optional<PreferenceStore::Value> MemoryPreferenceStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPreferenceStore::Store(std::string_view key, const Value& value) {
  if (const auto it = values_.find(key); it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  return true;
}

bool MemoryPreferenceStore::StoreString(std::string_view key, std::string_view value) {
  if (const auto it = values_.find(key); it != values_.end()) {
    // Assigning in place can reuse the string's buffer. A key that holds another type falls
    // through to Store, which replaces both value and type.
    if (auto* text = std::get_if<std::string>(&it->second)) {
      text->assign(value);
      return true;
    }
  }
  return Store(key, Value(std::in_place_type<std::string>, value));
}

bool MemoryPreferenceStore::StoreMany(std::span<const Write> writes) {
  // Every write here succeeds, so one after the other is all of them.
  for (const Write& write : writes) {
    if (const auto* number = std::get_if<std::int32_t>(&write.value)) {
      Store(write.key, Value(*number));
    } else {
      // Whatever is not an int32 must be a string_view here; std::get throws otherwise.
      StoreString(write.key, std::get<std::string_view>(write.value));
    }
  }
  return true;
}

bool MemoryPreferenceStore::Erase(std::string_view key) {
  // A missing key still counts as success: the result is the same.
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPreferenceStore::EraseAll() {
  values_.clear();
  return true;
}

// Returns copies in ascending key order, so they outlast later changes to the store.
std::vector<std::string> MemoryPreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

}  // namespace engine
