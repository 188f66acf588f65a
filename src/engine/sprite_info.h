// What the engine knows of a sprite without loading its image: its size in
// world units at scale 1 and its pivot (0..1 across the sprite, centre by
// default). Registered by name for bounds and hit areas:
//   SpriteRegistry::Register("Items/Box", {.size = {0.9f, 0.9f}});
#pragma once

#include <string>

#include "engine/asset_registry.h"
#include "engine/math.h"

namespace engine {

struct SpriteInfo {
  std::string name{};
  Vec2 size{};
  Vec2 pivot{0.5f, 0.5f};
};

using SpriteRegistry = AssetRegistry<SpriteInfo>;

}  // namespace engine
