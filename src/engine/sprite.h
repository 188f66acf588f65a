// A sprite cut from a texture made at run time. Images and sprite renderers
// name sprites, so Create registers it under a name: here for the renderer
// (which looks here before its own drawn sprites), and its size in world
// units (rect size / pixelsPerUnit) with its pivot in SpriteRegistry, for
// bounds and native sizes. A second Create under a name replaces the first.
//   image.sprite = Sprite::Create("Ui/Backdrop", texture, {0, 0, 1, 1}, {0, 0});
#pragma once

#include <memory>
#include <string>

#include "engine/asset_registry.h"
#include "engine/math.h"
#include "engine/rect.h"
#include "engine/texture_2d.h"

namespace engine {

struct Sprite {
  std::string name{};
  std::shared_ptr<const Texture2D> texture{};
  Rect rect{};              // texture pixels
  Vec2 pivot{0.5f, 0.5f};   // fractions of rect
  float pixelsPerUnit = 100.0f;

  // Returns the name, to assign to an image or renderer.
  static std::string Create(std::string name, std::shared_ptr<const Texture2D> texture, const Rect& rect,
                            Vec2 pivot, float pixelsPerUnit = 100.0f);
};

using RuntimeSpriteRegistry = AssetRegistry<Sprite>;

}  // namespace engine
