/*
 * Turns the public calls on a store into the virtual operations a concrete store supplies, so the
 * rules about kinds sit in one place. Typed reads go through Find and fall back to the default
 * when the key is absent or holds the other kind. Writes, deletes and Save return the result of
 * the hook they call.
 */
#include "engine/preference_store.h"

namespace engine {

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  if (auto value = Find(key)) {
    // Find returns the value itself, not a reference into the store, so its string can be moved
    // out.
    if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
  }
  return std::string(defaultValue);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  if (const auto value = Find(key)) {
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
  }
  return defaultValue;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return StoreString(key, value);
}

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) { return Store(key, Value(value)); }

bool PreferenceStore::SetMany(std::span<const Write> writes) { return StoreMany(writes); }

std::optional<PreferenceStore::AnyValue> PreferenceStore::GetAny(std::string_view key) const { return FindAny(key); }

std::optional<PreferenceStore::AnyValue> PreferenceStore::FindAny(std::string_view key) const {
  auto value = Find(key);
  if (!value) return std::nullopt;
  if (auto* text = std::get_if<std::string>(&*value)) return AnyValue{"text", std::move(*text)};
  return AnyValue{"integer", std::to_string(std::get<std::int32_t>(*value))};
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key).has_value(); }
bool PreferenceStore::DeleteKey(std::string_view key) { return Erase(key); }
bool PreferenceStore::DeleteAll() { return EraseAll(); }
bool PreferenceStore::Save() { return Flush(); }

}  // namespace engine
