// A skeleton asset as data: its animations (length and timed events) and its
// skin names. Registered by name in SkeletonDataRegistry:
//   SkeletonDataRegistry::Register("Bee", {.animations = {{"fly", 0.8f, true, {}}}, .skins = {"blue"}});
//   auto bee = SkeletonDataRegistry::Find("Bee");   // shared, null when unknown
// Every skeleton has the skin "default", listed or not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_data.h"
#include "engine/asset_registry.h"

namespace engine {

struct SkeletonData {
  std::string name{};
  std::vector<AnimationData> animations{};  // AnimationData::loop is ignored: the caller says
  std::vector<std::string> skins{};

  const AnimationData* FindAnimation(std::string_view animation) const;
  bool HasSkin(std::string_view skin) const;
  void Prepare();  // prepares every animation
};

using SkeletonDataRegistry = AssetRegistry<SkeletonData>;

}  // namespace engine
