/*
 * Works out a sprite's size and world bounds from its own fields, its registry entry and its
 * object's transform.
 */
#include "engine/sprite_renderer.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/sprite_info.h"

namespace engine {

Vec2 SpriteRenderer::spriteSize() const {
  if (size.x != 0.0f || size.y != 0.0f) return size;
  const SpriteInfo* info = sprite.empty() ? nullptr : SpriteRegistry::Get(sprite);
  return info != nullptr ? info->size : Vec2{};
}

Bounds SpriteRenderer::bounds() const {
  const SpriteInfo* info = sprite.empty() ? nullptr : SpriteRegistry::Get(sprite);
  const Vec2 pivot = info != nullptr ? info->pivot : Vec2{0.5f, 0.5f};
  const Vec2 local = spriteSize();
  const Vec3 scale = transform().lossyScale();
  const Vec3 world{std::fabs(local.x * scale.x), std::fabs(local.y * scale.y), 0.0f};
  // A flip mirrors the sprite about its pivot.
  const float px = flipX != (scale.x < 0.0f) ? 1.0f - pivot.x : pivot.x;
  // A flip and a negative scale cancel out. With pivot.y 0.25 and a world height of 2, the centre
  // lies 0.5 above the position; flipped, 0.5 below.
  const float py = flipY != (scale.y < 0.0f) ? 1.0f - pivot.y : pivot.y;
  const Vec3 offset{(0.5f - px) * world.x, (0.5f - py) * world.y, 0.0f};
  return {transform().position() + offset, world};
}

}  // namespace engine
