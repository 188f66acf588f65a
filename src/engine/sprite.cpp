/*
 * Enters one sprite in two registries under the same name: in world units for bounds, in texture
 * pixels for drawing.
 */
#include "engine/sprite.h"

#include <utility>

#include "engine/sprite_info.h"

namespace engine {

std::string Sprite::Create(std::string name, std::shared_ptr<const Texture2D> texture, const Rect& rect,
                           Vec2 pivot, float pixelsPerUnit) {
  // Keeps the divisor positive; 200 pixels at 100 make 2 units.
  const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  SpriteRegistry::Register(name, {.size = rect.size() / ppu, .pivot = pivot});
  RuntimeSpriteRegistry::Register(
      name, {.texture = std::move(texture), .rect = rect, .pivot = pivot, .pixelsPerUnit = ppu});
  return name;
}

}  // namespace engine
