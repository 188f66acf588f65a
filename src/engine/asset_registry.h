// Named data assets of one type, shared for the run: skeletons, animator
// controllers, audio clips, sprite sizes.
//
// Register stores the asset under its name (written into asset.name) after
// calling its Prepare(), if it has one. A second registration under the same
// name replaces the first; whoever holds the old one through Find keeps it
// alive. Find and Get of an unknown name yield null. Get's pointer is valid
// until that name is registered again, unregistered or the registry cleared.
// Not thread-safe: assets are registered at load time on the game thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/name_map.h"

namespace engine {

template <class T>
class AssetRegistry {
 public:
  static void Register(std::string name, T asset) {
    asset.name = name;
    if constexpr (requires { asset.Prepare(); }) asset.Prepare();
    auto shared = std::make_shared<const T>(std::move(asset));
    Map& assets = Assets();
    if (const auto it = assets.find(name); it != assets.end())
      it->second = std::move(shared);
    else
      assets.emplace(std::move(name), std::move(shared));
  }

  static std::shared_ptr<const T> Find(std::string_view name) {
    const Map& assets = Assets();
    const auto it = assets.find(name);
    return it != assets.end() ? it->second : nullptr;
  }

  static const T* Get(std::string_view name) {
    const Map& assets = Assets();
    const auto it = assets.find(name);
    return it != assets.end() ? it->second.get() : nullptr;
  }

  static bool Has(std::string_view name) { return Get(name) != nullptr; }

  static void Unregister(std::string_view name) {
    Map& assets = Assets();
    if (const auto it = assets.find(name); it != assets.end()) assets.erase(it);
  }

  static void Clear() { Assets().clear(); }

  // f(const T&) for every asset, in no set order.
  template <class F>
  static void ForEach(F&& f) {
    for (const auto& [name, asset] : Assets()) f(*asset);
  }

 private:
  using Map = NameMap<std::shared_ptr<const T>>;

  // Function-local so assets registered from static objects in other
  // translation units find it constructed.
  static Map& Assets() {
    static Map assets;
    return assets;
  }
};

}  // namespace engine
