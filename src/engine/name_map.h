// A map from names to values, hashed, that looks a name up as a
// string_view without making a string: what the renderer and the asset
// registries ask for by name many times a frame. Iteration order is
// unspecified; nodes (and so pointers to keys and values) stay put.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace engine
