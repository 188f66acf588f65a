// Small player settings (music on, last level, player name...) as strings and
// 32-bit integers under string keys.
//
// A key holds one value of one kind: setting it again, of either kind,
// replaces it. Reading a key as the other kind, or a key that is not there,
// yields the default. Set*/Delete* return false when the store could not make
// the change (a store on disk logs why); the previous value is then kept.
// SetMany writes several keys as one change: all of them, or (false) none.
// Save() makes earlier writes as durable as the store can make them; it is a
// no-op where every write already is.
//
// GetAny reads a key whatever it holds, also a row of a kind this store never
// writes (a store on disk may hold a blob, a real, a wider integer or a null
// put there by something else): the kind's name and the bytes, numbers as
// their decimal text. It is for keeping a damaged value aside before it is
// replaced; the typed getters read such rows as absent.
//
// Stores are not thread-safe: the game uses them from its main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  // One key of a SetMany batch; the viewed bytes must outlive the call.
  struct Write {
    std::string_view key;
    std::variant<std::int32_t, std::string_view> value;
  };
  struct AnyValue {
    std::string_view kind;  // "integer", "text", "real", "blob" or "null"
    std::string bytes;
  };

  virtual ~PreferenceStore() = default;

  // True when values outlive the process (a store on disk).
  virtual bool IsPersistent() const = 0;

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetMany(std::span<const Write> writes);
  std::optional<AnyValue> GetAny(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  // Deleting a key that is not there succeeds.
  bool DeleteKey(std::string_view key);
  bool DeleteAll();
  bool Save();
  // Every key held, sorted: what a snapshot of the whole store reads. A
  // store that cannot list its keys gives none.
  virtual std::vector<std::string> Keys() const { return {}; }

 protected:
  PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = default;
  PreferenceStore& operator=(const PreferenceStore&) = default;

  // The stored value, or nothing when the key is absent (or unreadable).
  virtual std::optional<Value> Find(std::string_view key) const = 0;
  virtual bool Store(std::string_view key, const Value& value) = 0;
  // A string written without a Value in between; stores override it so that
  // rewriting a key of the same size reuses its memory.
  virtual bool StoreString(std::string_view key, std::string_view value) {
    return Store(key, Value(std::in_place_type<std::string>, value));
  }
  // All or nothing.
  virtual bool StoreMany(std::span<const Write> writes) = 0;
  // Stores that can hold nothing but their own kinds read them through Find.
  virtual std::optional<AnyValue> FindAny(std::string_view key) const;
  virtual bool Erase(std::string_view key) = 0;
  virtual bool EraseAll() = 0;
  virtual bool Flush() = 0;
};

}  // namespace engine
