/*
 * Answers name lookups by scanning in order: the first animation of a repeated name wins, and the
 * pointer returned points into the animations vector.
 */
#include "engine/skeleton_data.h"

namespace engine {

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const auto& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
  if (skin == "default") return true;
  for (const auto& s : skins)
    if (s == skin) return true;
  return false;
}

void SkeletonData::Prepare() {
  for (auto& a : animations) a.Prepare();
}

}  // namespace engine
