// A sound as the engine knows it: a name and a length in seconds. Registered
// by name at load time; sources name the clips they play:
//   AudioClipRegistry::Register("Sfx/Pop", {.length = 0.4f});
#pragma once

#include <string>

#include "engine/asset_registry.h"

namespace engine {

struct AudioClip {
  std::string name{};
  float length = 0.0f;
};

using AudioClipRegistry = AssetRegistry<AudioClip>;

}  // namespace engine
