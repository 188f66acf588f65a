// Data assets by resource path: "Level/LevelInfo12" is <root>/Level/LevelInfo12.json.
// Parsed assets are cached for the run; a typed load caches the converted value.
// A missing or broken asset is logged with its path and yields null (and is
// not retried). An asset must be a regular file of at most kMaxFileBytes
// whose JSON nests at most JsonRecord::kMaxDepth deep.
//
// Invalidation: nothing is ever evicted, except by ClearCache() or SetRoot().
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {

class Resources {
 public:
  // Default: $MEADOW_ASSETS if set, else the source tree's assets folder.
  static const std::string& Root();
  static void SetRoot(std::string root);
  static void ClearCache();

  static std::string FilePath(std::string_view path);
  static bool Exists(std::string_view path);

  // No level or table comes near this; a bigger file is not one of ours.
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
  // The whole text of a data file, or nothing with the reason in problem
  // ("cannot read the file", "not a regular file", "larger than 4 MiB, ...").
  // Reads at most kMaxFileBytes + 1 bytes, whatever the file claims.
  static std::optional<std::string> ReadFile(const std::string& file, std::string& problem);

  // The asset as JSON (member order kept), or null.
  static const nlohmann::ordered_json* LoadJson(std::string_view path);

  // The asset converted with from_json(const ordered_json&, T&), or null.
  template <class T>
  static const T* Load(std::string_view path) {
    const std::type_index type(typeid(T));
    if (const auto* cached = FindTyped(type, path)) return static_cast<const T*>(cached->get());
    std::shared_ptr<void> value;
    if (const nlohmann::ordered_json* json = LoadJson(path)) {
      try {
        auto typed = std::make_shared<T>();
        from_json(*json, *typed);
        value = std::move(typed);
      } catch (const std::exception& e) {
        Log::Error("bad asset ", FilePath(path), ": ", e.what());
      }
    }
    return static_cast<const T*>(StoreTyped(type, path, std::move(value)).get());
  }

 private:
  static const std::shared_ptr<void>* FindTyped(std::type_index type, std::string_view path);
  static const std::shared_ptr<void>& StoreTyped(std::type_index type, std::string_view path,
                                                 std::shared_ptr<void> value);
};

}  // namespace engine
